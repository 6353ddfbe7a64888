#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_game_stage.h"
#include "slot/bonus/window_burning_seven_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_info.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"

namespace {

using SYMBOL_ANIMATION_TYPE::DEFAULT;
using SYMBOL_ANIMATION_TYPE::PAYLINE;

// Each symbol, then its burning partner.
constexpr std::array<int32_t, 18> table_symbol{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

constexpr int MODE_BURNING_NONE = 0;
constexpr int MODE_BURNING_ROLL = 1;
constexpr int MODE_BURNING_STOP_1 = 2;
constexpr int MODE_BURNING_STOP_2 = 3;
constexpr int MODE_BURNING_BURN_2 = 4;
constexpr int MODE_BURNING_TENSION_3 = 5;
constexpr int MODE_BURNING_STOP_3 = 6;
constexpr int MODE_BURNING_BURN_3 = 7;
constexpr int MODE_BURNING_TENSION_4 = 8;
constexpr int MODE_BURNING_STOP_4 = 9;
constexpr int MODE_BURNING_BURN_4 = 10;
constexpr int MODE_BURNING_TENSION_5 = 11;
constexpr int MODE_BURNING_STOP_5 = 12;
constexpr int MODE_BURNING_BURN_5 = 13;
constexpr int MODE_BURNING_RESULT = 14;

constexpr float TIME_ROLL = 0.1f;
constexpr float TIME_REEL_STOP = 0.3f;
constexpr float TIME_REEL_BURN = 1.0f;
constexpr float TIME_REEL_TENSION = 2.0f;

constexpr int MODE_FREEGAME_NONE = 0;
constexpr int MODE_FREEGAME_BURN = 1;
constexpr int MODE_FREEGAME_CHANGE_SYMBOL = 2;
constexpr int MODE_FREEGAME_WAIT_FINISH = 3;

constexpr float kFreeGameStep = 0.2f;
constexpr float kFreeGameFinish = 1;
constexpr int kFireSteps = 5;
constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr float kSpeedScale = 0.7f;
constexpr int kHudDepth = 1000;
constexpr int kDefaultScales[] = {5, 20, 50};

// Lines are shown one by one at this pace.
constexpr float kMatchSeconds = 1.5f;
constexpr float kAfterMatchSeconds = 0.3f;
constexpr float kFireBoxSeconds = 1.5f;

constexpr std::string_view kTensionSound = "E_Slot_Com_Bonustension";
constexpr std::string_view kFlameSound = "E_Slot_BurningSeven_Bonus";

}  // namespace

// Symbols come in pairs, each with a burning partner. A result whose first two reels or more are wholly of
// burning symbols stops reel by reel, the filled reels set on fire and the next one under tension; the free
// game turns every symbol on the reels into its burning partner.
class SlotBurningSeven final : public SlotBase, public FreeGameStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BURNING7;
    static constexpr std::string_view kWindow = "WINDOW_BurningSeven";

    static bool IsNormalSymbol(int key) {
        for (size_t i = 0; i < table_symbol.size(); i += 2) {
            if (table_symbol[i] == key) return true;
        }
        return false;
    }
    static bool IsBurningSymbol(int key) {
        for (size_t i = 1; i < table_symbol.size(); i += 2) {
            if (table_symbol[i] == key) return true;
        }
        return false;
    }
    static int GetSymbolBurning(int key) {
        for (size_t i = 0; i < table_symbol.size(); i += 2) {
            if (table_symbol[i] == key) return table_symbol[i + 1];
        }
        return -1;
    }
    static int GetSymbolNormal(int key) {
        for (size_t i = 1; i < table_symbol.size(); i += 2) {
            if (table_symbol[i] == key) return table_symbol[i - 1];
        }
        return -1;
    }

