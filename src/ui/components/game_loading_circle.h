#pragma once

#include "platform/scene/node.h"

// Turns a loading indicator clockwise, by six degrees times `Speed` a frame.
class GameLoadingCircle : public Component {
public:
    void OnStarted() override;
    void OnLateFrame() override;
    void Describe(Fields& fields) override;

    Handle<Node> circle;  // by default its own node
    float Speed = 1.5f;
    float Angle = 0;

private:
    double lastTurnTime_ = 0;
};
