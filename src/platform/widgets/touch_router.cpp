/*
 * Turns pointers, the mouse and the Return key into the events that UxListener components receive.
 * Step runs whenever the input advances and takes each pointer through Begin, Move and End; the
 * node that was hit at the press gets the events of that touch, wherever it moves. Handlers run in
 * the middle of this and may release touches, so End takes a touch off the list before calling
 * them, and IsHeld is asked again after them. Hover and Return come after the touches.
 */
#include "platform/widgets/touch_router.h"

#include <algorithm>
#include <array>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/scope_exit.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_listener.h"
#include "platform/widgets/ux_touch_shield.h"

namespace {

// In screen pixels from the press.
constexpr float kDragStart = 4;
// More than the drag start, so a touch that moves 10 pixels drags and can still click.
constexpr float kClickReach = 16;

template <class... Args>
void Notify(Handle<Node> node, void (UxListener::*event)(Args...), Args... args) {
    if (!node) return;
    for (const Handle<Component>& component : node->GetComponents<Component>()) {
        auto* listener = dynamic_cast<UxListener*>(component.get());
        if (listener && component->enabled()) Guarded(node->path(), [&] { (listener->*event)(args...); });
    }
}

bool IsListenedTo(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Component>(), [](const Handle<Component>& component) {
        return dynamic_cast<UxListener*>(component.get()) && component->enabled();
    });
}

// Not by another hit test: a pressed button shrinks, and may slip from under a touch at its edge.
bool IsStillInReach(const UxTouch& touch) {
    const auto collider = touch.pressed ? touch.pressed->GetComponent<BoxCollider>() : nullptr;
    return collider && touch.camera && touch.camera->Reaches(*collider) &&
           touch.pressed->activationCount() == touch.pressedActivation;
}

// Tests a single point, the centre of the collider, in the cameras that reach it, until one of
// them shows the node on top.
bool IsUncovered(Handle<Node> node) {
    const auto collider = node ? node->GetComponent<BoxCollider>() : nullptr;
    return collider && std::ranges::any_of(UxCamera::All(), [&](const Handle<UxCamera>& each) {
               if (!each->Reaches(*collider)) return false;
               const Vector3 center = node->TransformPoint(collider->center());
               const auto hit = UxCamera::Raycast(each->camera()->WorldToScreenPoint(center).xy());
               return hit && !hit->isShielded && hit->node == node;
           });
}

}  // namespace

TouchRouter& TouchRouter::Get() {
    return Immortal<TouchRouter>();
}

TouchRouter::TouchRouter() {
    Input::onAdvanced().Add([] { Get().Step(); });
}

// End takes a touch off the list before any handler runs, so each turn leaves fewer even if a
// handler releases more.
void TouchRouter::ReleaseAll() {
    while (!touches_.empty()) Release(touches_.back());
}

bool TouchRouter::ReleaseUnder(Handle<Node> node) {
    bool wasHeld = false;
    // A handler may release others meanwhile.
    for (const Ref<UxTouch>& touch : std::vector(touches_)) {
        if (!touch->pressed || !touch->pressed->IsInside(node) || !IsHeld(touch)) continue;
        Release(touch);
        wasHeld = true;
    }
    return wasHeld;
}

// Ends a touch without a click, even from within a handler for another touch. That other one is
// current again afterwards.
void TouchRouter::Release(const Ref<UxTouch>& touch) {
    const ScopeExit restore([this, interrupted = current_] { current_ = interrupted; });
    current_ = touch;
    touch->canClick = false;
    End(touch, Clock::realTime());
}

void TouchRouter::Select(Handle<Node> node) {
    if (node == selected_) return;
    Notify(std::exchange(selected_, node), &UxListener::OnSelect, false);
    // The handler above may have selected something else, and then this node is not told that it
    // is selected.
    if (node == selected_) Notify(node, &UxListener::OnSelect, true);
}

double TouchRouter::sinceActed() const {
    return hasTouches() ? 0 : Clock::realTime() - lastActed_;
}

// Counts Escape, Return and clicks on a node with an enabled listener, while sinceActed counts
// every pointer as well. Both are 0 while a touch is held.
double TouchRouter::sinceHeeded() const {
    return hasTouches() ? 0 : Clock::realTime() - lastHeeded_;
}

