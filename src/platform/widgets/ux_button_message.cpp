/*
 * Passes a click, press or release on to a method named in the fields, if that event is the chosen
 * trigger. SendOn builds a Handler and calls it at once; an empty name sends nothing.
 */
#include "platform/widgets/ux_button_message.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxButtonMessage);

void UxButtonMessage::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("target", target);
    fields.Add("functionName", functionName);
    fields.Add("trigger", trigger);
}

void UxButtonMessage::OnClick() {
    SendOn(Trigger::OnClick);
}

void UxButtonMessage::OnPress(bool isPressed) {
    SendOn(isPressed ? Trigger::OnPress : Trigger::OnRelease);
}

void UxButtonMessage::SendOn(Trigger event) {
    if (event != trigger || functionName.empty()) return;
    Handler{.sender = node(), .from = target ? target : node(), .method = functionName, .argument = {}}();
}
