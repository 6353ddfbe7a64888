/*
 * Plays as one machine in ordinary spins and as several mini machines of the same class in free
 * spins. The main machine holds them in miniSlots, sets them up, shares its settings with them
 * and, where FansOut says so, passes a call on to them and not to its own base. SetMiniMode swaps
 * what is on screen. A spin then runs from SpinStart through SpinStop, with one result for each
 * mini machine, to EndSpin, which reports the end through isEndSpin once all of them are ready.
 */
#include "slot/machines/slot_god_of_thunder.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/sorting.h"
#include "model/db.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/reel_god_of_thunder.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr Vector2 kSymbolSize{172, 118};
// Equal to the second number of kSymbolSize; change the two together.
constexpr float kSymbolSpacing = 118;

// In seconds.
constexpr float kChangeEffectDelay = 0.36f;
constexpr float kChangeModeDelay = 0.8f;
constexpr float kLightning = 2;
constexpr float kStopStep = 0.45f;
constexpr float kAfterSmallWin = 0.9f;
constexpr float kThorBeforeSpin = 1.5f;
constexpr float kAfterThor = 0.8f;

// Both limits are multiples of the bet. A win of exactly 30 bets already opens the Thor window,
// and a win of exactly 5 bets is no longer a small one.
constexpr int kThorTimes = 30;
constexpr int kSmallWinTimes = 5;
constexpr int kCoverDepth = 200;

constexpr std::string_view kLightningSound = "E_Slot_GodOfThunder_Lightning";

// Each mini machine's answer, all of them asked.
template <class F>
bool InvokeMiniSlots(const std::vector<Handle<SlotGodOfThunder>>& slots, F call) {
    bool all = true;
    for (const Handle<SlotGodOfThunder>& slot : slots) {
        // The call stands left of && so that it runs even after an earlier machine has answered
        // false. Null handles are skipped and do not spoil the answer, so an empty list gives
        // true.
        if (slot) all = call(*slot) && all;
    }
    return all;
}

}  // namespace

// Names the fields that Init reads but does not set: isMainSlot and miniSlots must hold their
// values before Init runs.
void SlotGodOfThunder::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    fields.Add("isMainSlot", isMainSlot);
    fields.Add("miniSlots", miniSlots);
    fields.Add("cloneWildBlueprint", cloneWildBlueprint);
}

// Runs once for each machine. The settings up to the test of isMainSlot are common to all; the
// rest is for the main one, which calls Init on its mini machines from the loop at the end.
void SlotGodOfThunder::Init() {
    InitInternal(kGame, "GodOfThunder");
    _symbolSize = kSymbolSize;
    _symbolSpacing = kSymbolSpacing;
    PaylineSymbolCount = slotInfo->column;
    reelHaveExwild.fill(false);
    m_notExposureSymbols = {KEY_EXWILD};
    if (!isMainSlot) return;

    _slotGameWindowAssetName = "WINDOW_GodofThunder";
    _slotBackgroundAssetName = "WINDOW_GodofThunder_Background";
    miniSlotIndex = -1;
    mainSlot = this;
    // InitReels copies this key into each reel, so it has to be set before the reels are made.
    overlaySymbolKey = kOverlayKey;
    cloneWildList.clear();
    ResetCloneWildSFX();
    for (int index = 0; index < std::ssize(miniSlots); ++index) {
        const Handle<SlotGodOfThunder> mini = miniSlots[index];
        mini->Init();
        // Init returns early on a mini machine and leaves these two alone, so they are filled in
        // here. InitReels passes the index on to the reels, which makes it a condition for setting
        // those up; the main machine's index is -1.
        mini->miniSlotIndex = index;
        mini->mainSlot = this;
    }
}

void SlotGodOfThunder::SetupReels() {
    InitReels([](int) -> Ref<ReelBase> { return New<ReelGodOfThunder>(); });
}

