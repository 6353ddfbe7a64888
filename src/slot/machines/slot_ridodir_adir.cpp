/*
 * Builds the machine's screen, keeps the jackpot amounts in step with the bet, and runs what
 * surrounds a spin: the big-win intro, the reel-stop sounds and the start of free spins. Setup
 * goes from Init through InitAsync to DelayInitAsync, which hands the machine to the hold board. A
 * jewel's value is read from the room-entry result until the first accepted spin, and from the
 * spin result after it; isEnterRoom decides which. The flag isSlotRespin_ is shared with the hold
 * and respin methods, and while it is set the stop sounds, the line show and EndSpin behave
 * differently.
 */
#include "slot/machines/slot_ridodir_adir.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/sorting.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_spin_picks/window_ridodir_adir_freespin.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/reel_ridodir_adir.h"
#include "slot/machines/ridodir_adir_hold_data.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace RidodirAdirRules;
using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kAddedWildsShown = 4.5f;
// Lets the background change begin before the counter drops to the number of respins left.
constexpr float kBeforeCounter = 0.3f;
constexpr float kBonusMusicVolume = 0.4f;

// The labels take the last four multiples of bucks_multi, and each has an effect node of the same
// index.
constexpr int kJackpotLabels = 4;

}  // namespace

SlotRidodirAdir::SlotRidodirAdir() = default;

// With bet_money at 0, the first bet reported to OnChangeBettingMoney makes the jackpot labels
// count up from nothing.
void SlotRidodirAdir::Init() {
    InitInternal(kGame, "RidodirAdir");
    _slotBackgroundAssetName = "WINDOW_RidodirAdir_Background";
    _slotGameWindowAssetName = kWindow;
    const std::string pack = ContentPackNames::Blueprint(kGame);
    _window_slot_bet30 = GUIController::instance()->RegistWindow<WINDOW_RidodirAdir_bet30>(
        pack, "WINDOW_RidodirAdir_bet30", WINDOW_KEY::slot_lot_pay);
    _window_slot_selectFreeSpin = GUIController::instance()->RegistWindow<WINDOW_RidodirAdir_Freespin>(
        pack, "WINDOW_RidodirAdir_Freespin", WINDOW_KEY::slot_select_free_game);
    _symbolSize = {160, 138};
    _symbolSpacing = 138;
    bet_money = 0;
    showBucksSymbolCount = 0;
}

// Its own reels, whatever the constructor.
void SlotRidodirAdir::InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit) {
    const Ref<SlotReelConfig> config = DB::Table().slotReelConfigTable[gameNo()];
    for (int index = 0; index < std::ssize(config->usingSymbols); ++index) {
        // A constructor passed in by the caller wins; SetupReels passes none, so the machine then
        // gets ReelRidodirAdir reels, each with a handle back to it for looking up jewel values.
        const Ref<ReelBase> reel =
            reelConstructor ? reelConstructor(index) : New<ReelRidodirAdir>(Handle<SlotRidodirAdir>(this));
        reel->Init(index, *config, symbolInfos, root->Get(Format("Reels/Reel_{0}", index)), _symbolConfig);
        reel->ignoreSymbolWhenInit = ignoreSymbolWhenInit;
        AddReel(reel);
    }
}

// The base routine is awaited first because the lines after it read root and walk the reels.
Routine SlotRidodirAdir::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    SetSymbolSortingLayerName("GAME");
    SetSpriteDepth(KEY_SCATTER, 1);
    holdData = root->Get<RidodirAdir_HoldData>("HoldBoard");
    objRespinStartEff = root->Get("GuidePanel4");
    go_Add_Bonus = root->Get("Bonus_added");
    objRespinCount = root->Get("GuidePanel5");
    // The counter's children have a fixed order: the first is left alone, the next four are the
    // digits 0 to 3, and the last is the restart effect. Digit k is therefore child k + 1, and
    // SetNumber(3) lights child 4. Reordering the blueprint breaks this without an error.
    objRespinCountEff = objRespinCount->Child(objRespinCount->childCount() - 1);
    for (int k = 0; k < std::ssize(obj_Respin_Count_Objects); ++k)
        obj_Respin_Count_Objects[k] = objRespinCount->Child(k + 1);
    const Handle<Node> labels = root->Get("GuidePanel2/Score_box/Label_box");
    const Handle<Node> effects = root->Get("GuidePanel2/Score_box/Label_Fx");
    for (int k = 0; k < kJackpotLabels; ++k) {
        txt_Top_Jackpot_Money[k] = labels->Child(k)->GetComponent<UxLabel>();
        // The effects are stored in the opposite order to the labels. With four children, label 0
        // pairs with effect child 3, and label 3 with child 0.
        obj_Top_Jackpot_Fx[k] = effects->Child(effects->childCount() - 1 - k);
        obj_Top_Jackpot_Fx[k]->SetActive(false);
    }
    for (const Handle<Node>& node : {objRespinStartEff, go_Add_Bonus, objRespinCount, objRespinCountEff})
        node->SetActive(false);
    for (const Handle<Node>& digit : obj_Respin_Count_Objects) digit->SetActive(false);
    for (const Ref<ReelBase>& reel : reels) reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 0);
}

