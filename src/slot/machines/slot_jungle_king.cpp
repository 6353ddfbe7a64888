/*
 * Runs a slot machine whose spin can turn into a series of respins, all played from one server
 * result. When the leading keys of a result are all Tarzans, the result is stored and its other
 * Tarzans are handed out over several staged stops, while a hold board shows those already
 * revealed. Control goes from ResultPreWorkBeforeSpinStop, which picks the keys, through
 * StateSpinStop to Respin and SpinStop, and round again until the current count reaches the
 * maximum. The reels, sounds and win animations read isSlotRespin_, which outlasts the series and
 * is cleared by the next accepted spin.
 */
#include "slot/machines/slot_jungle_king.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_frames.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/jungle_king_hold_data.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// Respins granted at the trigger; each staged stop that reveals a Tarzan adds one.
constexpr int kFirstMaximum = 3;
// Smallest announced win, in bets: with a bet of 100, a win of 3000 qualifies and 2999 does not.
constexpr int kBigWinTimes = 30;

// In seconds.
constexpr float kTarzanShown = 2;
constexpr float kBeforeRespinStart = 0.8f;
constexpr float kBeforeHold = 0.5f;
constexpr float kAfterHold = 0.5f;
constexpr float kBeforeRespinStop = 1;

constexpr Color kRespinTint = Color::Bytes(0x5E, 0x5C, 0xA9);
constexpr float kCentreStartY = 72;

// Child i of the effect is drawn at 450 + i, so up to fifty children stay below the counter at
// 500.
constexpr int kEffectOrder = 450;
constexpr int kCounterOrder = 500;

constexpr std::string_view kDigitPrefix = "JungleKing_respin_n";
constexpr Vector3 kSecondOfTwoDigits{6, 0, 0};
constexpr Vector3 kOnlyDigit{-3.3f, 0, 0};

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

// Child order matters: SetNumber uses entry 0 for the tens and entry 1 for the units.
std::vector<Handle<Ux2DSprite>> DigitsUnder(Handle<Node> node) {
    std::vector<Handle<Ux2DSprite>> sprites;
    for (int i = 0; i < node->childCount(); ++i)
        sprites.push_back(node->Child(i)->GetComponent<Ux2DSprite>());
    return sprites;
}

}  // namespace

void SlotJungleKing::Init() {
    InitInternal(kGame, "JungleKing");
    _slotGameWindowAssetName = kWindow;
    _slotBackgroundAssetName = "WINDOW_JungKing_Background";
    // The same window serves the big win in PreSpinStop and the trigger in
    // ResultPreWorkBeforeSpinStop.
    _window_slot_respin = GUIController::instance()->RegistWindow<WINDOW_JungKing_Respin>(
        ContentPackNames::Blueprint(kGame), "WINDOW_JungKing_Respin", WINDOW_KEY::jungleking_respin);
    respinCountSprites.clear();
    // GetNumberSprite later searches this list by exact name, such as JungleKing_respin_n7 for the
    // digit 7.
    for (const Ref<Sprite>& sprite :
         ContentPackManager::LoadAllSpritesFromAtlas(ContentPackNames::Atlas(kGame), "JungKing_Slot")) {
        if (sprite->name.find(kDigitPrefix) != std::string::npos) respinCountSprites.push_back(sprite);
    }
    const Handle<Node> machine = node();
    objRespinStartEff = machine->Get("Anchor/Root/RespinPanel_4/Respin_4box");
    objRespinEff = machine->Get("Anchor/Root/RespinPanel/Respin_fx");
    objRespinReel = machine->Get("Anchor/Root/Back_Exp");
    panelRespin = machine->Get<UxPanel>("Anchor/Root/SpinCountPanel");
    objRespinCount = machine->Get("Anchor/Root/SpinCountPanel/back");
    objRespinAddCountEff = machine->Get("Anchor/Root/SpinCountPanel/back/back_blend");
    currentNumSprites = DigitsUnder(machine->Get("Anchor/Root/SpinCountPanel/back/Left/num_2"));
    maxNumSprites = DigitsUnder(machine->Get("Anchor/Root/SpinCountPanel/back/Right/num_2"));
    objRespinReel->SetActive(false);
    objRespinCount->SetActive(false);
    _symbolSize = {172, 132};
    _symbolSpacing = 132;
    // Holds CheckRespin at false until SpinStart accepts a spin, so Tarzans on the board at entry
    // cannot start a series.
    isEnterRoom = true;
}