// Makes one reel for each entry of usingSymbols. The main machine looks for nodes such as
// Reels/Reel_0, a mini machine for Reels_free/Reel_0 under its own root. The constructor has to
// yield a ReelGodOfThunder, because the index is set through that type.
void SlotGodOfThunder::InitReels(ReelConstructor reelConstructor, uint8_t /*ignoreSymbolWhenInit*/) {
    const Ref<SlotReelConfig> config = DB::Table().slotReelConfigTable[gameNo()];
    const std::string_view group = isMainSlot ? "Reels" : "Reels_free";
    for (int index = 0; index < std::ssize(config->usingSymbols); ++index) {
        const Ref<ReelBase> reel = reelConstructor(index);
        reel->overlaySymbolKey = overlaySymbolKey;
        reel->Init(index, *config, symbolInfos, root->Get(Format("{0}/Reel_{1}", group, index)),
                   _symbolConfig);
        reel.As<ReelGodOfThunder>()->thisMiniSlotIndex = miniSlotIndex;
        AddReel(reel);
    }
}

void SlotGodOfThunder::InitPanels(Handle<Node> go) {
    if (isMainSlot || !root) return;
    panel = go->GetComponent<UxPanel>();
    if (const Handle<Node> guide = root->Find("GuidePanel_free")) {
        // Only z changes; x and y stay as laid out.
        guide->set_localPosition(guide->localPosition().WithZ(-10));
        guidePanel = guide->GetComponent<UxPanel>();
    }
}

Routine SlotGodOfThunder::LoadAndInitAllSymbolViewsByContentPack(std::string pack) {
    if (isMainSlot && root) {
        if (const Handle<Node> guide = root->Find("GuidePanel2"))
            guideLinePanel = guide->GetComponent<UxPanel>();
    }
    co_yield SlotBase::LoadAndInitAllSymbolViewsByContentPack(std::move(pack));
}

// The main machine finishes its own set-up first, then awaits each mini machine in turn, and calls
// InitCloneWilds only when all of them are done.
Routine SlotGodOfThunder::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    SetSpriteDepth(EXWILD(), 1);
    // One above the depth of EXWILD, so the two kinds do not share a depth.
    SetSpriteDepth(SCATTER(), 2);
    if (!isMainSlot) co_return;

    winAppearThor = GUIController::instance()->RegistWindow<WINDOW_GodOfThunder_Freespin>(
        ContentPackNames::Blueprint(GAME_ID), "WINDOW_GodofThunder_Freespin",
        WINDOW_KEY::slot_godofthunder_freespin);
    // These nodes are looked up with Find and may stay null; SetMiniMode and
    // OnChangeSlotModeEffect test them before use.
    changeSlotModeEffect = root->Find("Cover_FX");
    if (changeSlotModeEffect) changeSlotModeEffect->SetActive(false);
    defaultBack = root->Find("Back_Default");
    mainModeReels = root->Find("Reels");
    guidePanel2 = root->Find("GuidePanel2");
    if (const Handle<Node> guide = root->Find("FreePanel/Freespin"))
        minislotsGuidePanel = guide->GetComponent<UxPanel>();
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) co_yield mini->InitAsync(mini->node());
    InitCloneWilds();
    if (changeSlotModeEffect) Utils::SetDepth(changeSlotModeEffect, kCoverDepth, "UIEFFECT");
}

// A mini machine only resets its sorting and returns, so the base's start runs for the main
// machine alone. The main one ends by waiting for the effects of the mini machines.
Routine SlotGodOfThunder::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    idx_sort_start = 0;
    SortSymbol(0);
    if (!isMainSlot) co_return;
    if (const auto room = SlotController::instance(); room && room->_windowSlotUi) {
        if (const Handle<UxPanel> win = room->_windowSlotUi->GetWinPanel())
            win->set_sortingLayerName("UIEFFECT");
    }
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) co_yield mini->StartAsync(slotState, isFreeSpin);
    co_yield DelaySpinStopAnimations();
}

void SlotGodOfThunder::Terminate() {
    SlotBase::Terminate();
    if (!isMainSlot) return;
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) {
        if (mini) mini->Terminate();
    }
}

void SlotGodOfThunder::OnTeardown() {
    winAppearThor = nullptr;
    changeSlotModeEffect = defaultBack = guidePanel2 = mainModeReels = nullptr;
    minislotsGuidePanel = guideLinePanel = nullptr;
    cloneWilds.clear();
    cloneWildList.clear();
    exwildSymbols.clear();
    if (isMainSlot) {
        // The mini machines are reached through miniSlots, so the list may be cleared only after
        // this loop.
        for (const Handle<SlotGodOfThunder>& mini : miniSlots) {
            if (mini) mini->OnTeardown();
        }
    }
    miniSlots.clear();
    SlotBase::OnTeardown();
}

