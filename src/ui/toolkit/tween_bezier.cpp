/*
 * Moves a node along a curve by blending linearly twice, and writes each point in world or local
 * space. Begin fills in the space and the three points, and OnUpdate then passes each new position
 * to set_value.
 */
#include "ui/toolkit/tween_bezier.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_rect.h"

REGISTER_COMPONENT(TweenBezier);

Handle<TweenBezier> TweenBezier::Begin(Handle<Node> node, float duration, Vector3 middle, Vector3 to,
                                       std::optional<bool> worldSpace) {
    const auto tween = UxTween::Begin<TweenBezier>(node, duration);
    // Comes before value(), which reads the position in this space.
    tween->worldSpace = worldSpace.value_or(tween->worldSpace);
    tween->from = tween->value();
    tween->middle = middle;
    tween->to = to;
    // Needs all three points in place.
    tween->SettleIfInstant();
    return tween;
}

Vector3 TweenBezier::value() const {
    return worldSpace ? node()->position() : node()->localPosition();
}

void TweenBezier::set_value(Vector3 value) {
    if (worldSpace) return node()->set_position(value);
    const auto rect = node()->GetComponent<UxRect>();
    if (!rect || !rect->isAnchored()) return node()->set_localPosition(value);
    // Anchors take an offset rather than a position, so only the difference is passed on.
    const Vector3 step = value - node()->localPosition();
    UxMath::MoveRect(*rect, step.x, step.y);
}

void TweenBezier::OnUpdate(float factor, bool) {
    // Halfway, from 0 over 10 to 20 gives 5 and 15, then 10; from 0 over 10 back to 0 gives 5, so
    // the curve bends towards the middle point without reaching it.
    set_value(Lerp(Lerp(from, middle, factor), Lerp(middle, to, factor), factor));
}

void TweenBezier::Describe(Fields& fields) {
    UxTween::Describe(fields);
    fields.Add("from", from);
    fields.Add("middle", middle);
    fields.Add("to", to);
    fields.Add("worldSpace", worldSpace);
}