// Its own reels, whatever the constructor; they take no overlay key.
void SlotJungleKing::InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit) {
    const Ref<SlotReelConfig> config = DB::Table().slotReelConfigTable[gameNo()];
    for (int index = 0; index < std::ssize(config->usingSymbols); ++index) {
        // A constructor that is passed in takes precedence; ReelJungleKing is made here only
        // without one.
        const Ref<ReelBase> reel = reelConstructor ? reelConstructor(index) : New<ReelJungleKing>();
        reel->Init(index, *config, symbolInfos, root->Get(Format("Reels/Reel_{0}", index)), _symbolConfig);
        reel->ignoreSymbolWhenInit = ignoreSymbolWhenInit;
        AddReel(reel);
    }
}

// The room skips the start on some entries, so what is set up once is set up here.
Routine SlotJungleKing::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    for (const Ref<ReelBase>& reel : reels)
        reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, kCentreStartY);
    holdData = root->Get<JungleKing_HoldData>("HoldBoard");
    const Handle<UxPanel> firstReel = reels.front()->uiPanel;
    const int order = firstReel ? firstReel->sortingOrder() : 0;
    // Rounds down to a hundred and adds a hundred, so the symbols start above the panel: 250 gives
    // 300, and 300 gives 400.
    idx_sort_start = order / 100 * 100 + 100;
    SortSymbol(idx_sort_start);
    holdData->Init(this);
}

Routine SlotJungleKing::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    isSlotRespin_ = false;
    StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
    co_yield NextFrame;
    Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
}

void SlotJungleKing::OnFrame() {
    SlotBase::OnFrame();
    // The guard covers frames that run before any reel has been added.
    if (!reels.empty()) SortSymbol(idx_sort_start);
}

// A refused spin returns before the board and the flags are touched, so the last result stays as
// it was. Respins go through RespinStart instead, which is why the held Tarzans and isSlotRespin_
// survive from one respin to the next.
bool SlotJungleKing::SpinStart() {
    if (!SlotBase::SpinStart()) return false;
    holdData->AllHide();
    isSlotRespin_ = false;
    isEnterRoom = false;
    return true;
}

bool SlotJungleKing::CheckRespin(const SymbolKeys& symbolList) const {
    if (isEnterRoom) return false;
    const int cells = slotInfo->column;
    // Without the zero test, all_of over an empty range would be true and every result would
    // trigger a series.
    if (std::ssize(symbolList) < cells || cells == 0) return false;
    return std::all_of(symbolList.begin(), symbolList.begin() + cells,
                       [](uint8_t key) { return key == TarzanSymbol; });
}

// x picks the reel and y the cell. The key is the one on show, which can differ from the server's
// because ReelJungleKing::SetSymbolKey replaces some keys during a series.
uint8_t SlotJungleKing::GetCurrentSymbolKey(IntPosition position) const {
    return reels.at(position.x)->GetSymbol(position.y)->keyOfCurrentView();
}

uint8_t SlotJungleKing::RandomPlainKey() const {
    return static_cast<uint8_t>(Random::Range(kFirstPlainKey, kLastPlainKey + 1));
}

// A big win is announced by the Tarzan over the turning reels, unless a series is to come, which has its own.
Routine SlotJungleKing::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    if (!result || bet == 0) co_return;
    // A win text that does not parse counts as no big win, and the window block is still lifted.
    const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
    if (win && bet * kBigWinTimes <= *win && !CheckRespin(result->m_SymbolList)) {
        PlaySFX("E_Slot_Jking_Tarzan");
        co_yield PlayIntroWindow(WINDOW_KEY::jungleking_respin);
    }
    SystemUIManager::instance()->WindowBlock(false);
}

