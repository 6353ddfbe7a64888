#pragma once

#include "platform/scene/field_values.h"
#include "platform/widgets/ux_widget_container.h"

// A check box or, in a group, one of several choices.
//
// Blueprint fields: `value`, `group`, `checkmark`, `onChange` (handlers).
class UxToggle : public UxWidgetContainer {
public:
    bool value() const { return value_; }
    // Raises onChange if that changes it, after the group's other toggles have gone off.
    void set_value(bool value);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnCreated() override;
    void OnClick() override;

    // Of the toggles under the nearest panel that share a group other than 0, at most one is on.
    int group = 0;
    // Active while the toggle is on. The child "Checkmark" unless set.
    Handle<Node> checkmark;
    ActionList<bool> onChange;

private:
    void TurnOffGroup();
    void Show();

    bool value_ = false;
    std::vector<Handler> changeHandlers_;
};