void TouchRouter::Step() {
    const bool hasKey = std::ranges::any_of(std::array{Key::Escape, Key::Return}, [](Key key) {
        return Input::GetKeyDown(key) || Input::GetKeyUp(key);
    });
    if (hasKey || !Input::pointers().empty()) lastActed_ = Clock::realTime();
    if (hasKey) lastHeeded_ = Clock::realTime();
    for (const Touch& pointer : Input::pointers()) {
        const ScopeExit forget([this] { current_ = nullptr; });
        if (pointer.phase == TouchPhase::Began) Begin(pointer);

        const auto found = std::ranges::find(touches_, pointer.id, [](const auto& each) { return each->id; });
        // A touch that was released early is no longer listed, so the rest of its pointer's
        // movement goes unheard.
        if (found == touches_.end()) continue;
        const Ref<UxTouch> touch = current_ = *found;
        Move(touch, pointer.position);
        if (pointer.phase == TouchPhase::Canceled) touch->canClick = false;
        if (pointer.isOver() && IsHeld(touch)) End(touch, pointer.reportedAt);
    }
    FollowMouse();
    if (Input::GetKeyDown(Key::Return) && IsUncovered(selected_))
        Notify(selected_, &UxListener::OnConfirmKey);
}

void TouchRouter::Begin(const Touch& pointer) {
    const auto touch = current_ = New<UxTouch>();
    touch->id = pointer.id;
    touch->position = pointer.position;
    // A press on nothing, or on a shield, is tracked all the same with no node: it clears the
    // selection and keeps hover at rest.
    if (const auto hit = UxCamera::Raycast(pointer.position); hit && !hit->isShielded) {
        touch->pressed = hit->node;
        touch->pressedActivation = hit->node->activationCount();
        touch->camera = hit->camera;
        if (UxTouchShield::HushesClick(*hit->node, pointer.reportedAt)) touch->canClick = false;
    }
    Select(touch->pressed);
    // Listed before OnPress, so that the handler can release it.
    touches_.push_back(touch);
    Notify(touch->pressed, &UxListener::OnPress, true);
}

void TouchRouter::Move(const Ref<UxTouch>& touch, Vector2 position) {
    touch->delta = position - std::exchange(touch->position, position);
    if (touch->delta == Vector2()) return;

    touch->totalDelta += touch->delta;
    // This is the distance from the press, not the length of the path. Once lost, the click does
    // not come back with the finger.
    if (touch->totalDelta.length() > kClickReach) touch->canClick = false;
    if (!touch->isDragging) {
        if (touch->totalDelta.length() <= kDragStart) return;
        touch->isDragging = true;
        // The first drag brings the whole way since the press: two moves of 3 to the right send
        // nothing and then 6.
        touch->delta = touch->totalDelta;
        Notify(touch->pressed, &UxListener::OnDragStart);
    }
    if (IsHeld(touch)) Notify(touch->pressed, &UxListener::OnDrag, touch->delta);
}

// The end of a drag and the release are sent however the touch ends, so that a node is not left
// pressed; the click has conditions of its own.
void TouchRouter::End(const Ref<UxTouch>& touch, double reportedAt) {
    std::erase(touches_, touch);
    if (touch->isDragging) Notify(touch->pressed, &UxListener::OnDragEnd);
    Notify(touch->pressed, &UxListener::OnPress, false);
    // What has come over the node since it was pressed, such as a window, takes the touch from it.
    if (!touch->canClick || !IsStillInReach(*touch) || UxCamera::IsCovered(*touch)) return;
    lastClicked_ = reportedAt;
    // Before the click is handled, which may close a window.
    if (touch->pressed && IsListenedTo(*touch->pressed)) lastHeeded_ = Clock::realTime();
    Notify(touch->pressed, &UxListener::OnClick);
    // The click began to close what holds the node, such as the window of a close button.
    if (touch->pressed && UxTouchShield::Covers(*touch->pressed))
        UxTouchShield::LingerAfterTap(*touch->pressed);
}

void TouchRouter::FollowMouse() {
    const bool hasMoved = std::exchange(mousePosition_, Input::mousePosition()) != Input::mousePosition();
    // Hover rests while a touch is held, so a release must look again even if the mouse stands
    // still.
    const bool wasReleased = Input::GetMouseButtonUp(MouseButton::Left);
    if (hasTouches() || (!hasMoved && !wasReleased && Input::wheel() == 0)) return;

    const auto hit = UxCamera::Raycast(mousePosition_);
    const Handle<Node> under = hit && !hit->isShielded ? hit->node : nullptr;
    if (under != hovered_) {
        Notify(std::exchange(hovered_, under), &UxListener::OnHover, false);
        Notify(under, &UxListener::OnHover, true);
    }
    if (Input::wheel() != 0) Notify(under, &UxListener::OnScroll, Input::wheel());
}

// A handler may have released it.
bool TouchRouter::IsHeld(const Ref<UxTouch>& touch) const {
    return std::ranges::find(touches_, touch) != touches_.end();
}
