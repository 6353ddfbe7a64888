/*
 * Turns the presses and clicks of buttons into text messages and reads those messages back into a
 * MsgSender. A button sends nothing until its list has made itself known through Refresh, which
 * runs at the start; after a later AddButton, Refresh has to be called again.
 */
#include "ui/toolkit/ux_ex_button_list.h"

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/fields.h"

namespace UxEx {

REGISTER_COMPONENT(UxExButtonList);
REGISTER_COMPONENT(UxExButtonListItem);

void UxExButtonList::Refresh() {
    for (const Handle<UxExButtonListItem>& button : _btns) {
        if (button) button->InitButtonList(this);
    }
}

void UxExButtonList::AddButton(Handle<UxExButtonListItem> item, int id) {
    item->_id = id;
    _btns.push_back(item);
}

void UxExButtonList::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("_btns", _btns);
    fields.Add("_receiver", _receiver);
    fields.Add("_callback_function", _callback_function);
}

void UxExButtonListItem::Send(eBtnState state) {
    if (!_btn_list) return;
    // Pressing the button with id 3 sends "OnBtnDown 3".
    const std::string argument = Format("{0} {1}", EnumName(state), _id);
    if (_btn_list->_receiver) {
        _btn_list->_receiver->SendMessage(_btn_list->_callback_function, argument, node());
    } else {
        _btn_list->node()->SendMessage("OnBtnMsg", argument, node());
    }
}

void UxExButtonListItem::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("_id", _id);
}

// A release sends nothing here; OnBtnUp comes from OnClick.
void UxExButtonListItem::OnPress(bool isPressed) {
    if (isPressed) Send(eBtnState::OnBtnDown);
}

void ParseField(UxExButtonList::MsgSender& value, std::string_view text, const FieldContext& context) {
    // Both words must be there, since at() throws without them.
    const std::vector<std::string> words = Split(text, ' ');
    ::ParseField(value._state, words.at(0), context);
    ::ParseField(value._id, words.at(1), context);
    value._go = context.node;
}

}  // namespace UxEx