    void Describe(Fields& fields) override {
        SlotBase::Describe(fields);
        fields.Add("go_burings", go_burings);
        fields.Add("go_fire_boxs", go_fire_boxs);
        fields.Add("go_upbox_fires", go_upbox_fires);
        fields.Add("go_tension", go_tension);
        fields.Add("go_fires", go_fires);
        fields.Add("go_fire_fx_back", go_fire_fx_back);
        fields.Add("go_fire_fx", go_fire_fx);
        fields.Add("go_back_normal", go_back_normal);
        fields.Add("go_back_free", go_back_free);
        fields.Add("go_select_box_burningseven", go_select_box_burningseven);
        fields.Add("go_select_box_freespin", go_select_box_freespin);
        fields.Add("go_select_box_congratulation", go_select_box_congratulation);
        fields.Add("ul_price_jackpots", ul_price_jackpots);
    }

    void Init() override {
        InitInternal(kGame, "SlotBurningSeven");
        _slotBackgroundAssetName = "WINDOW_BurningSeven_Background";
        _slotGameWindowAssetName = kWindow;
        bet_money = 0;
        _symbolSize = {128, 96};
        _symbolSpacing = 102;
        FreeGameSetMode(MODE_FREEGAME_NONE);
        mode_burning = MODE_BURNING_NONE;
        time_burning = 0;
    }

    bool isSpinningEffectSlot() const override { return true; }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        window_freespin = GUIController::instance()->RegistWindow<WINDOW_BurningSeven_Freespin>(
            ContentPackNames::Blueprint(kGame), "WINDOW_BurningSeven_Freespin",
            WINDOW_KEY::slot_burning7_freespin);
        if (const Handle<WINDOW_Slot_Background> background = GetWindowSlotBg()) {
            go_background_normal = background->node()->FindChild("Background");
            go_background_freegame = background->node()->FindChild("Background_Free");
        }
        for (const Ref<ReelBase>& reel : reels)
            reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 6);
        if (const Handle<WINDOWBase> hud =
                GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_game_ui)) {
            pn_slot_ui = hud->node()->Get<UxPanel>("Slot_UI/ListPanel");
            // The bubble of this HUD is no panel of its own, and then sorts with the one above it.
            if (const Handle<Node> bubble = hud->node()->FindDescendant("BubbleW"))
                pn_msg_bubble = bubble->GetComponent<UxPanel>();
        }
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        Debug::LogError(Format("StartAsync - {0}", isFreeSpin ? "True" : "False"));
        idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
        SortSymbol(idx_sort_start);
        for (const Ref<ReelBase>& reel : reels)
            reel->set_slotSpeedScale(reel->slotSpeedScale() * kSpeedScale);
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    void OnFrame() override {
        SlotBase::OnFrame();
        for (const Handle<UxPanel>& hudPanel : {pn_slot_ui, pn_msg_bubble}) {
            if (!hudPanel) continue;
            hudPanel->set_depth(kHudDepth);
            hudPanel->set_sortingOrder(kHudDepth);
        }
        ProcChangeBettingMoney();
        FreeGameProcess();
        BurningProcess();
    }

    void OnLateFrame() override {
        SlotBase::OnLateFrame();
        if (!reels.empty()) SortSymbol(idx_sort_start);
    }

    void OnTeardown() override {
        pn_slot_ui = nullptr;
        pn_msg_bubble = nullptr;
        SlotBase::OnTeardown();
    }

    // The free game.

    bool is_free_game() const override { return is_free_game_; }

    void FreeGameStart() override {
        if (mode_freegame != MODE_FREEGAME_NONE) return;
        is_free_game_ = true;
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_burning7_freespin);
        SoundController::instance()->PlaySFX("E_Slot_BurningSeven_Freespinstart");
        for (const Handle<Node>& fire : go_fires) fire->SetActive(false);
        FreeGameSetMode(MODE_FREEGAME_BURN);
    }

    bool FreeGameEndEffect() const override { return mode_freegame == MODE_FREEGAME_NONE; }

    void FreeGameSwitch(bool isOn) override {
        is_free_game_ = isOn;
        SetActive(go_background_normal, !isOn);
        SetActive(go_background_freegame, isOn);
        SetActive(go_back_normal, !isOn);
        SetActive(go_back_free, isOn);
        SetActive(go_fire_fx_back, isOn);
        SetActive(go_fire_fx, isOn);
        isOn ? SetBoxFreespin() : SetBoxBurning7();
    }

    void FreeGameCloseWindow() override {
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_burning7_freespin);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        Debug::LogError("FreeSpinStartAsync");
        (void)changeSymbolNo;
        if (isSkip) {
            StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
            co_return;
        }
        PlayBGM(false);
        GUIController::instance()->CloseWindowAll();
        FreeGameStart();
        co_yield WaitUntil([this] { return mode_freegame == MODE_FREEGAME_NONE; });
        co_yield NextFrame;
        FreeGameCloseWindow();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
    }

    Routine FreeSpinEndAsync() override {
        Debug::LogError("FreeSpinEndAsync");
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._main, true, 1);
        FreeGameSwitch(false);
        StartJob(SlotBase::FreeSpinEndAsync());
        co_return;
    }

