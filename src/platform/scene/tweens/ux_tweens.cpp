/*
 * Ties the tweens to the node values that they move. UxValueTween reads the start through value()
 * and writes each blend through set_value(), so most classes here supply just that pair.
 * UxTweenTransform stands apart: it blends position, rotation and scale together and looks up its
 * end place at every step.
 */
#include "platform/scene/tweens/ux_tweens.h"

#include <cmath>

REGISTER_COMPONENT(UxTweenAlpha);
REGISTER_COMPONENT(UxTweenColor);
REGISTER_COMPONENT(UxTweenWidth);
REGISTER_COMPONENT(UxTweenScale);
REGISTER_COMPONENT(UxTweenPosition);
REGISTER_COMPONENT(UxTweenRotation);
REGISTER_COMPONENT(UxTweenTransform);

float UxTweenAlpha::value() {
    return alpha_.Require(node(), "alpha").number();
}

void UxTweenAlpha::set_value(float alpha) {
    // The blend can overshoot with the ease, so it is brought back into 0 to 1 here.
    alpha_.Require(node(), "alpha").set_number(Clamp01(alpha));
}

Color UxTweenColor::value() {
    return color_.Require(node(), "color").color();
}

void UxTweenColor::set_value(Color color) {
    color_.Require(node(), "color")
        .set_color({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)});
}

float UxTweenWidth::value() {
    return width_.Require(node(), "width").number();
}

void UxTweenWidth::set_value(float width) {
    // Widths are whole and not negative: 99.6 becomes 100, and -3 becomes 0.
    width_.Require(node(), "width").set_number(std::round(std::max(width, 0.f)));
}

Handle<UxTweenPosition> UxTweenPosition::Begin(Handle<Node> node, float seconds, Vector3 end,
                                               bool inWorldSpace) {
    // Set before the base's Begin, which reads the start through value(); otherwise `from` could
    // be taken in the wrong space.
    node->GetOrAddComponent<UxTweenPosition>()->worldSpace = inWorldSpace;
    return UxValueTween::Begin(node, seconds, end);
}

Vector3 UxTweenPosition::value() const {
    return worldSpace ? node()->position() : node()->localPosition();
}

void UxTweenPosition::set_value(Vector3 position) {
    if (worldSpace) {
        node()->set_position(position);
    } else {
        node()->set_localPosition(position);
    }
}

void UxTweenPosition::Describe(Fields& fields) {
    UxValueTween::Describe(fields);
    fields.Add("worldSpace", worldSpace);
}

Handle<UxTweenTransform> UxTweenTransform::Begin(Handle<Node> node, float seconds, Handle<Node> end) {
    const auto tween = UxTween::Begin<UxTweenTransform>(node, seconds);
    tween->from = nullptr;
    tween->to = end;
    // Drops the start kept from an earlier run, so that the next update takes the node's place
    // anew.
    tween->start_.reset();
    tween->SettleIfInstant();
    return tween;
}

void UxTweenTransform::Describe(Fields& fields) {
    UxTween::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

void UxTweenTransform::OnUpdate(float factor, bool) {
    // A `from` node is read at every step. Without one, the start is taken once, because the node
    // itself moves from then on.
    if (from || !start_) start_ = Place::Of(from ? *from : *node());
    if (!to) return;
    const Place end = Place::Of(*to);
    node()->set_position(LerpUnclamped(start_->position, end.position, factor));
    node()->set_rotation(Quaternion::Slerp(start_->rotation, end.rotation, factor));
    node()->set_localScale(LerpUnclamped(start_->scale, end.scale, factor));
}
