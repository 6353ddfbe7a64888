#include "ui/toolkit/ux_ex_button_list.h"

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/fields.h"

namespace UxEx {

REGISTER_COMPONENT(UxExButtonList);
REGISTER_COMPONENT(UxExButtonListItem);

void UxExButtonList::Refresh() {
    for (const Handle<UxExButtonListItem>& button : buttons) {
        if (button) button->InitButtonList(this);
    }
}

void UxExButtonList::AddButton(Handle<UxExButtonListItem> item, int id) {
    item->id = id;
    buttons.push_back(item);
}

void UxExButtonList::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("buttons", buttons);
    fields.Add("receiver", receiver);
    fields.Add("callback", callbackFunction);
}

void UxExButtonListItem::Send(eBtnState state) {
    if (!list_) return;
    const std::string argument = Format("{0} {1}", EnumName(state), id);
    if (list_->receiver) {
        list_->receiver->SendMessage(list_->callbackFunction, argument, node());
    } else {
        list_->node()->SendMessage("OnBtnMsg", argument, node());
    }
}

void UxExButtonListItem::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("id", id);
}

void UxExButtonListItem::OnPress(bool isPressed) {
    if (isPressed) Send(eBtnState::OnBtnDown);
}

void ParseField(UxExButtonList::MsgSender& value, std::string_view text, const FieldContext& context) {
    const std::vector<std::string> words = Split(text, ' ');
    ::ParseField(value.state, words.at(0), context);
    ::ParseField(value.id, words.at(1), context);
    value.go = context.node;
}

}  // namespace UxEx