protected:
    void SetupSymbols() override {
        symbolInfos = SlotTables::PackedSymbols(gameNo());
        SlotSymbolConfig& config = *_symbolConfig;
        for (const auto& [key, symbol] : symbolInfos) {
            if (symbol->IsExpandingWild()) {
                config.EXWILD = key;
                symbol->type = SYMBOL_VIEW_TYPE::WILD;
            } else if (symbol->IsBigScatter()) {
                scatter.countDivider = slotInfo->column;
                config.LONG_SCATTER = true;
            } else if (symbol->IsStickyWild()) {
                config.STICKY_WILD = key;
            } else if (symbol->IsNudgeWild()) {
                config.NUDGE_WILD = key;
            } else if (symbol->IsDividend_X2Wild()) {
                config.DIVIDENDX2_WILD = key;
            } else if (symbol->lsDividend_X3Wild()) {
                config.DIVIDENDX3_WILD = key;
            } else if (symbol->type == SYMBOL_VIEW_TYPE::BONUS) {
                config.BONUS = key;
            } else if (symbol->type == SYMBOL_VIEW_TYPE::SCATTER) {
                config.SCATTER = key;
            } else if (symbol->type == SYMBOL_VIEW_TYPE::EMPTY) {
                config.EMPTY = key;
            } else if (symbol->type == SYMBOL_VIEW_TYPE::BONUS_EXTEND) {
                config.EXTEND_BONUS = key;
            } else if (symbol->type == SYMBOL_VIEW_TYPE::WILD && config.WILD == 0) {
                config.WILD = key;
            }
        }
        scatter.no = config.SCATTER;
        bonus.no = config.BONUS;
        extend_bonus.no = config.EXTEND_BONUS;
    }

    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        if (fsm->currentState() != STATE::IN_SPINNING) {
            StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
            co_return;
        }
        line_burning = 0;
        for (int reel = 0; reel < kReels; ++reel) {
            bool isBurning = true;
            for (int row = 0; row < kRows; ++row) {
                const size_t place = static_cast<size_t>(reel * kRows + row);
                isBurning = isBurning && place < keys.size() && IsBurningSymbol(keys[place]);
            }
            if (!isBurning) break;
            ++line_burning;
        }
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
        if (line_burning >= 2) {
            Debug::LogError(Format("Bonus Situation - {0}", line_burning));
            BurningSetMode(MODE_BURNING_ROLL);
        }
    }

    // While the reels burn, the machine stops them itself.
    Routine StateInSpinning() override {
        co_yield WaitUntil([this] {
            return !reelStopInfos.empty() &&
                   (mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT);
        });
        fsm->SetNextState(STATE::SPIN_STOP);
    }

    // A burning result whose win has no celebration ends as the next spin starts.
    void OnReelSpinStart(uint8_t index) override {
        if (index == 0) {
            for (const Handle<Node>& box : go_fire_boxs) box->SetActive(false);
            if (mode_burning == MODE_BURNING_RESULT) EndBurningResult();
        }
        SlotBase::OnReelSpinStart(index);
    }

    // Burning symbols pay as their partners.
    void UpdateMatchedInfo(Ref<PayLineInfo> line) override {
        if (dic_normal_to_burning_symbol.empty()) {
            for (size_t i = 0; i + 1 < table_symbol.size(); i += 2)
                dic_normal_to_burning_symbol[static_cast<uint8_t>(table_symbol[i + 1])] = table_symbol[i];
        }
        const SymbolKeys untouched = _symbolKeysUntouched;
        SymbolKeys normal = untouched;
        for (uint8_t& key : normal) {
            if (const auto found = dic_normal_to_burning_symbol.find(key);
                found != dic_normal_to_burning_symbol.end())
                key = static_cast<uint8_t>(found->second);
            if (!symbolInfos.contains(key)) {
                Debug::LogError(Format("____ !!! Err UpdateMatchedInfo Not Find SymbolKey = {0}", key));
                return;
            }
        }
        _symbolKeysUntouched = normal;
        SlotBase::UpdateMatchedInfo(std::move(line));
        _symbolKeysUntouched = untouched;
    }

    bool ShowAllMatchedPayRect() override {
        const bool isBurnt = mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT;
        if (line_burning > 2 && isBurnt) {
            payLineInfos.empty() ? UpdatePayBoxMatchedInfo() : UpdateMatchedInfoAll();
            return false;
        }
        return SlotBase::ShowAllMatchedPayRect();
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override {
        if (line_burning >= 3) {
            co_yield WaitUntil(
                [this] { return mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT; });
        }
        const auto material = [this](int index) {
            return payLineMaterials.empty() ? nullptr : payLineMaterials[index % payLineMaterials.size()];
        };
        co_yield DimForMatches();
        if (!scatterBucksPositions.empty()) StartJob(PlayScatterBucksPayAnimation(kMatchSeconds, 0));
        for (bool isFirstPass = true;; isFirstPass = false) {
            int color = 0;
            bool hasWaited = false;
            for (const Ref<PayLineInfo>& line : payLineInfos) {
                for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                    if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                    const std::vector<IntPosition> cells = line->CellsOf(*match);
                    line->DrawMatchedPayLine(paylinePanel->node(), *match, material(color++));
                    for (const IntPosition cell : cells) Highlight(cell);
                    StartJob(PlayBaseExpansionPayLineAnimation());
                    co_yield Seconds(kMatchSeconds);
                    for (const auto [x, y] : cells) StartAnimationByLengthFromTop(x, y, DEFAULT);
                    co_yield Seconds(kAfterMatchSeconds);
                    for (const auto [x, y] : cells) ResetParentOfSymbol(x, y);
                    line->HideMatchedPayLine();
                    hasWaited = true;
                    if (line_burning >= 3) co_yield LightFireBox();
                }
            }
            if (!hasWaited) co_yield NextFrame;
        }
    }

