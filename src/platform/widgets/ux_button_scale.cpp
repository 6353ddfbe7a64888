/*
 * Eases a scale factor towards a goal set by press and hover, and multiplies the target's own
 * scale by it. Retarget starts from the factor now shown, OnLateFrame advances it in real time,
 * and Show applies it.
 */
#include "platform/widgets/ux_button_scale.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxButtonScale);

void UxButtonScale::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("tweenTarget", tweenTarget);
    fields.Add("hover", hover);
    fields.Add("pressed", pressed);
    fields.Add("duration", duration);
}

void UxButtonScale::OnLateFrame() {
    // At rest on another factor, Show still runs, which picks up a scale set elsewhere.
    if (progress_ == 1 && factor_ == Vector3::All(1)) return;
    progress_ = duration > 0 ? Clamp01(progress_ + Clock::realDeltaTime() / duration) : 1;
    // Starts fast and slows down: at progress 0.5 the factor is 0.75 of the way.
    Show(Lerp(from_, to_, progress_ * (2 - progress_)));
}

void UxButtonScale::OnDeactivated() {
    isPressed_ = isHovered_ = false;
    progress_ = 1;
    to_ = Vector3::All(1);
    if (factor_ != to_) Show(to_);
}

void UxButtonScale::OnPress(bool isPressed) {
    isPressed_ = isPressed;
    Retarget();
}

void UxButtonScale::OnHover(bool isOver) {
    isHovered_ = isOver;
    Retarget();
}

void UxButtonScale::Retarget() {
    const Vector3 goal = isPressed_ ? pressed : isHovered_ ? hover : Vector3::All(1);
    if (goal == to_) return;
    from_ = factor_;
    to_ = goal;
    progress_ = 0;
}

void UxButtonScale::Show(Vector3 factor) {
    const Handle<Node> target = tweenTarget ? tweenTarget : node();
    // A scale that differs from the one last shown was set by other code, and becomes the new
    // base.
    if (target->localScale() != shownScale_ || factor_ == Vector3::All(1)) ownScale_ = target->localScale();
    factor_ = factor;
    shownScale_ = {ownScale_.x * factor.x, ownScale_.y * factor.y, ownScale_.z * factor.z};
    target->set_localScale(shownScale_);
}
