/*
 * Runs a timed pick window: opening it clears the last pick and starts the opening animation and
 * the countdown as two routines. A touch or the time-out calls OnButtonDown_Select, where isSelect
 * lets one pick through per opening. The derived class shows the pick and plays the ending in
 * FadeOutAlpha, and Report passes the result on.
 */
#include "slot/bonus/shared/free_spin_timed_picker.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kFreeSpinTimedPickerCountDownShownAt = 10;

}  // namespace

void FreeSpinTimedPicker::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_AniOpeining = node()->GetComponent<Animator>();
}

void FreeSpinTimedPicker::OpenWindow() {
    WINDOWBase::OpenWindow();
    isSelect = false;
    // Opening again without a close would otherwise leave two countdowns running on the same
    // isSelect.
    coPlayOpeningAnimate.Stop();
    coCheckCountdown.Stop();
    // Side by side: the countdown starts with the opening, not after it.
    coPlayOpeningAnimate = StartRoutine(playOpeningAnimate());
    coCheckCountdown = StartRoutine(CheckCountdown());
    OnOpening();
    SoundController::instance()->PlaySFX(member().music, true);
}

void FreeSpinTimedPicker::CloseWindow() {
    SoundController::instance()->Stop(member().music);
    coPlayOpeningAnimate.Stop();
    // A countdown left running could still open its window or make a random pick after the close.
    coCheckCountdown.Stop();
    WINDOWBase::CloseWindow();
}

Routine FreeSpinTimedPicker::CheckCountdown() {
    int remaining = AUTO_CLOSE_SECONDS;
    co_yield Seconds(1);
    while (!isSelect) {
        // After 50 seconds the count is 10 and the countdown window opens; after 60 it is 0 and
        // the pick is made.
        --remaining;
        if (remaining == kFreeSpinTimedPickerCountDownShownAt) {
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
        } else if (remaining <= 0) {
            OnButtonDown_Select(Random::Range(0, member().options));
            co_return;
        }
        co_yield Seconds(1);
    }
}

void FreeSpinTimedPicker::OnButtonDown_Select(int nType) {
    Debug::Log("OnButtonDown_Select : the free-spin button was clicked");
    if (isSelect) return;
    isSelect = true;
    ShowPick(nType);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
    SoundController::instance()->PlaySFX(member().pickSound);
    // EndingIndex is asked after ShowPick has run, so an override can return something that
    // ShowPick settled.
    StartRoutine(FadeOutAlpha(EndingIndex(nType)));
}

void FreeSpinTimedPicker::Report(int nIndex) {
    if (onSelectFreeSpinResult) onSelectFreeSpinResult(nIndex + 1);
}

void FreeSpinTimedPicker::SetColliderEnabled(Handle<Node> node, bool enabled) {
    if (const auto collider = node->GetComponent<BoxCollider>()) collider->set_enabled(enabled);
}

Routine FreeSpinTimedPicker::WaitForNormalizedTime(Handle<Animator> animator, float time) {
    co_yield WaitUntil([animator, time] { return animator->normalizedTime() >= time; });
}
