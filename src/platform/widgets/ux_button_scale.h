#pragma once

#include "platform/scene/node.h"
#include "platform/widgets/ux_listener.h"

// Scales a node while this one is pressed or hovered over, on top of whatever else scales it.
class UxButtonScale : public Component, public UxListener {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;
    void OnDeactivated() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

    // This node unless set.
    Handle<Node> tweenTarget;
    Vector3 hover = Vector3::All(1);
    Vector3 pressed = Vector3::All(0.93f);
    float duration = 0.1f;

private:
    void Retarget();
    void Show(Vector3 factor);

    bool isPressed_ = false;
    bool isHovered_ = false;
    Vector3 from_ = Vector3::All(1);
    Vector3 to_ = Vector3::All(1);
    Vector3 factor_ = Vector3::All(1);
    float progress_ = 1;
    Vector3 ownScale_;
    Vector3 shownScale_;
};