private:
    static void SetActive(const Handle<Node>& node, bool isOn) {
        if (node) node->SetActive(isOn);
    }

    Routine LightFireBox() {
        const Handle<Node> box = go_fire_boxs.at(line_burning - 3);
        box->SetActive(true);
        SoundController::instance()->PlaySFX(kFlameSound);
        co_yield Seconds(kFireBoxSeconds);
        box->SetActive(false);
    }

    // Jackpot amounts.

    int ScaleOf(int index) const {
        for (const Ref<TableSlotBonusJackpot>& row : DB::Table().slot_bonus_jackpot.items()) {
            if (row->index == index + 1) return row->scale;
        }
        return kDefaultScales[index];
    }

    void ProcChangeBettingMoney() {
        const BigInteger& bet = SlotController::instance()->_betMoney;
        if (is_change_jackpot) {
            time_change_jackpot += Clock::deltaTime();
            if (time_change_jackpot >= 1) {
                is_change_jackpot = false;
                bet_money = target_money;
                SetJackpotMoney(1);
            } else {
                SetJackpotMoney(time_change_jackpot);
            }
            return;
        }
        if (bet == bet_money) return;
        if (bet_money == 0) {
            bet_money = target_money = bet;
            SetJackpotMoney(1);
            return;
        }
        is_change_jackpot = true;
        target_money = bet;
        time_change_jackpot = 0;
    }

    void SetJackpotMoney(float rate) {
        for (int k = 0; k < std::ssize(ul_price_jackpots); ++k) {
            const int scale = ScaleOf(k);
            const BigInteger to = target_money * scale;
            const BigInteger from = bet_money * scale;
            const BigInteger shown =
                rate >= 1 ? to : from + (to - from) * static_cast<int64_t>(rate * 100) / 100;
            ul_price_jackpots[k]->set_text(Utils::GetMoneyCommaString(shown));
        }
    }

    // The burning of the reels.

    void BurningSetMode(int mode) {
        mode_burning = mode;
        time_burning = 0;
        if (mode != MODE_BURNING_RESULT) return;
        phase = 0;
        HideReelLine(line_burning);
    }

    void Burning(int count) {
        for (int i = 0; i < count; ++i) go_burings.at(i)->SetActive(true);
        HideReelLine(count);
    }

    void HideReelLine(int count) {
        for (int r = 0; r < count && r < std::ssize(reels); ++r) {
            for (const Ref<SymbolBase>& cell : reels[r]->symbols) cell->HideAll();
        }
    }

    void ShowReelLine(int count) {
        for (int r = 0; r < count && r < std::ssize(reels); ++r) {
            for (const Ref<SymbolBase>& cell : reels[r]->symbols) cell->ShowAll();
        }
    }

    void Tension(int reel) {
        SoundController::instance()->PlaySFX(kTensionSound, true);
        PlayTensionEffect(reel, true);
    }

    void EndTension() {
        SoundController::instance()->Stop(kTensionSound);
        SetActive(go_tension, false);
    }

    void Flame() { SoundController::instance()->PlaySFX(kFlameSound); }

    void FireBox(int index) {
        for (int i = 0; i < std::ssize(go_fire_boxs); ++i) go_fire_boxs[i]->SetActive(i == index);
    }

    void UpFire(int index) {
        for (int i = 0; i < std::ssize(go_upbox_fires); ++i) go_upbox_fires[i]->SetActive(i == index);
    }

    void Result() {
        SetBoxCongratulation();
        BurningSetMode(MODE_BURNING_RESULT);
    }

    void BurningProcess() {
        if (mode_burning == MODE_BURNING_NONE) return;
        time_burning += Clock::deltaTime();
        const auto after = [this](float seconds) { return time_burning >= seconds; };
        switch (mode_burning) {
            case MODE_BURNING_ROLL:
                if (!after(TIME_ROLL)) return;
                ReelStop(0, 0);
                return BurningSetMode(MODE_BURNING_STOP_1);
            case MODE_BURNING_STOP_1:
                if (!after(TIME_REEL_STOP)) return;
                ReelStop(1, 0);
                return BurningSetMode(MODE_BURNING_STOP_2);
            case MODE_BURNING_STOP_2:
                if (!after(TIME_REEL_STOP)) return;
                Burning(2);
                Flame();
                return BurningSetMode(MODE_BURNING_BURN_2);
            case MODE_BURNING_BURN_2:
                if (!after(TIME_REEL_BURN)) return;
                Tension(2);
                return BurningSetMode(MODE_BURNING_TENSION_3);
            case MODE_BURNING_TENSION_3:
                if (!after(TIME_REEL_TENSION)) return;
                EndTension();
                ReelStop(2, 0);
                return BurningSetMode(MODE_BURNING_STOP_3);
            case MODE_BURNING_STOP_3:
                if (!after(TIME_REEL_STOP)) return;
                if (line_burning == 2) {
                    ReelStop(3, 0);
                    return BurningSetMode(MODE_BURNING_STOP_4);
                }
                Flame();
                Burning(3);
                UpFire(0);
                return BurningSetMode(MODE_BURNING_BURN_3);
            case MODE_BURNING_BURN_3:
                if (!after(TIME_REEL_BURN)) return;
                Tension(3);
                return BurningSetMode(MODE_BURNING_TENSION_4);
            case MODE_BURNING_TENSION_4:
                if (!after(TIME_REEL_TENSION)) return;
                EndTension();
                ReelStop(3, 0);
                return BurningSetMode(MODE_BURNING_STOP_4);
            case MODE_BURNING_STOP_4:
                if (!after(TIME_REEL_STOP)) return;
                if (line_burning >= 4) {
                    Flame();
                    Burning(4);
                    UpFire(1);
                    return BurningSetMode(MODE_BURNING_BURN_4);
                }
                ReelStop(4, 0);
                return BurningSetMode(MODE_BURNING_STOP_5);
            case MODE_BURNING_BURN_4:
                if (!after(TIME_REEL_BURN)) return;
                Tension(4);
                return BurningSetMode(MODE_BURNING_TENSION_5);
            case MODE_BURNING_TENSION_5:
                if (!after(TIME_REEL_TENSION)) return;
                EndTension();
                ReelStop(4, 0);
                return BurningSetMode(MODE_BURNING_STOP_5);
            case MODE_BURNING_STOP_5:
                if (!after(TIME_REEL_STOP)) return;
                if (line_burning == 2) {
                    for (const Handle<Node>& burning : go_burings) burning->SetActive(false);
                    ShowReelLine(2);
                    return BurningSetMode(MODE_BURNING_NONE);
                }
                Flame();
                if (line_burning == 3) {
                    FireBox(0);
                    return Result();
                }
                if (line_burning == 4) {
                    FireBox(1);
                    return Result();
                }
                go_burings.at(4)->SetActive(true);
                UpFire(2);
                return BurningSetMode(MODE_BURNING_BURN_5);
            case MODE_BURNING_BURN_5:
                if (!after(TIME_REEL_BURN)) return;
                Flame();
                Burning(5);
                FireBox(2);
                return Result();
            case MODE_BURNING_RESULT: return WatchCelebration();
            default: return;
        }
    }

    // Until the celebration of the win has been shown and closed.
    void WatchCelebration() {
        const Handle<WINDOWBase> window =
            GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_win);
        const auto anyChildShown = [&] {
            if (!window) return false;
            for (int i = 0; i < window->node()->childCount(); ++i) {
                if (window->node()->Child(i)->activeSelf()) return true;
            }
            return false;
        };
        if (phase == 0) {
            if (window && window->isActive() && window->enabled() && anyChildShown()) {
                phase = 1;
                Debug::LogError("phase 1");
            }
        } else if (!window || !window->isActive() || !anyChildShown()) {
            Debug::LogError("end result");
            EndBurningResult();
        }
    }

    void EndBurningResult() {
        ShowReelLine(line_burning);
        isFreeSpin() ? SetBoxFreespin() : SetBoxBurning7();
        for (const auto* nodes : {&go_burings, &go_fire_boxs, &go_upbox_fires}) {
            for (const Handle<Node>& node : *nodes) node->SetActive(false);
        }
        mode_burning = MODE_BURNING_NONE;
        time_burning = 0;
    }

    void ShowBox(const Handle<Node>& shown) {
        for (const Handle<Node>& box :
             {go_select_box_burningseven, go_select_box_freespin, go_select_box_congratulation})
            SetActive(box, box == shown);
    }
    void SetBoxCongratulation() { ShowBox(go_select_box_congratulation); }
    void SetBoxFreespin() { ShowBox(go_select_box_freespin); }
    void SetBoxBurning7() { ShowBox(go_select_box_burningseven); }

    // The start of the free game: the fires light in five steps, then the reels turn, one after another.

    void FreeGameSetMode(int mode) {
        mode_freegame = mode;
        time_freegame = 0;
        cnt_freegame = 0;
    }

    void FreeGameProcess() {
        switch (mode_freegame) {
            case MODE_FREEGAME_BURN:
                if (!window_freespin || !window_freespin->IsEnd()) return;
                FreeGameSetMode(MODE_FREEGAME_CHANGE_SYMBOL);
                FreeGameSwitch(true);
                return;
            case MODE_FREEGAME_CHANGE_SYMBOL:
                time_freegame += Clock::deltaTime();
                while (time_freegame >= kFreeGameStep && mode_freegame == MODE_FREEGAME_CHANGE_SYMBOL) {
                    time_freegame -= kFreeGameStep;
                    FreeGameStep(++cnt_freegame);
                }
                return;
            case MODE_FREEGAME_WAIT_FINISH:
                time_freegame += Clock::deltaTime();
                if (time_freegame <= kFreeGameFinish) return;
                for (const Ref<ReelBase>& reel : reels) reel->StopAllAnimation();
                for (const Handle<Node>& fire : go_fires) fire->SetActive(false);
                FreeGameSetMode(MODE_FREEGAME_NONE);
                return;
            default: return;
        }
    }

    void FreeGameStep(int step) {
        if (step <= kFireSteps) {
            for (int i = 3 * (step - 1); i < 3 * step && i < std::ssize(go_fires); ++i)
                go_fires[i]->SetActive(true);
            return;
        }
        if (step <= 2 * kFireSteps) {
            const Ref<ReelBase>& reel = reels.at(step - kFireSteps - 1);
            bool hasChanged = false;
            for (int i = 0; i < reel->symbolCount(); ++i) {
                if (i == reel->topIndex()) continue;
                const Ref<SymbolBase>& cell = reel->symbols[i];
                if (!IsNormalSymbol(cell->keyOfCurrentView())) continue;
                reel->SetSymbolKey(cell, static_cast<uint8_t>(GetSymbolBurning(cell->keyOfCurrentView())),
                                   PAYLINE);
                hasChanged = true;
            }
            if (hasChanged) SoundController::instance()->PlaySFX("E_Slot_BurningSeven_Symbolchange");
            return;
        }
        FreeGameSetMode(MODE_FREEGAME_WAIT_FINISH);
    }

    // Burning.
    int mode_burning = MODE_BURNING_NONE;
    float time_burning = 0;
    int phase = 0;
    int line_burning = 0;
    std::map<uint8_t, int> dic_normal_to_burning_symbol;

    // The free game.
    int mode_freegame = MODE_FREEGAME_NONE;
    float time_freegame = 0;
    int cnt_freegame = 0;
    bool is_free_game_ = false;

    // Jackpot amounts.
    BigInteger bet_money;
    BigInteger target_money;
    bool is_change_jackpot = false;
    float time_change_jackpot = 0;

    // From the blueprint.
    std::vector<Handle<Node>> go_burings;
    std::vector<Handle<Node>> go_fire_boxs;
    std::vector<Handle<Node>> go_upbox_fires;
    Handle<Node> go_tension;
    std::vector<Handle<Node>> go_fires;
    Handle<Node> go_fire_fx_back;
    Handle<Node> go_fire_fx;
    Handle<Node> go_back_normal;
    Handle<Node> go_back_free;
    Handle<Node> go_select_box_burningseven;
    Handle<Node> go_select_box_freespin;
    Handle<Node> go_select_box_congratulation;
    std::vector<Handle<UxLabel>> ul_price_jackpots;

    Handle<Node> go_background_normal;
    Handle<Node> go_background_freegame;
    Handle<UxPanel> pn_slot_ui;
    Handle<UxPanel> pn_msg_bubble;
    Handle<WINDOW_BurningSeven_Freespin> window_freespin;
    int idx_sort_start = 0;
};

REGISTER_MACHINE(SlotBurningSeven);
