#include "ui/window_base.h"

#include <algorithm>

#include "framework/scenes/scene_management_system.h"
#include "framework/utils/scene_tree.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/render/camera.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_touch_shield.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kOpenState = "POPUP_Open";
constexpr std::string_view kCloseState = "POPUP_Close";
constexpr Vector3 kDimColliderSize{2560, 2560, 0};
constexpr float kFaintAlpha = 0.01f;
constexpr float kDimFadePerSecond = 3;
constexpr float kZOverSlotMachine = -100;
// A window that closes while the player has done nothing for so many seconds, or only tapped where nothing
// listens, closes by itself: it timed out, or ended a flight or a wait of its own.
constexpr double kQuietBeforeClosingByItself = 1;

bool IsSlotMachineLoaded() {
    const Handle<SlotController> room = SlotController::instance();
    return room && room->_slot;
}

}  // namespace

Handle<WINDOWBase> WINDOWBase::RegistDummy() {
    return GUIController::instance()->RegistWindow<WINDOWBase>("resources/common", "WINDOW_Dummy",
                                                               WINDOW_KEY::dummy);
}

void WINDOWBase::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    SortingLayerName = sortingLayerName;
    node()->SetParent(parent);
    node()->set_localScale(Vector3::All(1));

    if (const auto black = Utils::FindOptionalChild(node(), {"Black"})) {
        isBg = true;
        windowBlack = black->GetComponent<UxTexture>();
        if (const auto collider = black->GetComponent<BoxCollider>()) collider->set_size(kDimColliderSize);
    }
    if (const auto bg = Utils::FindOptionalChild(node(), {"Bg"})) windowBg = bg->GetComponent<Ux2DSprite>();

    key_ = key;
    FindSortChild(node());
}

void WINDOWBase::SetParameter(Ref<Parameter> parameter) {
    m_windParameter = std::move(parameter);
}

void WINDOWBase::OpenWindow() {
    closeAnimation_.Stop();
    UxTouchShield::Lower(node());
    node()->SetActive(true);
    // It comes at once under the finger that tapped it open, over the button that did: the second tap of a
    // double tap there was meant for that button, not for what the window puts under it.
    UxTouchShield::HushAfterTap(node());
    if (const auto animator = node()->GetComponent<Animator>()) {
        if (windowBlack) windowBlack->set_alpha(kFaintAlpha);
        if (windowBg) windowBg->set_alpha(kFaintAlpha);
        openAnimation_.Stop();
        openAnimation_ = StartRoutine(PlayOpen(animator));
    }
    node()->set_localPosition(node()->localPosition().WithZ(IsSlotMachineLoaded() ? kZOverSlotMachine : 0));
    m_checkOpen = true;
}

Routine WINDOWBase::PlayOpen(Handle<Animator> animator) {
    if (!windowBg && !windowBlack) co_return;
    // A touch on the dim while it fades in was aimed at what the player saw there, as the second tap of a
    // double tap that opened the window: it must not close the window as a tap beside it does.
    const Handle<Node> dim = windowBlack ? windowBlack->node() : nullptr;
    if (dim) UxTouchShield::Raise(dim);
    animator->set_enabled(true);
    animator->Play(kOpenState);
    co_yield WaitUntil([&] { return animator->normalizedTime() >= 1; });
    if (dim) UxTouchShield::Lower(dim);
    animator->set_enabled(false);
}

void WINDOWBase::CloseWindow() {
    // A callback may add more, which run too, or close the window again, which goes on from the next one.
    while (nextCloseCallback_ < onEventCloseCallBack_.size()) {
        const Action<> callback = onEventCloseCallBack_[nextCloseCallback_++];
        callback();
    }
    onEventCloseCallBack_.clear();
    nextCloseCallback_ = 0;

    closeAnimation_.Stop();
    if (isActive()) {
        // A touch on it now would act on what the player has just left; one on the dim is not for the windows
        // below either. A finger still down on it was meant for it: the window goes without that tap.
        const bool wasHeld = UxTouchShield::Raise(node());
        isClosingByItself_ = wasHeld || UxCamera::sincePlayerWasHeeded() >= kQuietBeforeClosingByItself;
        closeAnimation_ = StartRoutine(PlayClose());
    } else {
        // Under a hidden parent no routine can run, and the window must not come back with that parent.
        WindObjActive(false);
    }
    m_checkOpen = false;
}

Routine WINDOWBase::PlayClose() {
    if (const auto animator = node()->GetComponent<Animator>(); animator && animator->IsInState(kOpenState)) {
        animator->set_enabled(true);
        animator->Play(kCloseState);
        co_yield Seconds(animator->stateLength());
    }
    // A tap that the player aimed at it as it went is not for what it covered.
    if (isClosingByItself_) UxTouchShield::Linger(*node());
    node()->SetActive(false);
}

void WINDOWBase::CloseSelf() {
    GUIController::instance()->CloseWindow(key_);
}

void WINDOWBase::DestroyWindow() {
    onEventCloseCallBack_.clear();
    windowBg = nullptr;
    windowBlack = nullptr;
    sortChilds.clear();
    m_windParameter = nullptr;
}

void WINDOWBase::RegisterCloseCallback(Action<> callback) {
    if (callback && std::ranges::find(onEventCloseCallBack_, callback) == onEventCloseCallBack_.end()) {
        onEventCloseCallBack_.push_back(std::move(callback));
    }
}

void WINDOWBase::WindObjActive(bool state) {
    if (node()) node()->SetActive(state);
}

void WINDOWBase::SetActiveBG(bool value, bool isSmooth) {
    if (!windowBlack) return;
    if (isSmooth) {
        isActiveSmooth_ = true;
        isActiveBG_ = value;
    } else if (value) {
        windowBlack->set_alpha(1);
    }
    windowBlack->node()->SetActive(value || isSmooth);
}

void WINDOWBase::UpdateMe() {
    if (!isActiveSmooth_ || !windowBlack) return;
    const float step = kDimFadePerSecond * Clock::deltaTime();
    const float alpha = std::clamp(windowBlack->alpha() + (isActiveBG_ ? step : -step), kFaintAlpha, 1.f);
    windowBlack->set_alpha(alpha);
    if (alpha != (isActiveBG_ ? 1 : kFaintAlpha)) return;
    isActiveSmooth_ = false;
    if (!isActiveBG_) windowBlack->node()->SetActive(false);
}

void WINDOWBase::ResolutionSetting() {
    const auto cameras = node()->GetComponentsInChildren<Camera>(Search::All);
    if (!cameras.empty()) SceneManagementSystem::instance()->UpdateResolutionRatio(cameras);
}
