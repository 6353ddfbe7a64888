#include <array>
#include <map>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/angel_demon_rules.h"
#include "slot/machines/reel_angel_demon.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

using namespace AngelDemonRules;
using SYMBOL_ANIMATION_TYPE::DEFAULT;

constexpr int kReels = 5;
constexpr int kMaskOrderRaise = 100;

// In seconds.
constexpr float kBigWildShown = 1;
constexpr float kBeforeFlight = 0.3f;
constexpr float kBallSwells = 0.2f;
constexpr float kBallShrinks = 0.3f;
constexpr float kFlight = 0.5f;
constexpr float kFlightOnceUnderway = 0.3f;
constexpr float kFlightQuickens = 0.15f;
constexpr float kMaskRaised = 0.1f;
constexpr float kNudgeWait = 0.5f;
constexpr float kLongestModeWindow = 4.5f;
constexpr float kFlightBend = 0.1f;

const Vector3 kBallSwollen{1.5f, 1.5f, 1};
const Vector3 kBallArriving{0.3f, 0.3f, 1};

// A flying ball, on its way from a wing to the ball of its reel.
struct WingBallMoveInfo {
    Handle<Node> tf;
    Handle<Node> objFx;
    Handle<Node> objOn;
    Handle<Node> objOff;
    Vector3 start;
    Vector3 mid1;
    Vector3 mid2;
    Vector3 end;
};

}  // namespace

