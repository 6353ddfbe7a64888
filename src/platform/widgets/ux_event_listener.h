#pragma once

#include <any>

#include "platform/core/action_list.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_listener.h"

// A node's input events as lists, for code that is no component of that node.
class UxEventListener : public Component, public UxListener {
public:
    static Handle<UxEventListener> Get(Handle<Node> node) {
        return node->GetOrAddComponent<UxEventListener>();
    }

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
    void OnScroll(float notches) override;
    void OnSelect(bool isSelected) override;

    ActionList<bool> onPress;
    ActionList<> onClick;
    ActionList<> onDragStart;
    ActionList<Vector2> onDrag;
    ActionList<> onDragEnd;
    ActionList<float> onScroll;
    ActionList<bool> onSelect;

    // Whatever its handlers want to read back.
    std::any parameter;
};
