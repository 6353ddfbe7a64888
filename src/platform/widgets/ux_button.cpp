/*
 * Turns a click or the confirm key into one raise of the click list, dropping right and middle
 * mouse clicks and those on a disabled button. Handlers read from the fields join the list at
 * creation.
 */
#include "platform/widgets/ux_button.h"

#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"

REGISTER_COMPONENT(UxButton);

void UxButton::Describe(Fields& fields) {
    UxButtonColor::Describe(fields);
    fields.Add("onClick", clickHandlers_);
}

void UxButton::OnCreated() {
    UxButtonColor::OnCreated();
    for (const Handler& handler : clickHandlers_) onClick->Add(handler.ToAction());
}

void UxButton::OnClick() {
    const int id = UxCamera::currentTouchID();
    if (id == Touch::IdOf(MouseButton::Right) || id == Touch::IdOf(MouseButton::Middle)) return;
    if (isEnabled()) onClick->Raise();
}

void UxButton::OnConfirmKey() {
    OnClick();
}
