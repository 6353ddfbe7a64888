#pragma once

#include "platform/scene/node.h"

// A sprung flap that hangs from its node over a wheel, and that the pins on the wheel's rim push aside.
//
// Fields: wheel, a sibling; pins, the node on it whose children they are; length; clearance, the pins' radius
// plus half the flap's width.
class WheelFlapper : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnLateFrame() override;

    bool collides = false;
    // In seconds. A pin that gets past the flap within one step does not touch it.
    float timeStep = 0.02f;

private:
    void Swing(float seconds);
    void YieldToPins(float wheelAngle);

    Handle<Node> wheel_;
    Handle<Node> pins_;
    float length_ = 42;
    float clearance_ = 7;

    // In radians, counter-clockwise.
    float angle_ = 0;
    float speed_ = 0;
    float wheelDegrees_ = 0;
};