Routine SlotRidodirAdir::DelayInitAsync() {
    co_yield SlotBase::DelayInitAsync();
    // The banner's depth is above the counter's, since both are on screen together while a respin
    // series is announced.
    Utils::SetDepth(objRespinCount, 500, "UI");
    Utils::SetDepth(objRespinStartEff, 950, "UI");
    holdData->Init(this);
}

Routine SlotRidodirAdir::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    isSlotRespin_ = false;
    // The jewels standing on the reels get their amounts while isEnterRoom is still true on a
    // first entry, so GetMultiBucks takes them from the entry result.
    InitBucks();
    StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
    co_yield NextFrame;
    Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
}

bool SlotRidodirAdir::SpinStart() {
    // A refused spin must leave everything as it was, so the board, the jackpot effects and both
    // flags are touched only after the base accepts.
    if (!SlotBase::SpinStart()) return false;
    holdData->AllHide();
    for (const Handle<Node>& effect : obj_Top_Jackpot_Fx) effect->SetActive(false);
    isSlotRespin_ = false;
    // From here on GetMultiBucks reads the spin result and CheckRespin no longer treats the keys
    // as those of a room entry.
    isEnterRoom = false;
    return true;
}

Routine SlotRidodirAdir::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    if (!result || bet == 0) co_return;
    const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
    // The intro needs a win of at least kIntroTimes the bet. Win text that does not parse counts
    // as no big win. A result that will respin is left out, since the intro would give away the
    // win before its jewels have been revealed.
    if (win && bet * kIntroTimes <= *win && !CheckRespin(result->m_SymbolList)) {
        SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_30win");
        co_yield PlayIntroWindow(WINDOW_KEY::slot_lot_pay);
    }
    SystemUIManager::instance()->WindowBlock(false);
}

// Prefers the spin result whenever there is one, falls back on the entry result, and returns null
// when neither has arrived. GetMultiBucks chooses by isEnterRoom instead, so the two can read
// different results.
Ref<RESULT_SLOT_REEL> SlotRidodirAdir::LatestResult() const {
    if (const Ref<SpinReelAck> spin = DB::Packet().spin_reel_ack.value())
        return New<RESULT_SLOT_REEL>(spin->m_ResultSlotReel);
    if (const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value())
        return New<RESULT_SLOT_REEL>(entry->m_ResultSlotReel);
    return nullptr;
}

int32_t SlotRidodirAdir::GetMultiBucks(int reelIndex, int row) const {
    const RESULT_SLOT_REEL* result = nullptr;
    // These two references keep the packets alive while the raw pointer `result` points inside one
    // of them.
    const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
    const Ref<SpinReelAck> spin = DB::Packet().spin_reel_ack.value();
    if (isEnterRoom && entry) result = &entry->m_ResultSlotReel;
    if (!isEnterRoom && spin) result = &spin->m_ResultSlotReel;
    if (!result) return 0;
    if (result->m_SymbolMultiplyList.empty()) {
        Debug::Log("GetMultiBucks()::reel_Ack.m_SymbolMultiplyList.Count == 0");
        return 0;
    }
    // Places run down one reel before the next begins. If PaylineSymbolCount were 3, reel 2 and
    // row 1 would give place 2 * 3 + 1 = 7.
    return MultiplierAt(result->m_SymbolList, result->m_SymbolMultiplyList,
                        reelIndex * PaylineSymbolCount + row);
}

uint8_t SlotRidodirAdir::GetCurrentSymbolKey(IntPosition position) const {
    return reels.at(position.x)->GetSymbol(position.y)->keyOfCurrentView();
}

Handle<SymbolView> SlotRidodirAdir::GetCurrentSymbolView(IntPosition position) const {
    return reels.at(position.x)->GetSymbol(position.y)->currentView();
}

void SlotRidodirAdir::InitBucks() {
    for (const Ref<ReelBase>& reel : reels) {
        // Row 0, above the view, is included, so a jewel waiting there also has its amount when it
        // scrolls in.
        for (int row = 0; row < reel->symbolCount(); ++row) {
            const Ref<SymbolBase> cell = reel->GetSymbol(row);
            if (!IsBucks(cell->keyOfCurrentView())) continue;
            if (const auto view = cell->currentView().As<SymbolViewRidodirAdir>()) view->SetBucksLabel();
        }
    }
}