// During a series the reels stop on staged keys; the last stop always shows the server's.
Routine SlotJungleKing::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    // Take respin 3 of 3 with Tarzans left. If staging reveals one, the maximum becomes 4, the
    // staged keys stand and the series goes on. If it reveals none, the count is still 3 of 3 and
    // the server's keys replace the staged ones. The second comparison must therefore come after
    // SetRespinTarzanSymbol, which moves the maximum.
    if (isSlotRespin_) {
        if (isCurrentRespinCount < isMaxRespinCount || !tarzanIndexList.empty()) {
            keys = SetRespinTarzanSymbol(false);
            // No respin is left, though Tarzans are: this stop ends the series.
            if (isCurrentRespinCount >= isMaxRespinCount) keys = copySymbolKeyList;
        } else {
            keys = copySymbolKeyList;
        }
    } else if (CheckRespin(keys)) {
        // The tint goes on while the reels still turn and stays through the series, until EndSpin
        // puts white back.
        SetBlurColor(true);
        const auto gui = GUIController::instance();
        gui->OpenWindow(WINDOW_KEY::jungleking_respin);
        PlaySFX("E_Slot_Jking_Tarzan");
        co_yield Seconds(kTarzanShown);
        gui->CloseWindow(WINDOW_KEY::jungleking_respin);
        keys = InitRespin(keys);
    }
    StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
}

// Sets the count to 1 of 3, puts the server's keys aside for the last stop and lists where the
// other Tarzans are. With a column of 3 and Tarzans at 0, 1, 2, 5 and 9, the list holds 5 and 9.
SymbolKeys SlotJungleKing::InitRespin(const SymbolKeys& symbolKeys) {
    isSlotRespin_ = true;
    isRespinEff = true;
    isCurrentRespinCount = 1;
    isMaxRespinCount = kFirstMaximum;
    SetRespinOrderLayer();
    // Drawn before staging, so the counter reads 1 and 3 even when the first stop reveals a
    // Tarzan. Respin brings in the 4 later, with its effect.
    SetDisplayRespinCount();

    const int cells = slotInfo->column;
    copySymbolKeyList = symbolKeys;
    tarzanIndexList.clear();
    for (int i = cells; i < std::ssize(symbolKeys); ++i) {
        if (symbolKeys[i] == TarzanSymbol) tarzanIndexList.push_back(i);
    }
    const int n = static_cast<int>(tarzanIndexList.size());
    // SetRespinTarzanSymbol takes positions from the front, so these swaps keep the reveals from
    // simply following board order.
    for (int i = 0; i < n; ++i) std::swap(tarzanIndexList[i], tarzanIndexList[Random::Range(0, n)]);

    // The leading keys stay Tarzans for the whole series, as later staging rewrites only those
    // from the column count on.
    currentRespinSymbolKeyList.assign(symbolKeys.size(), 0);
    for (int i = 0; i < std::ssize(currentRespinSymbolKeyList); ++i)
        currentRespinSymbolKeyList[i] = i < cells ? TarzanSymbol : RandomPlainKey();
    return SetRespinTarzanSymbol(true);
}

// Tarzans revealed before are on the board, so the keys under them turn ordinary again.
SymbolKeys SlotJungleKing::SetRespinTarzanSymbol(bool init) {
    const int cells = slotInfo->column;
    if (!init) {
        for (int i = cells; i < std::ssize(currentRespinSymbolKeyList); ++i)
            currentRespinSymbolKeyList[i] = RandomPlainKey();
    }
    // The number is taken before the maximum moves, because GetTarzanViewCount works out the
    // respins left from it. One respin is added however many Tarzans appear: two of them turn a
    // maximum of 3 into 4, not 5.
    int n = GetTarzanViewCount();
    if (n >= 1) {
        isRespinCountEff = true;
        ++isMaxRespinCount;
    }
    // A revealed position leaves the list, so it is not dealt out twice, and an empty list means
    // that no Tarzan is still to come.
    while (n > 0 && !tarzanIndexList.empty()) {
        currentRespinSymbolKeyList.at(tarzanIndexList.front()) = TarzanSymbol;
        tarzanIndexList.erase(tarzanIndexList.begin());
        --n;
    }
    return currentRespinSymbolKeyList;
}