void SlotGodOfThunder::OnFrame() {
    // Sorting is repeated each frame from idx_sort_start, and left out while there are no reels.
    if (!reels.empty()) SortSymbol(idx_sort_start);
}

// The settings that every mini machine shares with the main one.

void SlotGodOfThunder::SetReelSpeedInfo(Ref<ReelSpeedInfo> info) {
    SlotBase::SetReelSpeedInfo(info);
    // The comma gives the lambda a bool to return after a call that has none, as InvokeMiniSlots
    // expects an answer. The other void calls in this class do the same.
    if (isMainSlot)
        InvokeMiniSlots(miniSlots, [&](SlotGodOfThunder& mini) { return mini.SetReelSpeedInfo(info), true; });
}

void SlotGodOfThunder::SetPayInfos(std::vector<Ref<PayInfo>> payInfos) {
    // The mini machines copy the list first, because the base's call below moves it away.
    if (isMainSlot)
        InvokeMiniSlots(miniSlots, [&](SlotGodOfThunder& mini) { return mini.SetPayInfos(payInfos), true; });
    SlotBase::SetPayInfos(std::move(payInfos));
}

void SlotGodOfThunder::SetPayLineColors(const std::vector<Color>& payLineColors) {
    SlotBase::SetPayLineColors(payLineColors);
    if (isMainSlot)
        InvokeMiniSlots(miniSlots,
                        [&](SlotGodOfThunder& mini) { return mini.SetPayLineColors(payLineColors), true; });
}

// Only the last mini machine tells the room that the spin has stopped.
void SlotGodOfThunder::SetOnSpinStopped(Action<> callback) {
    SlotBase::SetOnSpinStopped(callback);
    // With the stepped waits of ResultPreWorkBeforeSpinStop the last machine gets its stops
    // latest. The qualified name calls the base's version directly and not this override.
    if (isMainSlot && !miniSlots.empty() && miniSlots.back())
        miniSlots.back()->SlotBase::SetOnSpinStopped(callback);
}

// A spin.

bool SlotGodOfThunder::isReadyForSpin() const {
    // In mini mode the main machine's own state does not count. Each mini machine must exist and
    // be in READY_FOR_SPIN.
    if (!onMiniMode) return SlotBase::isReadyForSpin();
    return std::ranges::all_of(miniSlots, [](const Handle<SlotGodOfThunder>& mini) {
        return mini && mini->fsm && mini->fsm->currentState() == STATE::READY_FOR_SPIN;
    });
}

bool SlotGodOfThunder::SpinStart() {
    if (!FansOut()) return SlotBase::SpinStart();
    // Lets each sound in the map be played once more in the new spin. The flags are reset before
    // the first mini machine starts, so none of its sounds is marked off again.
    for (auto& [key, played] : playSoundOnce) played = false;
    // One refusal makes the whole answer false, although the remaining machines are still asked.
    if (!InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.SpinStart(); })) return false;
    shouldSkip = false;
    return true;
}

// A skip is taken only when the stops are known. In mini mode that means reelStopInfos of all the
// mini machines, so it is refused while a later one is still waiting its turn, and also while an
// effect runs before the stop. The flag is then set on the main machine and on each mini machine.
bool SlotGodOfThunder::SpinSkip() {
    const bool hasStops = onMiniMode ? std::ranges::all_of(miniSlots,
                                                           [](const Handle<SlotGodOfThunder>& mini) {
                                                               return mini && !mini->reelStopInfos.empty();
                                                           })
                                     : !reelStopInfos.empty();
    if (!hasStops || preAnimationSpinning != PRE_EFFECT_ANIMATION_TYPE::NONE) return false;
    shouldSkip = true;
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) {
        if (mini) mini->shouldSkip = true;
    }
    return true;
}

