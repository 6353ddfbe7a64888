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
// Fields: buttons, receiver, callback.
class UxExButtonList : public Component {
public:
    struct MsgSender {
        eBtnState state = eBtnState::None;
        int id = 0;
        Handle<Node> go;
    };

    // Tells the buttons that they belong to this list, which AddButton does not.
    void Refresh();
    void AddButton(Handle<UxExButtonListItem> item, int id);
    void Clear() { buttons.clear(); }

    void Describe(Fields& fields) override;
    void OnStarted() override { Refresh(); }

    std::vector<Handle<UxExButtonListItem>> buttons;
    Handle<Node> receiver;
    std::string callbackFunction;
};

// Fields: id.
class UxExButtonListItem : public UxWidgetContainer {
public:
    void InitButtonList(Handle<UxExButtonList> list) { list_ = list; }
    void Send(eBtnState state);

    void Describe(Fields& fields) override;
    void OnPress(bool isPressed) override;
    void OnClick() override { Send(eBtnState::OnBtnUp); }

    int id = 0;

private:
    Handle<UxExButtonList> list_;
};

// A message's argument is "state id", and its sender is the button.
void ParseField(UxExButtonList::MsgSender& value, std::string_view text, const FieldContext& context);

}  // namespace UxEx
