#pragma once

#include <string>
#include <vector>

#include "platform/scene/field_values.h"
#include "platform/widgets/ux_widget_container.h"

class Sprite;
class UxLabel;

// Shows one of several texts in its label, and all of them when it is clicked. The open list is the child
// "List", with rows named "Option0", "Option1" and so on; a press anywhere else closes it.
//
// Blueprint fields: `options`, `value`, `label`, `onChange` (handlers); `listSprite` and `chosenSprite`, the
// pictures behind the open list and behind its chosen row.
class UxDropDown : public UxWidgetContainer {
public:
    const std::vector<std::string>& options() const { return options_; }
    void set_options(std::vector<std::string> options);

    // The index of the chosen option.
    int value() const { return value_; }
    // Clamps it, and raises onChange if that changes it.
    void set_value(int index);

    bool isOpen() const { return static_cast<bool>(list_); }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override;
    void OnClick() override;

    // The child "Label" unless set.
    Handle<UxLabel> label;
    ActionList<int> onChange;

private:
    void Open();
    void Close();
    void AddRow(int index, Vector2 center, Vector2 size);
    int Clamped(int index) const;
    void Show();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Handler> changeHandlers_;
    Ref<Sprite> listSprite_;
    Ref<Sprite> chosenSprite_;
    Handle<Node> list_;
};