// Results and mini machines are paired by index, so the counts must match; otherwise no machine is
// stopped and the answer is false.
bool SlotGodOfThunder::SpinStop(std::vector<Ref<RESULT_SLOT_REEL>> results) {
    if (results.size() != miniSlots.size()) {
        // The logged text says that the number of results differs from the number of mini slots.
        Debug::LogError(
            Format("List<RESULT_SLOT_REEL> 개수와 미니 슬롯 개수가 다름. Count : {0}", results.size()));
        return false;
    }
    // Looks at all the results together, before the first mini machine receives its keys.
    CheckHappenCloneWild(results);
    // A mini machine that refuses its keys stops on cells that match nothing, as the room stops a machine, so
    // that the spin, which the server has played, ends and is paid.
    bool all = true;
    for (size_t index = 0; index < miniSlots.size(); ++index) {
        SlotGodOfThunder& mini = *miniSlots[index];
        // The key list {0} is tried only when the real keys are refused, and if it is accepted the
        // machine counts as stopped. As && all comes last, an earlier failure does not keep the
        // later machines from being stopped.
        all = (mini.SlotBase::SpinStop(results[index]->m_SymbolList) ||
               mini.SlotBase::SpinStop(SymbolKeys{0})) &&
              all;
    }
    return all;
}

Routine SlotGodOfThunder::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    if (!result || bet <= 0) co_return;
    const BigInteger win = BigInteger::Parse(result->m_iResultSlotWinMoney);
    // Multiplying the bet avoids the rounding of a division. At a bet of 100 the limit is 3000: a
    // win of 2999 lifts the block at once, a win of 3000 goes on to the Thor window.
    if (bet * kThorTimes > win) {
        SystemUIManager::instance()->WindowBlock(false);
        co_return;
    }
    co_yield WatchThorWindow();
}

// The four wins are added in full, however large.
Routine SlotGodOfThunder::PreSpinStop(std::vector<Ref<RESULT_SLOT_REEL>> results, BigInteger bet) {
    if (std::ssize(results) != std::ssize(miniSlots) || bet <= 0) co_return;
    BigInteger win;
    for (const Ref<RESULT_SLOT_REEL>& result : results) {
        if (!result) co_return;
        win += BigInteger::Parse(result->m_iResultSlotWinMoney);
    }
    // True for a win above zero and below five bets: at a bet of 100, from 1 to 499.
    // WaitUntilAllMiniSlotREADY reads it to hold the end of the spin a little longer.
    noShowWinEffect = win > 0 && win < bet * kSmallWinTimes;
    if (bet * kThorTimes > win) {
        SystemUIManager::instance()->WindowBlock(false);
        co_return;
    }
    co_yield WatchThorWindow();
}

Routine SlotGodOfThunder::WatchThorWindow() {
    const auto gui = GUIController::instance();
    if (gui->GetWindow(WINDOW_KEY::slot_godofthunder_freespin))
        gui->CloseWindow(WINDOW_KEY::slot_godofthunder_freespin);
    gui->OpenWindow(WINDOW_KEY::slot_godofthunder_freespin);
    StartJob(CloseThorWindowAtItsEnd());
    co_yield Seconds(kAfterThor);
    SystemUIManager::instance()->WindowBlock(false);
}

Routine SlotGodOfThunder::CloseThorWindowAtItsEnd() {
    // The continue below still passes through the NextFrame of the loop head, so each turn gives
    // up a frame. The job ends when the animation has ended, or when OnTeardown has cleared
    // winAppearThor.
    for (;; co_yield NextFrame) {
        if (!winAppearThor) co_return;
        if (!winAppearThor->isActive() || !winAppearThor->IsEndAnimation()) continue;
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_godofthunder_freespin);
        StartJob(OnChangeSlotModeEffect());
        co_return;
    }
}

void SlotGodOfThunder::EndSpin() {
    if (!FansOut()) return SlotBase::EndSpin();
    // Set to false before the job starts, so that the end of the last spin is not taken for the
    // end of this one.
    isEndSpin = false;
    StartJob(WaitUntilAllMiniSlotREADY());
}