// The respins left include the current one: 1 of 3 gives 3, and 3 of 3 gives 1. Without a table
// one Tarzan is shown per stop, and the answer never exceeds the positions still listed.
int SlotJungleKing::GetTarzanViewCount() const {
    if (tarzanIndexList.empty()) return 0;
    const Ref<SlotRespinTable> table = DB::Table().slotRespinInfo.value();
    const int left = isMaxRespinCount - isCurrentRespinCount + 1;
    const int hits = table ? table->GetHitSymbolCount_When_NumLeftRemainSpin(gameNo(), left) : 1;
    return std::min<int>(hits, std::ssize(tarzanIndexList));
}

void SlotJungleKing::SetRespinOrderLayer() {
    for (int i = 0; i < objRespinEff->childCount(); ++i) {
        if (const auto particles = objRespinEff->Child(i)->GetComponent<ParticleSystem>())
            particles->sortingOrder = kEffectOrder + i;
    }
    if (panelRespin) {
        panelRespin->set_sortingOrder(kCounterOrder);
        panelRespin->set_depth(kCounterOrder);
    }
}

void SlotJungleKing::SetDisplayRespinCount() {
    SetNumber(currentNumSprites, isCurrentRespinCount);
    SetNumber(maxNumSprites, isMaxRespinCount);
}

// A count of 12 puts 1 in the first sprite and 2 in the second. A count of 7 uses the second
// alone, moved to its single-digit place, and hides the first. Showing a digit also reactivates
// its node, which matters when the count goes from 9 to 10.
void SlotJungleKing::SetNumber(const std::vector<Handle<Ux2DSprite>>& sprites, int count) const {
    if (sprites.size() < 2) return;
    const std::string digits = std::to_string(count);
    const auto show = [&](const Handle<Ux2DSprite>& sprite, char digit) {
        if (!sprite) return;
        sprite->set_sprite2D(GetNumberSprite(Format("{0}{1}", kDigitPrefix, digit)));
        sprite->MakePixelPerfect();
        sprite->node()->SetActive(true);
    };
    if (digits.size() >= 2) {
        show(sprites[0], digits[0]);
        show(sprites[1], digits[1]);
        if (sprites[1]) sprites[1]->node()->set_localPosition(kSecondOfTwoDigits);
    } else {
        show(sprites[1], digits[0]);
        if (sprites[1]) sprites[1]->node()->set_localPosition(kOnlyDigit);
        if (sprites[0]) sprites[0]->node()->SetActive(false);
    }
}

Ref<Sprite> SlotJungleKing::GetNumberSprite(std::string_view name) const {
    const auto found =
        std::ranges::find_if(respinCountSprites, [&](const Ref<Sprite>& s) { return s->name == name; });
    return found == respinCountSprites.end() ? nullptr : *found;
}

Routine SlotJungleKing::StateSpinStop() {
    for (int i = 0; i < std::ssize(reels); ++i) {
        ReelStop(i, StopFillers(i));
        // The first reel has been told to stop while the others wait for the effect to end.
        // Clearing the flag keeps the effect to the first stop of a series.
        if (i == 0 && isRespinEff) {
            co_yield ShowRespinStartEff();
            isRespinEff = false;
        }
    }
    co_yield WaitForReelsStopped(true);
    // Leaves without READY_FOR_SPIN, so the machine does not become ready between respins;
    // RespinStart sets the next state. With a maximum of 4, stops 1 to 3 go this way and stop 4
    // falls through.
    if (isSlotRespin_ && isCurrentRespinCount < isMaxRespinCount) {
        StartJob(Respin());
        co_return;
    }
    if (isSlotRespin_) objRespinCount->SetActive(false);
    fsm->SetNextState(STATE::READY_FOR_SPIN);
}

