#pragma once

#include <string>

#include "platform/core/enum_names.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_widget_container.h"

// Calls a listed method by its name when its node is clicked, pressed or released.
class UxButtonMessage : public UxWidgetContainer {
public:
    NAMED_MEMBER_ENUM(Trigger, int, OnClick, OnPress, OnRelease);

    void Describe(Fields& fields) override;
    void OnClick() override;
    void OnPress(bool isPressed) override;

    // The method is looked for from here upward; from this node unless set.
    Handle<Node> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;

private:
    void SendOn(Trigger event);
};