// Being in READY_FOR_SPIN is not enough: finishedExEffect must be set too, so a running effect
// holds the end of the spin. After a small win 0.9 seconds are added before isEndSpin is set.
Routine SlotGodOfThunder::WaitUntilAllMiniSlotREADY() {
    co_yield WaitUntil([this] {
        return std::ranges::all_of(miniSlots, [](const Handle<SlotGodOfThunder>& mini) {
            return mini && mini->fsm->currentState() == STATE::READY_FOR_SPIN && mini->finishedExEffect;
        });
    });
    if (noShowWinEffect) co_yield Seconds(kAfterSmallWin);
    isEndSpin = true;
}

// Waits for the effects alone and not for the machines' state. A null mini machine counts as
// finished, and without fanning out there is no wait.
Routine SlotGodOfThunder::DelaySpinStopAnimations() {
    if (!FansOut()) co_return;
    co_yield WaitUntil([this] {
        return std::ranges::all_of(
            miniSlots, [](const Handle<SlotGodOfThunder>& mini) { return !mini || mini->finishedExEffect; });
    });
}

Routine SlotGodOfThunder::StateSpinStart() {
    isExpansion = false;
    // Must be false again before the reels turn, because both waits on the mini machines would
    // otherwise pass on the flag of the last spin.
    finishedExEffect = false;
    spinStop = false;
    // The exchange empties the member before the loop runs, so each cell gives its view back once
    // and the new spin starts with an empty list.
    for (const Ref<SymbolBase>& cell : std::exchange(exwildSymbols, {})) cell->ResetParentOfCurrentView();
    co_yield SlotBase::StateSpinStart();
}

// The result that a room is entered with is laid out at once; in a spin each mini machine waits its turn.
Routine SlotGodOfThunder::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    _symbolKeysForDisplay = std::move(keys);
    // Mini machine 0 goes on at once, 1 after 0.45 seconds, 2 after 0.9 and 3 after 1.35. The keys
    // are stored before the wait, the stops worked out after it.
    if (!isMainSlot && fsm->currentState() == STATE::IN_SPINNING) co_yield Seconds(miniSlotIndex * kStopStep);
    CalculateReelStopInfos();
}

// Entering a room in the middle of free spins sets the flag and the mini mode first, so that the
// choice by FansOut below is made in the right mode. Each mini machine then gets its own copy of
// the same keys, and ChangeExWild follows in a second pass, when all of them have theirs.
bool SlotGodOfThunder::InitSymbolKeys(SymbolKeys keys) {
    const auto room = SlotController::instance();
    if (room && room->_resultSlotReel && room->_resultSlotReel->m_bIsFreeSpin && !isFreeSpin()) {
        set_isFreeSpin(true);
        if (isMainSlot) SetMiniMode(true);
    }
    if (!FansOut()) return SlotBase::InitSymbolKeys(std::move(keys));
    const bool all =
        InvokeMiniSlots(miniSlots, [&](SlotGodOfThunder& mini) { return mini.InitSymbolKeys(keys); });
    InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.ChangeExWild(); });
    return all;
}

// Showing the wins, on each mini machine while they play.

void SlotGodOfThunder::StartAnimationForAllMatchedSymbols() {
    if (!FansOut()) return SlotBase::StartAnimationForAllMatchedSymbols();
    InvokeMiniSlots(miniSlots,
                    [](SlotGodOfThunder& mini) { return mini.StartAnimationForAllMatchedSymbols(), true; });
}

bool SlotGodOfThunder::ShowAllMatchedPayRect() {
    if (!FansOut()) return SlotBase::ShowAllMatchedPayRect();
    // True only if each mini machine answered true.
    return InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.ShowAllMatchedPayRect(); });
}

void SlotGodOfThunder::HideAllMatchedPayRect() {
    if (!FansOut()) return SlotBase::HideAllMatchedPayRect();
    InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.HideAllMatchedPayRect(), true; });
}

void SlotGodOfThunder::AnimateSymbolsMatchByMatch() {
    if (!FansOut()) return SlotBase::AnimateSymbolsMatchByMatch();
    InvokeMiniSlots(miniSlots,
                    [](SlotGodOfThunder& mini) { return mini.AnimateSymbolsMatchByMatch(), true; });
}

