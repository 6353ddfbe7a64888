/*
 * Passes the presses, drags and scrolls of a cell on to one of two lists, and moves a running drag
 * from one list to the other where they meet. The list in use is shared by all cells, because the
 * cell under the finger stays the same while the list it drives changes. OnPress chooses the list,
 * OnDrag moves it and calls HandOver past the shared end, and the release goes to whichever list
 * is current by then.
 */
#include "lobby/components/ui_lobby_drag_scroll_view.h"

#include "platform/core/immortal.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/ux_wrap_content.h"

REGISTER_COMPONENT(UILobbyDragScrollView);

using enum UxScrollView::DragEffect;

namespace {

constexpr float kHandOverDistance = 0.1f;

struct SharedDrag {
    Handle<UxScrollView> mScroll;  // the list that gets the drags
    bool isProfileDrag = false;
    bool hasDragged = false;
    ActionList<> onBoundsStarted;
};

SharedDrag& Shared() {
    return Immortal<SharedDrag>();
}

}  // namespace

ActionList<>& UILobbyDragScrollView::onBoundsStarted() {
    return Shared().onBoundsStarted;
}

void UILobbyDragScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("lobbyScrollView", lobbyScrollView);
    fields.Add("profileScrollView", profileScrollView);
    fields.Add("isLobby", isLobby);
    fields.Add("isProfile", isProfile);
}

void UILobbyDragScrollView::OnStarted() {
    Shared().mScroll = lobbyScrollView;
}

void UILobbyDragScrollView::OnDeactivated() {
    Handle<UxScrollView>& list = Shared().mScroll;
    // A cell that goes away while pressed releases the list itself. A list with UxWrapContent is
    // left pressed.
    if (!isPressed_ || !list || list->node()->GetComponentInChildren<UxWrapContent>()) return;
    list->Press(false);
    list = nullptr;
}

void UILobbyDragScrollView::OnPress(bool isPressed) {
    isPressed_ = isPressed;
    if (!isActiveAndEnabled()) return;
    Handle<UxScrollView>& list = Shared().mScroll;
    // A lobby cell always starts with the lobby's list. A profile cell keeps the current one,
    // unless the last hand-over went to the profiles.
    if (isPressed && (isLobby || !list)) list = lobbyScrollView;
    if (isPressed && isProfile && Shared().isProfileDrag) list = profileScrollView;
    if (list) list->Press(isPressed);
}

void UILobbyDragScrollView::OnDrag(Vector2) {
    const Handle<UxScrollView> list = Shared().mScroll;
    if (!list || !node()->activeInHierarchy()) return;
    list->Drag();

    // Positive beyond the list's far end, and negative beyond the one where it meets the other.
    const bool isOnLobby = list == lobbyScrollView;
    // An offset of -0.3 on the lobby's list or 0.3 on the profiles' gives -0.3, which is past the
    // 0.1 allowed, so the drag changes lists. Between -0.1 and 0 nothing happens, which keeps a
    // slight overshoot from switching back and forth.
    const float overshoot = list->ConstrainOffset().x * (isOnLobby ? 1 : -1);
    if (overshoot > 0) list->dragEffect = MomentumAndSpring;
    if (overshoot < -kHandOverDistance) HandOver(isOnLobby ? profileScrollView : lobbyScrollView);
    if (!std::exchange(Shared().hasDragged, true)) onBoundsStarted().Raise();
}

void UILobbyDragScrollView::HandOver(Handle<UxScrollView> to) {
    // The distance covered in the old list must not count in the new one.
    if (const Ref<UxTouch> touch = UxCamera::currentTouch()) touch->totalDelta = {};
    const Handle<UxScrollView> from = std::exchange(Shared().mScroll, to);
    from->dragEffect = Momentum;
    // The finger is still down, so the old list is released and the new one pressed on its behalf.
    from->Press(false);
    to->dragEffect = MomentumAndSpring;
    to->Press(true);
    Shared().isProfileDrag = to == profileScrollView;
}

void UILobbyDragScrollView::OnScroll(float notches) {
    if (Shared().mScroll && node()->activeInHierarchy()) Shared().mScroll->Scroll(notches);
}