Routine SlotJungleKing::ShowRespinStartEff() {
    co_yield Seconds(kBeforeRespinStart);
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM("B_Slot_JKing_Respin", true, 1);
    objRespinReel->SetActive(true);
    objRespinStartEff->SetActive(true);
    objRespinCount->SetActive(true);
    // Waited for, so that StateSpinStop does not stop the second reel before the board has
    // finished with the first.
    co_yield holdData->ShowFirstReel();
    objRespinStartEff->SetActive(false);
}

// The count rises first, because the next staging and the end test both read it. The board gets
// the keys of the stop just finished, before the next staging overwrites them. SpinStop is handed
// the server's keys each time, and ResultPreWorkBeforeSpinStop swaps in staged ones while the
// series lasts.
Routine SlotJungleKing::Respin() {
    ++isCurrentRespinCount;
    // Reads and clears the flag in one step, so each raise of the maximum is celebrated once.
    if (std::exchange(isRespinCountEff, false)) {
        SetNumber(maxNumSprites, isMaxRespinCount);
        objRespinAddCountEff->SetActive(true);
        PlaySFX("E_Slot_Jking_Tarzanhit");
    }
    StartJob(holdData->ShowHoldSymbol(currentRespinSymbolKeyList));
    co_yield Seconds(kBeforeHold);
    objRespinAddCountEff->SetActive(false);
    co_yield Seconds(kAfterHold);
    RespinStart();
    objRespinEff->SetActive(true);
    co_yield Seconds(kBeforeRespinStop);
    objRespinEff->SetActive(false);
    SpinStop(copySymbolKeyList);
}

// Starts a turn without SpinStart, which would hide the board and clear isSlotRespin_. Stop data
// of the previous turn is emptied here.
void SlotJungleKing::RespinStart() {
    SetVisibleNudgeWildBg(false);
    PlaySpinStartSound();
    SetDisplayRespinCount();
    shouldSkip = false;
    reelStopInfos.clear();
    PlaySFX("E_Slot_Jking_Respin");
    fsm->SetNextState(STATE::SPIN_START);
}

// Tints the blur sprite of each key a reel uses, not just the one on show, since a cell can change
// its key while turning. Tarzans keep their colour, and views without a blur node are passed over.
void SlotJungleKing::SetBlurColor(bool isRespin) {
    const Color color = isRespin ? kRespinTint : Color::White();
    for (const Ref<ReelBase>& reel : reels) {
        for (const Ref<SymbolBase>& cell : reel->symbols) {
            for (const uint8_t key : reel->usingSybmolKeys) {
                if (key == TarzanSymbol) continue;
                const Handle<SymbolView> view = cell->GetSymbolView(key);
                const Handle<Node> blur =
                    view ? SymbolFrame::At(view->aniObject, SymbolFrame::kBlur) : nullptr;
                if (const Handle<Ux2DSprite> sprite = blur ? blur->GetComponent<Ux2DSprite>() : nullptr)
                    sprite->set_color(color);
            }
            if (!isRespin) cell->StartAnimation(DEFAULT);
        }
    }
}

void SlotJungleKing::OnReelSpinCrash(uint8_t index) {
    // In a series the base handling is bypassed and only the common stop sound plays.
    if (!isSlotRespin_) return SlotBase::OnReelSpinCrash(index);
    PlaySFX("E_Slot_Com_Reelstop");
}

void SlotJungleKing::ShowBoardWin(const PayLineInfo& line) {
    holdData->ShowWinAnimation(line);
}

bool SlotJungleKing::IsDrawnByBoard(IntPosition cell) const {
    return GetCurrentSymbolKey(cell) == TarzanSymbol;
}

// Tarzans are drawn by the board; in a series the board carries the whole show.
Routine SlotJungleKing::StartAnimationForAllMatchedSymbols_PayLine() {
    // The board gets the full set of matches before the early return, so it plays in and out of a
    // series. Outside one, the cells it does not draw are highlighted here for the pay line time.
    holdData->ShowAllWinAnimation(matchedSymbolPositions);
    if (isSlotRespin_) co_return;
    co_yield HighlightFor(CellsOffBoard({matchedSymbolPositions.begin(), matchedSymbolPositions.end()}),
                          PayLineTime());
}