void SlotRidodirAdir::OnChangeBettingMoney(BigInteger bet) {
    if (bet == bet_money) return;
    // The running count is stopped first, or two jobs would write to the same labels. The new
    // count starts from the last target, not from the amount on screen: a change from 100 to 200
    // that is cut short by 300 goes on from 200.
    Job::Stop(co_Change_Jackpot_Money);
    co_Change_Jackpot_Money = StartJob(ProcChangeBettingMoney(bet_money, bet));
    bet_money = bet;
}

// Counts for one second of frame time. The rate is capped at 1, and the pass that reaches it
// writes the exact target before the loop ends.
Routine SlotRidodirAdir::ProcChangeBettingMoney(BigInteger from, BigInteger to) {
    float time = 0;
    while (true) {
        time += Clock::deltaTime();
        SetJackpotMoney(from, to, std::min(time, 1.0f));
        if (time >= 1) break;
        co_yield NextFrame;
    }
    // A first frame of a second or longer would finish the loop without a pause. This wait makes
    // sure that the caller has stored the job before the handle is cleared.
    co_yield NextFrame;
    co_Change_Jackpot_Money = nullptr;
}

void SlotRidodirAdir::SetJackpotMoney(const BigInteger& current, const BigInteger& target, float rate) {
    // The rate is cut to whole percents and multiplied in before the division, so small
    // differences are not lost. From 1000 to 2000 at 0.25 this shows 1000 + 1000 * 25 / 100 =
    // 1250. A lower target makes the difference negative and counts down.
    const BigInteger shown =
        rate < 1 ? current + (target - current) * static_cast<int64_t>(rate * 100) / 100 : target;
    // Label 0 takes the last entry of bucks_multi, index 12, and label 3 takes index 9.
    for (int k = 0; k < kJackpotLabels; ++k) {
        if (txt_Top_Jackpot_Money[k])
            txt_Top_Jackpot_Money[k]->set_text(Utils::Get_LongMoneyString(shown * bucks_multi.at(12 - k)));
    }
}

// Asks whether the server's keys are jewels in every place, whatever the reels show at that
// moment. A hit also lights an effect and plays a sound, so this is more than a query. SpinStart
// puts the effect out again.
JACKPOT_WIN_ANIMATION_TYPE SlotRidodirAdir::GetJackpotWin() {
    const Ref<RESULT_SLOT_REEL> result = LatestResult();
    // An empty list has to be turned away here, because all_of is true for an empty range and
    // would report a jackpot.
    if (!result || result->m_SymbolList.empty()) return JACKPOT_WIN_ANIMATION_TYPE::NONE;
    if (!std::ranges::all_of(result->m_SymbolList, [](uint8_t key) { return key == KEY_BUCKS1; }))
        return JACKPOT_WIN_ANIMATION_TYPE::NONE;
    obj_Top_Jackpot_Fx[3]->SetActive(true);
    SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jackpot");
    return JACKPOT_WIN_ANIMATION_TYPE::GRAND;
}

void SlotRidodirAdir::OnReelSpinCrash(uint8_t index) {
    if (isSlotRespin_) {
        SoundController::instance()->PlaySFX("E_Slot_Com_Reelstop");
        return;
    }
    SlotBase::OnReelSpinCrash(index);
}

void SlotRidodirAdir::OnReelSpinStopped(uint8_t index) {
    if (isSlotRespin_ && holdData->GetHoldSymbolCount() == showBucksSymbolCount) return;
    const Ref<ReelBase>& reel = reels.at(index);
    bool hasJewel = false;
    // Row 0 lies above the view, so its jewel is not announced. However many jewels land on the
    // reel, the sound plays once.
    for (int row = 1; row < reel->symbolCount(); ++row) {
        if (!IsBucks(reel->GetSymbol(row)->keyOfCurrentView())) continue;
        StartAnimationByIndex(index, row, APPEAR);
        hasJewel = true;
    }
    if (hasJewel) SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jewelhit");
}

void SlotRidodirAdir::ShowBoardWin(const PayLineInfo& line) {
    holdData->ShowWinAnimation(line);
}

// Wilds are drawn by the hold board, whole over their cells.
bool SlotRidodirAdir::IsDrawnByBoard(IntPosition cell) const {
    return GetCurrentSymbolKey(cell) == KEY_WILD;
}