void SlotGodOfThunder::StopAnimateSymbolsMatchByMatch() {
    if (!FansOut()) return SlotBase::StopAnimateSymbolsMatchByMatch();
    InvokeMiniSlots(miniSlots,
                    [](SlotGodOfThunder& mini) { return mini.StopAnimateSymbolsMatchByMatch(), true; });
}

void SlotGodOfThunder::PlayScatterAnimation() {
    if (!FansOut()) return SlotBase::PlayScatterAnimation();
    InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.PlayScatterAnimation(), true; });
}

// Free spins: the mini machines come and go with a flash of lightning.

void SlotGodOfThunder::SetMiniMode(bool on) {
    onMiniMode = on;
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) {
        if (!mini) continue;
        mini->onMiniMode = on;
        mini->node()->SetActive(on);
    }
    for (const Handle<Node>& node : {defaultBack, guidePanel2, mainModeReels}) {
        if (node) node->SetActive(!on);
    }
    if (guidePanel) guidePanel->node()->SetActive(!on);
    if (minislotsGuidePanel) minislotsGuidePanel->node()->SetActive(on);
}

// Runs for two seconds and is started as a job, so callers can swap the machines while the cover
// is shown. The sound is stopped along with it.
Routine SlotGodOfThunder::OnChangeSlotModeEffect() {
    if (changeSlotModeEffect) changeSlotModeEffect->SetActive(true);
    SoundController::instance()->PlaySFX(kLightningSound);
    co_yield Seconds(kLightning);
    if (changeSlotModeEffect) changeSlotModeEffect->SetActive(false);
    SoundController::instance()->StopSFX(kLightningSound);
}

// A mini machine only sets its flag. On the main one the lightning starts first, the swap follows
// after 0.36 seconds while the cover still shows, and the mini machines are started 0.8 seconds
// later, 1.16 after the flash began.
Routine SlotGodOfThunder::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    set_isFreeSpin(true);
    if (!isMainSlot) co_return;
    multiSlotCount = static_cast<int>(miniSlots.size());
    TweenFreeSpinBackgroundAlpha(false);
    StartJob(OnChangeSlotModeEffect());
    co_yield Seconds(kChangeEffectDelay);
    // Filled before SetMiniMode shows them, so that their earlier symbols are not seen.
    InvokeMiniSlots(miniSlots, [](SlotGodOfThunder& mini) { return mini.FillAllReelsWithExwild(), true; });
    SetMiniMode(true);
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    co_yield Seconds(kChangeModeDelay);
    for (const Handle<SlotGodOfThunder>& mini : miniSlots)
        StartJob(mini->FreeSpinStartAsync(isSkip, changeSymbolNo));
}

// Undoes the start with the waits in the other order: 0.8 seconds pass first, then the lightning
// begins, and 0.36 seconds into it the ordinary reels come back. A mini machine only clears its
// flag.
Routine SlotGodOfThunder::FreeSpinEndAsync() {
    set_isFreeSpin(false);
    if (!isMainSlot) co_return;
    multiSlotCount = 0;
    co_yield Seconds(kChangeModeDelay);
    StartJob(OnChangeSlotModeEffect());
    co_yield Seconds(kChangeEffectDelay);
    SetMiniMode(false);
    if (const auto room = SlotController::instance()) room->IsMegaSpin = false;
    PlayBGM(true);
    TweenFreeSpinBackgroundAlpha(true);
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) StartJob(mini->FreeSpinEndAsync());
}

// Holds the caller for 1.5 seconds, while the window is closed by its own job after its own
// duration. Without the window the effect, with its scatter animation, is left out.
Routine SlotGodOfThunder::PlayFreeSpinStartEffect() {
    if (!isMainSlot || !winAppearThor) co_return;
    SetAnimationsForScatterSymbols(DEFAULT);
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_godofthunder_freespin);
    StartJob(CloseThorWindow());
    co_yield Seconds(kThorBeforeSpin);
}

Routine SlotGodOfThunder::CloseThorWindow() {
    // The handle is tested again because it may have been cleared since the job was started; the
    // wait is then zero.
    co_yield Seconds(winAppearThor ? winAppearThor->duration : 0);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_godofthunder_freespin);
}

REGISTER_MACHINE(SlotGodOfThunder);
