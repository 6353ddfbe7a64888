/*
 * Keeps a toggle's value, its checkmark and its group in step. Clicks go through set_value, which
 * shows the new state, turns the group's others off and only then raises onChange.
 */
#include "platform/widgets/ux_toggle.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(UxToggle);

void UxToggle::set_value(bool value) {
    if (value == value_) return;
    value_ = value;
    Show();
    if (value && group != 0) TurnOffGroup();
    onChange.Raise(value);
}

void UxToggle::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("value", value_);
    fields.Add("group", group);
    fields.Add("checkmark", checkmark);
    fields.Add("onChange", changeHandlers_);
}

// Fields are written past set_value, so only the checkmark follows: the group stays as it is and
// onChange is not raised.
void UxToggle::OnFieldsChanged() {
    Show();
}

void UxToggle::OnCreated() {
    UxWidgetContainer::OnCreated();
    for (const Handler& handler : changeHandlers_) onChange.Add(this, handler);
    Show();
}

void UxToggle::OnClick() {
    // In a group a click can only turn on, so clicking the chosen toggle changes nothing.
    set_value(group != 0 || !value_);
}

void UxToggle::TurnOffGroup() {
    const auto panel = node()->GetComponentInParent<UxPanel>();
    const Handle<Node> scope = panel ? panel->node() : node()->root();
    for (const Handle<UxToggle>& other : scope->GetComponentsInChildren<UxToggle>(Search::All)) {
        if (other.get() != this && other->group == group) other->set_value(false);
    }
}

void UxToggle::Show() {
    if (!checkmark) checkmark = node()->FindDescendant("Checkmark");
    if (checkmark) checkmark->SetActive(value_);
}