// Demon mode is ordinary play and angel mode its free spins. The server's gauge says which, and which of the
// five wing balls are lit: a wing that lands on a reel whose ball is dark flies there and lights it.
class SlotAngelDemon final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ANGEL_DEMON;
    static constexpr std::string_view kWindow = "WINDOW_AngelDemon";

    void Init() override {
        InitInternal(kGame, "AngelDemon");
        _slotBackgroundAssetName = "WINDOW_AngelDemon_Background";
        _slotGameWindowAssetName = kWindow;
        const std::string pack = ContentPackNames::Blueprint(kGame);
        const auto gui = GUIController::instance();
        _window_slot_bet30 = gui->RegistWindow<WINDOW_AngelDemon_bet30>(pack, "WINDOW_AngelDemon_bet30",
                                                                        WINDOW_KEY::slot_lot_pay);
        _window_slot_effect = {gui->RegistWindow<WINDOW_AngelDemon_Effect>(
                                   pack, "WINDOW_vs_demon", WINDOW_KEY::angel_demon_effect_demon),
                               gui->RegistWindow<WINDOW_AngelDemon_Effect>(
                                   pack, "WINDOW_vs_Angel", WINDOW_KEY::angel_demon_effect_angel)};
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        objNormalBackGroundFx = window->node()->Get("Background/Fx");
        objFreeBackGroundFx = window->node()->Get("Background_Free/Fx");
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        SetSymbolSortingLayerName("GAME");
        const Handle<Node> ballPanel = root->parent()->Get("Balls/BallPanel");
        for (int set = 0; set < ballPanel->childCount(); ++set) {
            std::array<Handle<Node>, kReels>& balls = dicObjTopBalls[set];
            for (int i = 0; i < kReels; ++i) balls[i] = ballPanel->Child(set)->Child(i);
        }
        activeBallReels.fill(false);
        objReelEffect = {root->Get("AnimationPanel/Demon_reel"), root->Get("AnimationPanel/Angel_reel")};
        dicObjBallMoveList = {{TYPE_DEMON, {root->Get("WingBall_Panel/Wing_Ball_Demon")}},
                              {TYPE_ANGEL, {root->Get("WingBall_Panel/Wing_Ball_Angel")}}};
        dicObjBallMoveFx = {{TYPE_DEMON, {root->Get("WingBall_Panel/Wig_ball_fx_Demon")}},
                            {TYPE_ANGEL, {root->Get("WingBall_Panel/Wig_ball_fx_Angel")}}};
        dicTypeObjects = {{TYPE_DEMON, {root->Get("Back_Demon"), root->Get("GuidePanel")}},
                          {TYPE_ANGEL, {root->Get("Back_angel"), root->Get("GuidePanel_Free")}}};
        objBigWild = root->Get("AngelDemon_BigWild");
        objBigWild->SetActive(false);
        const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
        SetBallGage(entry ? entry->m_ResultSlotReel.m_igage : 0, true);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        SetGameType(currentType);
        for (int i = 0; i < kReels; ++i) {
            activeBallReels[i] = serverActiveBallReels[i];
            LitSet().at(i)->SetActive(activeBallReels[i]);
            DarkSet().at(i)->SetActive(!activeBallReels[i]);
        }
        CheckReelEffect();
        for (const Ref<ReelBase>& reel : reels) {
            const uint8_t key = reel->symbols.front()->keyOfCurrentView();
            if (key != ID_ANGEL_EXWILD && key != ID_DEMON_EXWILD) continue;
            for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
                reel->symbols.at(cell)->expandingIndex = ReelBase::LONG_SYMBOL_SIZE - 1 - cell;
                reel->symbols.at(cell)->StartAnimation(DEFAULT);
            }
        }
        for (const Ref<ReelBase>& reel : reels) reel->SetSpinStopDepth();
        StartJob(SetBigWildMask());
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    }

    bool SpinStart() override {
        if (isReadyForSpin() && objBigWild->activeSelf()) objBigWild->SetActive(false);
        return SlotBase::SpinStart();
    }

    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override {
        if (!result || bet == 0) co_return;
        // The room counts off the spin on the reels once it has been shown, so in free spins it is one more
        // than the server's spins to come.
        SlotController::instance()->SetFreeSpinCount(result->m_sFreeSpinCount +
                                                     (result->m_bIsFreeSpin ? 1 : 0));
        const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
        if (!win || !ReachesIntro(*win, bet)) co_return;
        SoundController::instance()->PlaySFX("E_Slot_angel_30win");
        co_yield PlayIntroWindow(WINDOW_KEY::slot_lot_pay);
    }

    bool CheckScatterAccumulate() override { return isModeChange; }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        if (!isSkip && !isFreeSpin()) {
            co_yield WaitUntil([] { return SlotController::instance()->CheckChangeSlotBetMoney(); });
            // The bet goes back when free spins end, with the second notice.
            DB::Packet().changeSlotBetMoney.set_value(nullptr);
            co_yield ChangeModeEvent();
        }
        SlotController::instance()->_windowSlotUi->ChangeSpinButton(
            WINDOW_Slot_UI::SPIN_BUTTON_TYPE::FREESPIN, 1);
        SetGameType(currentType);
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

    Routine FreeSpinEndAsync() override {
        isOfferDelay = true;
        co_yield WaitUntil([] { return SlotController::instance()->CheckChangeSlotBetMoney(); });
        co_yield ChangeModeEvent();
        SlotController::instance()->ChangeSlotBetMoney();
        SetGameType(currentType);
        isOfferDelay = false;
        co_yield SlotBase::FreeSpinEndAsync();
    }

    void OnTeardown() override {
        _window_slot_bet30 = nullptr;
        _window_slot_effect = {};
        dicObjTopBalls.clear();
        dicObjBallMoveList.clear();
        dicObjBallMoveFx.clear();
        dicTypeObjects.clear();
        SlotBase::OnTeardown();
    }

