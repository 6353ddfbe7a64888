/*
 * Plays an intro window's single clip and tells when it is over. A subclass's look() supplies the
 * layer, animator node, state and sound, and an empty entry keeps the default or skips the step.
 * PlayIntroWindow is the whole cycle in one routine: open, poll IsEndAnimation, close. The
 * animator is found in Init and dropped in DestroyWindow, so calls that play a state belong
 * between the two.
 */
#include "slot/bonus/shared/window_intro_animation.h"

#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/scene/animation/animator.h"
#include "ui/gui_controller.h"

void IntroAnimationWindow::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    const Look shape = look();
    WINDOWBase::Init(key, parent, shape.sortingLayer.empty() ? sortingLayerName : shape.sortingLayer);
    const Handle<Node> holder = shape.animatorNode.empty() ? node() : node()->Get(shape.animatorNode);
    animator = holder->GetComponent<Animator>();
    isClose = false;
}

void IntroAnimationWindow::OpenWindow() {
    WINDOWBase::OpenWindow();
    const Look shape = look();
    if (!shape.openState.empty()) animator->Play(shape.openState);
    if (!shape.openSound.empty()) SoundController::instance()->PlaySFX(shape.openSound);
}

void IntroAnimationWindow::DestroyWindow() {
    animator = nullptr;
    WINDOWBase::DestroyWindow();
}

void IntroAnimationWindow::Play(std::string_view stateName) {
    animator->Play(stateName);
}

float IntroAnimationWindow::GetNormalizedTime(Handle<Animator> /*animator*/, float seconds) const {
    // Half a second of a two-second state gives 0.25.
    const float length = animator->stateLength();
    return length > 0 ? seconds / length : 0;
}

bool IntroAnimationWindow::IsEndAnimation() const {
    // After DestroyWindow the animator is null and this stays false, so PlayIntroWindow also
    // checks the window itself.
    return animator && animator->normalizedTime() >= kEndTime;
}

void WINDOW_PiggyBank_Freespin::OpenWindow() {
    // Goes past the shared OpenWindow, which would play the state and the sound a second time.
    WINDOWBase::OpenWindow();
    SoundController::instance()->PlaySFX(look().openSound);
    animator->Play(look().openState);
}

void WINDOW_GodOfThunder_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view sortingLayerName) {
    IntroAnimationWindow::Init(key, parent, sortingLayerName);
    duration = animator->firstClipLength();
}

void WINDOW_GodOfThunder_Freespin::OpenWindow() {
    // Touch goes off here and comes back in CloseWindow, so the two calls have to stay paired.
    MainScene::instance()->SetTouchState(false);
    IntroAnimationWindow::OpenWindow();
}

void WINDOW_GodOfThunder_Freespin::CloseWindow() {
    MainScene::instance()->SetTouchState(true);
    WINDOWBase::CloseWindow();
    SoundController::instance()->StopSFX(kSound);
}

Routine PlayIntroWindow(WINDOW_KEY key) {
    const auto gui = GUIController::instance();
    if (gui->GetWindow(key)) gui->CloseWindow(key);
    const Handle<IntroAnimationWindow> window = gui->OpenWindow(key).As<IntroAnimationWindow>();
    if (!window) {
        Debug::LogError(Format("The intro window {0} is not there, and is not waited for", key));
        co_return;
    }
    while (window && window->isActive() && !window->IsEndAnimation()) co_yield NextFrame;
    // Checked again because the loop also ends when the window has been closed or is gone.
    if (window && window->isActive()) gui->CloseWindow(key);
    co_yield NextFrame;
}