bool SlotJungleKing::WildWinCheck(const std::set<IntPosition>& positions) const {
    return std::ranges::any_of(positions,
                               [this](IntPosition cell) { return GetCurrentSymbolKey(cell) == WildSymbol; });
}

bool SlotJungleKing::ShowAllMatchedPayRect() {
    if (!SlotBase::ShowAllMatchedPayRect()) return false;
    // One wild among the matched cells is enough to replace the usual hit sound.
    PlaySFX(WildWinCheck(matchedSymbolPositions) ? "E_Slot_Jking_Wild" : _slotOnePayLineHitSound);
    return true;
}

Routine SlotJungleKing::AnimateSymbolsMatchByMatchAsync_PayLine() {
    co_yield DimForMatches();
    co_yield LoopOverBoardMatches(isSlotRespin_, true);
}

// isSlotRespin_ is still set after the last respin, which is how the end of a series is recognised
// here. This undoes the backdrop, tint and music; StateSpinStop has already hidden the counter.
void SlotJungleKing::EndSpin() {
    if (isSlotRespin_) {
        objRespinReel->SetActive(false);
        SetBlurColor(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM("B_Slot_JKing_Main", true, 1);
        if (matchedSymbolPositions.empty()) holdData->ActiveSymbolPlayAnimation(HoldBoard::DEFAULT);
    }
    SlotBase::EndSpin();
}

Routine SlotJungleKing::FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) {
    TweenFreeSpinBackgroundAlpha(false);
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    SystemUIManager::instance()->WindowBlock(false);
    // Passes on the member _changeSymbolNo; the argument is ignored. The base routine runs as its
    // own job, so this one ends without waiting for it.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
    co_return;
}

void SlotJungleKing::OnTeardown() {
    _window_slot_respin = nullptr;
    holdData = nullptr;
    objRespinStartEff = objRespinEff = objRespinReel = objRespinCount = objRespinAddCountEff = nullptr;
    panelRespin = nullptr;
    // With these lists empty, a late SetNumber call returns at once.
    currentNumSprites.clear();
    maxNumSprites.clear();
    respinCountSprites.clear();
    tarzanIndexList.clear();
    copySymbolKeyList.clear();
    currentRespinSymbolKeyList.clear();
    SlotBase::OnTeardown();
}

REGISTER_MACHINE(SlotJungleKing);

void ReelJungleKing::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                          Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
    // The overrides below test this handle and act like the base reel when it is null.
    slot = SlotController::instance()->_slot.As<SlotJungleKing>();
}

void ReelJungleKing::SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    if (slot && slot->isSlotRespin()) {
        // Tested before the key is replaced, so the animation follows the key passed in, not the
        // random one that may take its place.
        if (key == SlotJungleKing::TarzanSymbol && animationType == DISABLED) animationType = DEFAULT;
        if (key >= SlotJungleKing::WildSymbol)
            key = static_cast<uint8_t>(
                Random::Range(SlotJungleKing::kFirstPlainKey, SlotJungleKing::kLastPlainKey + 1));
    }
    ReelBase::SetSymbolKey(std::move(cell), key, animationType);
}

// In a series a request for DISABLED reaches Tarzan cells as DEFAULT, so they stay bright while
// the rest dim; other types pass unchanged.
void ReelJungleKing::StartAnimationAllSymbols(std::string_view type) {
    if (!slot || !slot->isSlotRespin()) return ReelBase::StartAnimationAllSymbols(type);
    for (const Ref<SymbolBase>& cell : symbols) {
        const bool isTarzan = cell->keyOfCurrentView() == SlotJungleKing::TarzanSymbol;
        cell->StartAnimation(isTarzan && type == DISABLED ? DEFAULT : type);
    }
}

// In a series the symbols land dim and the Tarzans bright.
Routine ReelJungleKing::CoSpinRevealResult() {
    if (!slot || !slot->isSlotRespin()) {
        co_yield ReelBase::CoSpinRevealResult();
        co_return;
    }
    co_yield RevealResult(std::string(DISABLED));
}
