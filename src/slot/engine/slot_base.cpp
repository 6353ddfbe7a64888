/*
 * Links a machine to its blueprint data and its windows, fades it in and out, and takes it apart.
 * The windows are registered first, and their Init calls then fetch the free-spin backgrounds
 * where the blueprint's flags ask for them. The end has two steps: Terminate stops the work, gives
 * back the pooled views and tells the listeners, while OnTeardown destroys nodes and lets go of
 * references. Both go through StopRunning, which therefore has to bear being called twice.
 */
#include "slot/engine/slot_base.h"

#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/reel_base.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"

REGISTER_COMPONENT(SlotBase);

// The strings are the names by which the members are described to the blueprint, so renaming a
// member must leave its string alone.
void SlotBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainBgm", slotBgm._main);
    fields.Add("freeSpinBgm", slotBgm._freeSpin);
    fields.Add("bonusGameBgm", slotBgm._bonusGame);
    fields.Add("playJackpotBgm", slotBgm._playJackpotBgm);
    fields.Add("onePayLineHitSound", _slotOnePayLineHitSound);
    fields.Add("commonWinSound", _slotCommonWinSound);
    fields.Add("nudgeWildSound", _slotNudgeWildSound);
    fields.Add("nudgeWildFailSound", _slotNudgeWildFailSound);
    fields.Add("bonusGameAniSfx", _bonusGameAniSfx);
    fields.Add("bonusGameOpenAniDuration", _bonusGameOpenAniDuration);

    fields.Add("scatterTensionEffect", scatter.tensionEffect);
    fields.Add("scatterMustBeContinuous", scatter.mustBeContinuous);
    fields.Add("scatterSuccessAni", scatter.successAniStr);
    fields.Add("additionalFreeSpinAvailable", scatter.additionalFreeSpinAvailable);
    fields.Add("bonusTensionEffect", bonus.tensionEffect);
    fields.Add("bonusMustBeContinuous", bonus.mustBeContinuous);
    fields.Add("bonusSuccessAni", bonus.successAniStr);
    fields.Add("extendBonusTensionEffect", extend_bonus.tensionEffect);

    fields.Add("paylineSymbolCount", PaylineSymbolCount);
    fields.Add("wildExpansionEffects", _wildExpansionEffects);
    fields.Add("tweenAlphaOnFreeSpinBg", tweenAlphaOnFreeSpinBg);
    fields.Add("tweenAlphaOnFreeSpinReelBg", tweenAlphaOnFreeSpinReelBg);
    fields.Add("freeSpinSymbolChangeEffect", _freeSpinSymbolChangeEffect);
    fields.Add("payTableWindowName", _slotPayTableWindowName);
}

void SlotBase::OnStarted() {
    if (overlaySymbolKey == 0) return;
    // ReelBase::SetOverlaySymbol looks for this child by the same name, so the two strings must
    // agree, and the nodes must exist before it runs. Otherwise the reel goes without its overlay.
    for (const Handle<Node>& reel : node()->Get("Anchor/Root/Reels")->children()) {
        const Handle<Node> overlay = Node::Create("Symbol_Overlay", reel);
        overlay->layer = Layers::kUI;
        // MakeOverlaySymbolView turns on the view below this node, so it is this node that keeps
        // the overlay hidden at first.
        overlay->SetActive(false);
    }
}

Ref<Job> SlotBase::StartJob(Routine routine, Action<> onComplete) {
    return jobs_.Make(std::move(routine), std::move(onComplete));
}

Handle<WINDOW_Slot_Background> SlotBase::RegistSlotBackgroundWindow() {
    const auto gui = GUIController::instance();
    // The handle is kept because OnTeardown destroys this window and its node.
    m_windowSlotBg = gui->RegistWindow<WINDOW_Slot_Background>(
        ContentPackNames::Window(GAME_ID), _slotBackgroundAssetName, WINDOW_KEY::slot_background);
    gui->OpenWindow(WINDOW_KEY::slot_background);
    const auto cameras = m_windowSlotBg->node()->GetComponentsInChildren<Camera>(Search::All);
    // The cameras came with the window just opened, so they are fitted to the resolution here.
    if (!cameras.empty()) SceneManagementSystem::instance()->UpdateResolutionRatio(cameras);
    return m_windowSlotBg;
}

Handle<WINDOW_Slot_Game> SlotBase::RegistSlotGameWindow(std::string_view sortingLayer) {
    // The machine's own node serves as the game window, which is why OnTeardown destroys the
    // background's node but no game window.
    return GUIController::instance()->RegisterSlotGameWindow<WINDOW_Slot_Game>(node(), sortingLayer);
}

void SlotBase::InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) {
    // Without the flag the member stays null, so its users must allow for that. The same goes for
    // the reel background below.
    if (tweenAlphaOnFreeSpinBg) _backgroundFree = window->InitBackgroundFree();
}

