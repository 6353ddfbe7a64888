#pragma once

#include "platform/scene/field_values.h"
#include "platform/widgets/ux_widget_container.h"

// A button that only runs its click list, for a touch or the left mouse button. While one such button's list
// is running, clicks on all of them are dropped.
//
// Fields: onClick (handlers, which join the list when the button is created).
class UxButtonNoAction : public UxWidgetContainer {
public:
    // The one whose list is running.
    static Handle<UxButtonNoAction> current();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnClick() override;

    ActionList<> onClick;

private:
    std::vector<Handler> clickHandlers_;
};
