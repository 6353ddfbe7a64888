#pragma once

#include <string>
#include <vector>

#include "platform/scene/field_values.h"
#include "platform/widgets/ux_widget_container.h"

namespace UxEx {

NAMED_ENUM(eBtnState, int32_t, None, OnBtnDown, OnBtnUp, OnBtnUpAtOutside, OnHover);

class UxExButtonListItem;

// Reports the presses and clicks of numbered buttons to one method, which takes a MsgSender and is listed in
// its component's Describe: the receiver's callback function or, without a receiver, "OnBtnMsg" on this node.
//
// Fields: _btns, _receiver, _callback_function.
class UxExButtonList : public Component {
public:
    struct MsgSender {
        eBtnState _state = eBtnState::None;
        int _id = 0;
        Handle<Node> _go;
    };

    // Tells the buttons that they belong to this list, which AddButton does not.
    void Refresh();
    void AddButton(Handle<UxExButtonListItem> item, int id);
    void Clear() { _btns.clear(); }

    void Describe(Fields& fields) override;
    void OnStarted() override { Refresh(); }

    std::vector<Handle<UxExButtonListItem>> _btns;
    Handle<Node> _receiver;
    std::string _callback_function;
};

// Fields: _id.
class UxExButtonListItem : public UxWidgetContainer {
public:
    void InitButtonList(Handle<UxExButtonList> list) { _btn_list = list; }
    void Send(eBtnState state);

    void Describe(Fields& fields) override;
    void OnPress(bool isPressed) override;
    void OnClick() override { Send(eBtnState::OnBtnUp); }

    int _id = 0;

private:
    Handle<UxExButtonList> _btn_list;
};

// A message's argument is "state id", and its sender is the button.
void ParseField(UxExButtonList::MsgSender& value, std::string_view text, const FieldContext& context);

}  // namespace UxEx