Routine SlotRidodirAdir::StartAnimationForAllMatchedSymbols_PayLine() {
    // The board receives all the matched cells, while the reels highlight only those that the
    // board does not draw itself, so that a wild is not shown twice.
    holdData->ShowAllWinAnimation(matchedSymbolPositions);
    co_yield HighlightFor(CellsOffBoard({matchedSymbolPositions.begin(), matchedSymbolPositions.end()}),
                          PayLineTime());
}

// During a respin the held jewels carry the show, and no cell of the reels plays.
Routine SlotRidodirAdir::AnimateSymbolsMatchByMatchAsync_PayLine() {
    co_yield DimForMatches();
    co_yield LoopOverBoardMatches(isSlotRespin_, false);
}

void SlotRidodirAdir::HideAllMatchedPayRect() {
    holdData->ActiveSymbolPlayAnimation(DEFAULT);
    SlotBase::HideAllMatchedPayRect();
}

void SlotRidodirAdir::StopAnimateSymbolsMatchByMatch() {
    SlotBase::StopAnimateSymbolsMatchByMatch();
    holdData->ActiveSymbolPlayAnimation(DEFAULT);
}

void SlotRidodirAdir::EndSpin() {
    // The flag stays set here; the next accepted spin or StartAsync clears it. Code that runs
    // between the two still sees the spin as a respin.
    if (isSlotRespin_) {
        if (matchedSymbolPositions.empty()) holdData->ActiveSymbolPlayAnimation(DEFAULT);
        holdData->AllHide();
        SetBlurColor(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._main, true, 1);
    }
    SlotBase::EndSpin();
}

// The picked game comes with the type stored on the machine, not with the argument.
Routine SlotRidodirAdir::FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) {
    // The picker opens only for a new series. A skipped start, or one made while free spins are
    // already running, keeps the type in _changeSymbolNo.
    if (!isSkip && !isFreeSpin()) {
        _selectFreeSpinCount = 0;
        // The picker reports the game that it drew as it opened, whichever box is touched.
        co_yield PickFreeSpins(WINDOW_KEY::slot_select_free_game, _window_slot_selectFreeSpin);
        SystemUIManager::instance()->WindowBlock(true);
        SetAnimationsForScatterSymbols(DEFAULT);
        SoundController::instance()->SetCurrentBGMVolume(kBonusMusicVolume);
        if (_changeSymbolNo == FREE_TYPE_RESPIN) {
            co_yield ShowFreeRespinStartEff();
        } else if (_changeSymbolNo == FREE_TYPE_ADD_WILD) {
            // Started without waiting, so the free spins begin behind the notice. Its
            // is_Delay_Spin flag is what keeps the first spin from stopping too early.
            StartJob(ShowAddBonus());
        }
    }
    TweenFreeSpinBackgroundAlpha(false);
    SoundController::instance()->StopBGM();
    if (_changeSymbolNo == FREE_TYPE_RESPIN) {
        co_yield Seconds(kBeforeCounter);
        // After a fresh pick the count stands at 1, so the counter drops by one here: with three
        // respins allowed it goes from 3 to 2.
        SetNumber(isMaxRespinCount - isCurrentRespinCount);
        SoundController::instance()->PlayBGM(slotBgm._bonusGame, true, 1);
    } else {
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    }
    SystemUIManager::instance()->WindowBlock(false);
    // The base gets the stored type, which is 0 for a series taken up on entering.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
}

Routine SlotRidodirAdir::ShowAddBonus() {
    // StateInSpinning waits for as long as this is set, so the reels keep turning while the notice
    // is up.
    is_Delay_Spin = true;
    go_Add_Bonus->SetActive(true);
    SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_wildadd");
    co_yield Seconds(kAddedWildsShown);
    is_Delay_Spin = false;
    go_Add_Bonus->SetActive(false);
}

void SlotRidodirAdir::OnTeardown() {
    _window_slot_bet30 = nullptr;
    _window_slot_selectFreeSpin = nullptr;
    // The board was given this machine in DelayInitAsync, so it is destroyed before the machine's
    // own parts are let go. It is still null if setup never reached it.
    if (holdData) holdData->Destroy();
    holdData = nullptr;
    bucksIndexList.clear();
    copySymbolKeyList.clear();
    currentRespinSymbolKeyList.clear();
    obj_Respin_Count_Objects = {};
    txt_Top_Jackpot_Money = {};
    obj_Top_Jackpot_Fx = {};
    objRespinStartEff = objRespinCount = objRespinCountEff = go_Add_Bonus = nullptr;
    bet_money = 0;
    // The labels are already cleared by now, which SetJackpotMoney allows for by testing each one
    // before writing.
    Job::Stop(co_Change_Jackpot_Money);
    SlotBase::OnTeardown();
}

REGISTER_MACHINE(SlotRidodirAdir);