void SlotBase::InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) {
    if (!tweenAlphaOnFreeSpinReelBg) return;
    const WINDOW_Slot_Game::FreeBackground background = window->InitBackgroundFree();
    _reel_backgroundFree = background.widget;
    _reel_backgroundFree_panel = background.panel;
}

Routine SlotBase::Show(float duration) {
    Debug::LogError("show");
    ShowSlot();
    co_yield FadePanel(1, duration);
}

Routine SlotBase::Hide(float duration) {
    Debug::LogError("hide");
    HideSlot();
    co_yield FadePanel(0, duration);
}

Routine SlotBase::FadePanel(float alpha, float duration) {
    // The tween takes only the share of the time that the alpha still has to go: from 0.25 to 1
    // with a duration of 2, it lasts 1.5 seconds. The wait below is the full 2 all the same, so
    // callers can count on it. A duration of 0 does not wait.
    UxTweenAlpha::Begin(panel->node(), duration * std::abs(alpha - panel->alpha()), alpha);
    if (duration > 0) co_yield Seconds(duration);
}

void SlotBase::TryAddUIWidget(Handle<Node> node) {
    node->GetOrAddComponent<UxWidget>();
}

bool SlotBase::SkipBonusGameWindow() const {
    // One rule decides for both the bonus window and its big-win animation, so a change to it
    // affects the two together.
    return MachineRules::SkipsBonusBanners(GAME_ID);
}

bool SlotBase::SkipBonusGameBigWinAnimation() const {
    return MachineRules::SkipsBonusBanners(GAME_ID);
}

bool SlotBase::SkipFreeGameWindow() const {
    return MachineRules::SkipsFreeSpinBanner(GAME_ID);
}

void SlotBase::Terminate() {
    // Work stops before the views go back to their pools, so that no running animation still uses
    // a view that has been returned. Listeners are told last, and find the machine already
    // stopped.
    StopRunning();
    ClearPoolElements();
    onTermed.Raise();
}

void SlotBase::StopRunning() {
    for (const Ref<ReelBase>& reel : reels) reel->Terminate();
    // There may be no state machine yet if the set-up did not get that far.
    if (fsm && fsm->isRunning()) fsm->Stop();
    Job::Stop(_jobOfStartAnimationForAllMatchedSymbols);
    Job::Stop(_jobOfAnimateSymbolsMatchByMatch);
    // Closing the group also keeps later StartJob calls from starting anything.
    jobs_.Close();
    _paylineBlackTweener.Kill();
}

void SlotBase::ClearPoolElements() {
    _matchBoxInfos.clear();
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        line->ClearMatchedInfo();
        // The member is emptied before its view is returned, so a second call finds null and does
        // not push the same view twice.
        if (const auto view = std::exchange(line->originView, nullptr)) view->Push();
        if (const auto view = std::exchange(line->rectConnectionView, nullptr)) view->Push();
    }
    // These two calls are on the classes themselves, not on one line, so they come after all the
    // lines have let go of their matches and views.
    MatchedPayLineInfo::Clear();
    PayLineView::Clear();
}

// A routine that a caller still runs keeps the machine in memory, so whatever holds nodes or assets is let go
// here.
void SlotBase::OnTeardown() {
    Debug::LogError("[SlotBase] OnTeardown");
    // Stops the work here too, in case Terminate has not run. The listeners are then dropped
    // without being called.
    StopRunning();
    onTermed.Clear();
    onSpinStopped.Clear();
    onSelectFreeSpinResult = nullptr;

    extend_bonus.DestroySceneNode();
    // The list is emptied before its reels are destroyed, so anything that looks at `reels`
    // meanwhile finds none. The lines below go the same way.
    for (const Ref<ReelBase>& reel : std::exchange(reels, {})) reel->DestroySceneNode();
    for (auto* lines : {&payLineInfos, &normalPayLineInfos, &freePayLineInfos}) {
        for (const Ref<PayLineInfo>& line : std::exchange(*lines, {})) line->DestroySceneNode();
    }
    for (const Handle<Node>& lodger :
         {_window_slot_freespin, _window_slot_allWin, _window_slot_allWin_effect}) {
        // These nodes are made only by machines that need them, so each may be null.
        if (lodger) lodger->Destroy();
    }
    if (m_windowSlotBg) {
        // The node is fetched before DestroyWindow, so that it does not have to be asked of a
        // window already destroyed.
        const Handle<Node> background = m_windowSlotBg->node();
        m_windowSlotBg->DestroyWindow();
        background->Destroy();
    }

    // What remains holds symbols, pays, views, materials and blueprints. Clearing it releases them
    // even while a caller's routine keeps this object alive.
    reelStopInfos.clear();
    matchedSymbolPositions.clear();
    scatterBucksPositions.clear();
    symbolInfos.clear();
    _payInfos.clear();
    rectViews.clear();
    payLineMaterials.clear();
    m_symbolLoadBlueprints.clear();
}
