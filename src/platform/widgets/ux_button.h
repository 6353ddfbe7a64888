#pragma once

#include "platform/scene/field_values.h"
#include "platform/widgets/ux_button_color.h"

// Runs its click list for a touch, the left mouse button, or Return while it is selected.
//
// Blueprint fields: `onClick` (handlers, which join the list when the button is created), and its base's.
class UxButton : public UxButtonColor {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnClick() override;
    void OnConfirmKey() override;

    // Several buttons may share one list.
    Ref<ActionList<>> onClick = New<ActionList<>>();

private:
    std::vector<Handler> clickHandlers_;
};
