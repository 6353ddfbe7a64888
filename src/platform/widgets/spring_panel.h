#pragma once

#include "platform/scene/node.h"

// Eases a list's node to a local position, moving its panel's clip offset the other way. It is enabled while
// it moves; disabling it stops it short, without onFinished.
class SpringPanel : public Component {
public:
    static Handle<SpringPanel> Begin(Handle<Node> list, Vector3 target, float strength = 8);

    void Describe(Fields& fields) override;
    void OnAnimate() override;

    Vector3 target;
    float strength = 8;
    // For this move only.
    Action<> onFinished;
};

// Moves a list's content by `step`, in the list's own units, while its panel's view stays where it is.
void ScrollList(Node& list, Vector2 step);

// Where that would put the list's node.
Vector3 ScrolledPosition(const Node& list, Vector2 step);
