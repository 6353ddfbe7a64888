/*
 * Turns touches, wheel notches and leftover speed into steps for the content. Press takes hold,
 * Drag moves the content at once and adds to frameDrag_, and the late frame turns that sum into a
 * speed. Once nothing holds the view, OnLateFrame gives way in a fixed order: centering, the
 * spring, the wheel, then Glide, which carries a flick on and brings content back from past its
 * ends. isMoving_ spans all of this, so that onStoppedMoving comes only when the last of them is
 * done.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/input.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_center_on_child.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"

// Pooled lists bring in new rows only after the content has moved. So momentum is never taken away for
// where a step would lead, only for where the content already is.

namespace {

constexpr float kSecondsPerMomentum = 0.005f;
// The share of each frame's speed in the speed of a flick.
constexpr float kFlickSmoothing = 0.4f;

// In units a second.
constexpr float kTopSpeed = 5000;
// A glide slower than this counts as stopped.
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 150;

// Past an end the content follows half of a drag, and less still the further it is out.
constexpr float kPull = 0.5f;
// The distance past an end at which the pull has halved again, from 0.5 to 0.25.
constexpr float kPullFalloff = 120;
// Of the critically damped spring at the ends, in radians a second.
constexpr float kBounceRate = 14;
constexpr float kUxScrollViewMotionCloseEnough = 0.5f;
// In units a frame, not a second.
constexpr float kStill = 0.05f;

constexpr float kWheelStep = 110;
constexpr float kWheelSharePerFrame = 0.22f;

constexpr float Vector2::* kAxes[] = {&Vector2::x, &Vector2::y};

bool IsDown(int touchId) {
    return std::ranges::any_of(Input::pointers(), [&](const Touch& touch) { return touch.id == touchId; });
}

}  // namespace

void UxScrollView::Press(bool isPressed) {
    if (IsOtherTouch()) return;
    if (!isPressed) return Release();
    if (!isActiveAndEnabled() || !CanScroll()) return;

    // A touch that catches moving content means no more than that.
    const Ref<UxTouch> touch = UxCamera::currentTouch();
    // Has to read the momentum before it is cleared below.
    if (touch && currentMomentum.length() > kCatchSpeed) touch->canClick = false;
    // The interrupted spring leaves its work unfinished, so even a press without a drag must lead
    // to settling and to onStoppedMoving.
    if (IsSpringing()) isMoving_ = needsCentering_ = true;

    DisableSpring();
    heldBy_ = UxCamera::currentTouchID();
    currentMomentum = wheelLeft_ = frameDrag_ = wholeDrag_ = {};
}

void UxScrollView::Drag() {
    const Ref<UxTouch> touch = UxCamera::currentTouch();
    if (!touch || !touch->camera || heldBy_ != touch->id) return;
    // Both points are converted with the node where it is now, so the content's own movement since
    // the last event cancels out.
    const auto from = touch->camera->ScreenToLocal(touch->position - touch->delta, *node());
    const auto to = touch->camera->ScreenToLocal(touch->position, *node());
    if (!from || !to) return;

    if (!std::exchange(isDragging_, true)) BeginMoving();
    // A handler of onDragStarted may have made the view let go, for instance by deactivating it.
    if (!heldBy_) return;

    Vector2 step = AlongAxes(*to - *from);
    // Taken before the pull weakens the step, so centering gets the finger's full travel.
    wholeDrag_ += step;
    const Vector2 back = restrictWithinPanel ? ConstrainOffset() : Vector2();
    for (const auto axis : kAxes) {
        // Opposite signs mean that the step leads further out. At 60 units out the factor is 0.5 /
        // 1.5, so a drag of 30 moves the content by 10; a drag back inwards counts in full.
        if (step.*axis * back.*axis < 0) step.*axis *= kPull / (1 + std::abs(back.*axis) / kPullFalloff);
    }
    frameDrag_ += step;
    MoveRelative(step);
}

void UxScrollView::Scroll(float notches) {
    if (!isActiveAndEnabled() || heldBy_ || !CanScroll()) return;
    // The wheel moves the content sideways only if it cannot move vertically.
    const Vector2 step = (canMoveVertically() ? Vector2{0, -notches} : Vector2{notches, 0}) * kWheelStep;
    currentMomentum = {};
    BeginMoving();
    if (centering_ && centering_->isActiveAndEnabled()) {
        // BeginMoving has just asked for centering; turning the page replaces it.
        needsCentering_ = false;
        centering_->TurnPage(step);
    } else {
        DisableSpring();
        // Adds up, so quick notches carry further.
        wheelLeft_ += step;
    }
}

void UxScrollView::OnLateFrame() {
    // The node that was pressed may be gone, and its release with it.
    if (heldBy_ && *heldBy_ != UxCamera::kNoTouch && !IsDown(*heldBy_)) Release();
    if (heldBy_) return FollowFinger();

    if (std::exchange(needsCentering_, false) && centering_ && centering_->isActiveAndEnabled())
        centering_->SettleAfterDrag(std::exchange(wholeDrag_, {}));
    // isMoving_ is left set, which puts off onStoppedMoving until the spring is done.
    if (IsSpringing()) return UpdateScrollbars();
    if (wheelLeft_ != Vector2()) return FollowWheel();
    // Content let go past an end may have no momentum, so isMoving_ alone is enough to glide.
    // Momentum set by code glides too, but raises no event.
    if ((!isMoving_ && currentMomentum == Vector2()) || Glide()) return;
    if (std::exchange(isMoving_, false)) onStoppedMoving.Raise();
}

void UxScrollView::OnDeactivated() {
    // Release may turn the last drag into momentum, so the clearing has to follow it.
    Release();
    currentMomentum = wheelLeft_ = {};
}

bool UxScrollView::CanScroll() const {
    if (!disableDragIfFits) return true;
    const Vector2 excess = AlongAxes(bounds().size() - panel()->viewSize());
    return excess.x > 0 || excess.y > 0;
}

bool UxScrollView::IsSpringing() const {
    const auto spring = node()->GetComponent<SpringPanel>();
    return spring && spring->enabled();
}

bool UxScrollView::IsOtherTouch() const {
    const int id = UxCamera::currentTouchID();
    // Only two real touches with different ids conflict; kNoTouch on either side is let through.
    return heldBy_ && *heldBy_ != UxCamera::kNoTouch && id != UxCamera::kNoTouch && id != *heldBy_;
}

float UxScrollView::GlideSeconds() const {
    // The time in which Glide lets the speed fall to about 37%: 0.35 seconds for an amount of 70.
    return dragEffect == DragEffect::None ? 0 : momentumAmount * kSecondsPerMomentum;
}

void UxScrollView::BeginMoving() {
    isMoving_ = needsCentering_ = true;
    if (centering_ && centering_->isActiveAndEnabled()) centering_->NoteDragStart();
    onDragStarted.Raise();
}

void UxScrollView::Release() {
    if (!heldBy_) return;
    // Counts drags that came after the last late frame towards the flick.
    if (frameDrag_ != Vector2()) FollowFinger();
    // Let go before the event, so that its handlers find the view free.
    heldBy_.reset();
    if (GlideSeconds() <= 0) currentMomentum = {};
    if (std::exchange(isDragging_, false)) onDragFinished.Raise();
}

void UxScrollView::FollowFinger() {
    const Vector2 speed = std::exchange(frameDrag_, {}) / Clock::realDeltaTime();
    // Runs in held frames without a drag too, each leaving 0.6 of the speed. After five still
    // frames 1000 is down to about 78, so a finger that pauses before lifting gives hardly any
    // flick.
    currentMomentum = Lerp(currentMomentum, speed, kFlickSmoothing);
    if (currentMomentum.length() > kTopSpeed) currentMomentum *= kTopSpeed / currentMomentum.length();
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) MoveRelative(ConstrainOffset());
}

void UxScrollView::FollowWheel() {
    // A step of 110 goes as 24.2, then 18.9 and so on; the last half unit is taken whole, so that
    // it ends.
    Vector2 step =
        wheelLeft_.length() > kUxScrollViewMotionCloseEnough ? wheelLeft_ * kWheelSharePerFrame : wheelLeft_;
    wheelLeft_ -= step;
    if (restrictWithinPanel) {
        const Vector2 back = ConstrainOffset();
        // Trims only this frame's step, to stop at the end. Content already outside may still be
        // wheeled back in, but a step further out drops the rest of the wheel as well.
        if (back == Vector2()) step += ConstrainOffset(step);
        if (step.x * back.x + step.y * back.y < 0) step = wheelLeft_ = {};
    }
    MoveRelative(step);
}

bool UxScrollView::Glide() {
    const float dt = Clock::realDeltaTime();
    const Vector2 back = restrictWithinPanel ? ConstrainOffset() : Vector2();
    // Exponential in dt, so the same time loses the same share of speed at any frame rate.
    const float kept = GlideSeconds() > 0 ? std::exp(-dt / GlideSeconds()) : 0;

    Vector2 step;
    for (const auto axis : kAxes) {
        float& speed = currentMomentum.*axis;
        const float out = -(back.*axis);
        // An exact test works because ConstrainOffset gives a plain zero for an axis within its
        // range.
        if (out == 0) {
            speed = std::abs(speed) > kRestSpeed ? speed * kept : 0;
            step.*axis = speed * dt;
        } else if (dragEffect != DragEffect::MomentumAndSpring ||
                   (std::abs(out) < kUxScrollViewMotionCloseEnough && std::abs(speed) <= kRestSpeed)) {
            speed = 0;
            step.*axis = -out;
        } else {
            // The exact solution of the critically damped spring over dt, with `out` as its
            // displacement. From rest at 100 out, a frame of 0.05 seconds steps by about -15.6.
            const float decay = std::exp(-kBounceRate * dt);
            const float drive = speed + kBounceRate * out;
            step.*axis = (out + drive * dt) * decay - out;
            speed = (speed - kBounceRate * drive * dt) * decay;
        }
    }
    step = AlongAxes(step);
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) step += ConstrainOffset(step);
    MoveRelative(step);

    // A frame that began out of bounds is always followed by another, which checks where the
    // content landed. A flick stopped dead at an end has no step left and so ends here, its
    // momentum cleared.
    const bool isUnderWay = step.length() > kStill || back != Vector2();
    currentMomentum = isUnderWay ? AlongAxes(currentMomentum) : Vector2();
    return isUnderWay;
}