private:
    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelAngelDemon>(); }, 0);
    }

    // No tension holds a reel back.
    bool IsStopTensed(int /*index*/) const override { return false; }

    void OnReelSpinCrash(uint8_t index) override {
        SoundController::instance()->PlaySFX("E_Slot_Com_Reelstop");
        if (activeBallReels.at(index)) return;
        const Ref<ReelBase>& reel = reels.at(index);
        for (int row = 1; row < reel->symbolCount(); ++row) {
            const uint8_t key = reel->GetSymbol(row)->keyOfCurrentView();
            if (key == ID_ANGEL_WING || key == ID_DEMON_WING) {
                SoundController::instance()->PlaySFX("E_Slot_angel_Scatterhit");
                return;
            }
        }
    }

    Routine SpinStopAnimation() override {
        if (std::ranges::any_of(reels,
                                [](const Ref<ReelBase>& reel) { return reel->NeedToPlayNudgeEffect(); }))
            co_yield PlayNudgeWildEffect();
        const Ref<SpinReelAck> reply = DB::Packet().spin_reel_ack.value();
        if (!reply) co_return;
        SetBallGage(reply->m_ResultSlotReel.m_igage, false);

        const SymbolKeys& keys = reply->m_ResultSlotReel.m_SymbolList;
        if (IsFullScreenBigWild(keys, slotInfo->column, kReels)) {
            objBigWild->SetActive(true);
            SoundController::instance()->PlaySFX("E_Slot_angel_Freespinchange");
            co_yield Seconds(kBigWildShown);
            co_return;
        }
        std::vector<IntPosition> landings;
        for (int reel = 0; reel < kReels; ++reel) {
            for (int row = 1; row <= 3 && !activeBallReels[reel]; ++row) {
                const uint8_t key = reels.at(reel)->GetSymbol(row)->keyOfCurrentView();
                if (key != ID_ANGEL_WING && key != ID_DEMON_WING) continue;
                landings.push_back({reel, row});
            }
            // A second wing on the same dark reel flies too, to the same ball.
            if (std::ranges::any_of(landings, [&](IntPosition at) { return at.x == reel; }))
                activeBallReels[reel] = true;
        }
        activeBallReels = serverActiveBallReels;
        if (!landings.empty()) co_yield ShowWingBallEvent(landings);
    }

    Routine PlayNudgeWildEffect() override {
        _playNudgeWildEffect = true;
        co_yield Seconds(kNudgeWait);
        SoundController::instance()->PlaySFX(currentType == TYPE_ANGEL ? "E_Slot_angel_Nudge"
                                                                       : "E_Slot_angel_Demonhit");
        const auto done = New<int>(0);
        for (const Ref<ReelBase>& reel : reels)
            StartJob(reel->PlayNudgeWildEffect(), {this, [done] { ++*done; }});
        co_yield WaitUntil([this, done] { return *done >= std::ssize(reels); });
    }

    Routine StartAnimationForAllMatchedSymbols_PayLine() override {
        const std::vector<IntPosition> cells(matchedSymbolPositions.begin(), matchedSymbolPositions.end());
        for (const IntPosition cell : cells) {
            AnimatedCellOf(cell)->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
            SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
        }
        co_yield Seconds(PayLineTime());
        for (const IntPosition cell : cells) {
            AnimatedCellOf(cell)->StartAnimation(DEFAULT);
            ResetParentOfSymbol(cell.x, cell.y);
        }
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override {
        co_yield DimForMatches();
        for (int cycle = 0;; ++cycle) {
            int colorIndex = 0;
            bool hasShown = false;
            for (const Ref<PayLineInfo>& line : std::vector(payLineInfos.begin(), payLineInfos.end())) {
                for (const Ref<MatchedPayLineInfo>& match : std::vector(line->matches)) {
                    if (cycle == 0) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                    if (colorIndex >= std::ssize(payLineMaterials)) colorIndex = 0;
                    line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(colorIndex));
                    ++colorIndex;
                    const std::vector<IntPosition> cells = line->CellsOf(*match);
                    for (const IntPosition cell : cells) {
                        AnimatedCellOf(cell)->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
                        SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
                    }
                    co_yield Seconds(kLineShown);
                    for (const IntPosition cell : cells) AnimatedCellOf(cell)->StartAnimation(DEFAULT);
                    co_yield Seconds(kLineGap);
                    for (const IntPosition cell : cells) ResetParentOfSymbol(cell.x, cell.y);
                    line->HideMatchedPayLine();
                    hasShown = true;
                }
            }
            if (!hasShown) co_yield NextFrame;
        }
    }

    // The cell that plays a win: of a big wild, its lowest, which carries the whole symbol's animations.
    Ref<SymbolBase> AnimatedCellOf(IntPosition cell) const {
        const Ref<ReelBase>& reel = reels.at(cell.x);
        const Ref<SymbolBase> shown = reel->GetSymbol(cell.y);
        const Handle<SymbolView> view = shown->currentView();
        return view && view->isExpanding ? reel->GetSymbol(3) : shown;
    }

    void SetBallGage(int gage, bool init) {
        const WingGauge gauge = WingGauge::Read(gage);
        if (!init && gauge.mode == TYPE_ANGEL && currentType != TYPE_ANGEL) isModeChange = true;
        currentType = gauge.mode;
        serverActiveBallReels = gauge.lit;
    }

    void SetGameType(int type) {
        for (const auto& [mode, nodes] : dicTypeObjects) {
            for (const Handle<Node>& node : nodes) node->SetActive(mode == type);
        }
        for (int i = 0; i < kReels; ++i) {
            const Handle<Node>& lit = dicObjTopBalls.at(1 - type).at(i);
            lit->SetActive(false);
            lit->Child(1)->SetActive(true);
            const Handle<Node>& dark = dicObjTopBalls.at(type).at(i);
            dark->SetActive(true);
            dark->Child(1)->SetActive(false);
        }
        objNormalBackGroundFx->SetActive(type == TYPE_DEMON);
        objFreeBackGroundFx->SetActive(type == TYPE_ANGEL);
        SetSlotSymbolConfigExWild(BigWildOf(type));
    }

    // The reels share the machine's symbol configuration.
    void SetSlotSymbolConfigExWild(uint8_t key) { _symbolConfig->EXWILD = key; }

    void ChangeGameTypeSymbol(int type) {
        for (const Ref<ReelBase>& reel : reels) {
            for (int row = 0; row < reel->symbolCount(); ++row) {
                const Ref<SymbolBase> cell = reel->GetSymbol(row);
                const uint8_t key = cell->keyOfCurrentView();
                if (!TurnsWithMode(key)) continue;
                cell->SetViewByKey(CounterpartOf(key, type));
                cell->StartAnimation(DEFAULT);
            }
            reel->SetSpinStopDepth();
        }
    }

    Routine ChangeModeEvent() {
        const int index = currentType == TYPE_ANGEL ? 1 : 0;
        const WINDOW_KEY key =
            index == 1 ? WINDOW_KEY::angel_demon_effect_angel : WINDOW_KEY::angel_demon_effect_demon;
        const auto gui = GUIController::instance();
        if (gui->GetWindow(key)) gui->CloseWindow(key);
        gui->OpenWindow(key);
        SoundController::instance()->PlaySFX(index == 1 ? "E_Slot_angel_Freespinchange"
                                                        : "E_Slot_angel_Normalspinchange");
        const Handle<WINDOW_AngelDemon_Effect> window = _window_slot_effect.at(index);
        float waited = 0;
        while (window && window->isActive() && waited < kLongestModeWindow) {
            waited += Clock::deltaTime();
            co_yield NextFrame;
        }
        // Nothing else closes it.
        if (window && window->isActive()) gui->CloseWindow(key);
        for (const Handle<Node>& highlight : objReelEffect) highlight->SetActive(false);
        ChangeGameTypeSymbol(currentType);
        isModeChange = false;
        co_yield NextFrame;
    }

    Routine ShowWingBallEvent(std::vector<IntPosition> positions) {
        if (positions.empty()) co_return;
        co_yield Seconds(kBeforeFlight);
        const int freeFlag = isFreeSpin() ? 1 : 0;
        const std::array<Handle<Node>, kReels> on = dicObjTopBalls.at(1 - freeFlag);
        const std::array<Handle<Node>, kReels> off = dicObjTopBalls.at(freeFlag);
        for (const Handle<Node>& fx : dicObjBallMoveFx.at(currentType)) fx->SetActive(false);

        std::vector<WingBallMoveInfo> flights;
        for (int k = 0; k < std::ssize(positions); ++k) {
            const auto [reel, row] = positions[k];
            const Handle<Node> ball = GetMoveBallTransform(k, 1 - freeFlag);
            ball->set_position(reels.at(reel)->GetSymbol(row)->root->position());
            ball->set_localScale({1, 1, 1});
            ball->SetActive(true);
            const TweenSequence swell(this);
            swell.Append(Tweens::Scale(ball, kBallSwollen, kBallSwells))
                .Append(Tweens::Scale(ball, kBallArriving, kBallShrinks));
            const Handle<Node> fx = GetMoveBallFxTransform(k, 1 - freeFlag);
            fx->set_position(on.at(reel)->position());
            WingBallMoveInfo flight{.tf = ball, .objFx = fx, .objOn = on.at(reel), .objOff = off.at(reel)};
            flight.start = ball->position();
            flight.end = fx->position();
            const float middle = (flight.start.y + flight.end.y) / 2;
            flight.mid1 = {flight.start.x - kFlightBend, middle, 0};
            flight.mid2 = {flight.end.x - kFlightBend, middle, 0};
            flights.push_back(flight);
        }
        co_yield Seconds(kBallSwells);
        SoundController::instance()->PlaySFX("E_Slot_angel_Scattermove");
        float timer = 0;
        float duration = kFlight;
        while (timer < duration) {
            timer = std::min(timer + Clock::deltaTime(), duration);
            if (timer > kFlightQuickens) duration = kFlightOnceUnderway;
            timer = std::min(timer, duration);
            for (const WingBallMoveInfo& flight : flights)
                flight.tf->set_position(
                    CalcPosition(flight.start, flight.mid1, flight.mid2, flight.end, timer / duration));
            if (timer < duration) co_yield NextFrame;
        }
        for (const WingBallMoveInfo& flight : flights) {
            flight.objFx->SetActive(false);
            flight.objFx->SetActive(true);
            flight.tf->SetActive(false);
            flight.objOn->SetActive(true);
            flight.objOff->SetActive(false);
        }
        SoundController::instance()->PlaySFX(freeFlag == 1 ? "E_Slot_angel_Demonhit"
                                                           : "E_Slot_angel_Angelhit");
        CheckReelEffect();
        co_yield NextFrame;
    }

    void CheckReelEffect() {
        const int freeFlag = isFreeSpin() ? 1 : 0;
        std::array<bool, kReels> shown{};
        for (int i = 0; i < kReels; ++i) shown[i] = dicObjTopBalls.at(1 - freeFlag).at(i)->activeSelf();
        const std::optional<int> last = LastDarkReel(shown);
        if (!last) return;
        const Handle<Node>& highlight = objReelEffect.at(freeFlag);
        highlight->set_localPosition(reels.at(*last)->root->localPosition());
        highlight->SetActive(true);
    }

    Handle<Node> GetMoveBallTransform(int i, int list) { return GrownTo(dicObjBallMoveList.at(list), i); }
    Handle<Node> GetMoveBallFxTransform(int i, int list) { return GrownTo(dicObjBallMoveFx.at(list), i); }

    static Handle<Node> GrownTo(std::vector<Handle<Node>>& nodes, int i) {
        if (i < 0) return nullptr;
        while (std::ssize(nodes) < i + 1) {
            const Handle<Node> copy = nodes.at(0)->Clone(nodes.at(0)->parent());
            copy->set_localScale(nodes.at(0)->localScale());
            nodes.push_back(copy);
        }
        return nodes.at(i);
    }

    Routine SetBigWildMask() {
        co_yield Seconds(kMaskRaised);
        const Handle<Node> holder = objBigWild->Find("ex_an_cha_Mask");
        if (!holder) co_return;
        if (const Handle<SpriteMask> mask = holder->GetComponentInChildren<SpriteMask>(Search::All))
            mask->frontSortingOrder += kMaskOrderRaise;
    }

    const std::array<Handle<Node>, kReels>& LitSet() const { return dicObjTopBalls.at(1 - currentType); }
    const std::array<Handle<Node>, kReels>& DarkSet() const { return dicObjTopBalls.at(currentType); }

    static constexpr float kLineShown = 1.5f;
    static constexpr float kLineGap = 0.3f;

    int currentType = TYPE_DEMON;
    bool isModeChange = false;
    std::array<bool, kReels> serverActiveBallReels{};
    std::array<bool, kReels> activeBallReels{};
    std::map<int, std::array<Handle<Node>, kReels>> dicObjTopBalls;
    std::map<int, std::vector<Handle<Node>>> dicObjBallMoveList;
    std::map<int, std::vector<Handle<Node>>> dicObjBallMoveFx;
    std::map<int, std::vector<Handle<Node>>> dicTypeObjects;
    std::array<Handle<Node>, 2> objReelEffect;
    Handle<Node> objBigWild;
    Handle<Node> objNormalBackGroundFx;
    Handle<Node> objFreeBackGroundFx;
    Handle<WINDOW_AngelDemon_bet30> _window_slot_bet30;
    std::array<Handle<WINDOW_AngelDemon_Effect>, 2> _window_slot_effect;
};

REGISTER_MACHINE(SlotAngelDemon);
