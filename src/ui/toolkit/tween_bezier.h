#pragma once

#include "platform/scene/tweens/ux_tween.h"

// Moves its node along a quadratic Bézier curve.
//
// Fields: from, middle, to, worldSpace.
class TweenBezier : public UxTween {
public:
    // From where the node is now. Without `worldSpace`, the node's tween keeps the space that it had.
    static Handle<TweenBezier> Begin(Handle<Node> node, float duration, Vector3 middle, Vector3 to,
                                     std::optional<bool> worldSpace = {});

    Vector3 value() const;
    // An anchored widget takes its anchors along.
    void set_value(Vector3 value);
    Vector3 position() const { return value(); }
    void set_position(Vector3 position) { set_value(position); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { set_value(from); }
    void SetCurrentValueToEnd() { set_value(to); }

    void Describe(Fields& fields) override;

    Vector3 from;
    Vector3 middle;
    Vector3 to;
    bool worldSpace = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
