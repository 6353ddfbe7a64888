/*
 * Runs a button's click list under a guard shared by all such buttons: OnClick marks its button as
 * the running one, raises the list and clears the mark.
 */
#include "ui/widgets/ux_button_no_action.h"

#include "platform/core/immortal.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"

REGISTER_COMPONENT(UxButtonNoAction);

namespace {

struct Running {
    Handle<UxButtonNoAction> button;
};

}  // namespace

Handle<UxButtonNoAction> UxButtonNoAction::current() {
    return Immortal<Running>().button;
}

void UxButtonNoAction::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("onClick", clickHandlers_);
}

void UxButtonNoAction::OnCreated() {
    UxWidgetContainer::OnCreated();
    // These join after any handler that code added before the creation.
    for (const Handler& handler : clickHandlers_) onClick.Add(handler.ToAction());
}

void UxButtonNoAction::OnClick() {
    const int id = UxCamera::currentTouchID();
    if (current() || id == Touch::IdOf(MouseButton::Right) || id == Touch::IdOf(MouseButton::Middle)) return;
    Immortal<Running>().button = this;
    // Clears the mark on every way out of the function, and without using the button, which a
    // handler may have destroyed.
    const ScopeExit release([] { Immortal<Running>().button = nullptr; });
    onClick.Raise();
}
