/*
 * Keeps a button's state and paints a widget with its own colour times that state's tint. Press,
 * hover and deactivation go through SetState, which compares the widget's present colour with the
 * one it last painted to tell whether other code has recoloured it. While disabled, the button
 * keeps its state through those events.
 */
#include "platform/widgets/ux_button_color.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_widget.h"
#include "platform/widgets/widget_collider.h"

REGISTER_COMPONENT(UxButtonColor);

void UxButtonColor::SetState(State state) {
    const State before = std::exchange(state_, state);
    const auto widget = tweenTarget ? tweenTarget : node()->GetComponent<UxWidget>();
    // The state has changed by now even if there is no widget or the tints match; only the
    // painting is skipped.
    if (!widget || TintOf(state) == TintOf(before)) return;

    // Whoever has coloured the widget meanwhile has given it a new colour of its own.
    const Color present = widget->color().WithAlpha(1);
    if (before == State::Normal || present != shownColor_) ownColor_ = present;
    shownColor_ = (ownColor_ * TintOf(state)).WithAlpha(1);
    widget->set_color(shownColor_.WithAlpha(widget->alpha()));
}

bool UxButtonColor::isEnabled() const {
    return enabled() && state_ != State::Disabled;
}

void UxButtonColor::set_isEnabled(bool isEnabled) {
    UxWidgetContainer::OnCreated();
    node()->GetComponent<BoxCollider>()->set_enabled(isEnabled);
    // Acts only on a crossing between disabled and not, so enabling a hovered or pressed button
    // leaves its state alone.
    if (isEnabled == (state_ == State::Disabled)) SetState(isEnabled ? State::Normal : State::Disabled);
}

void UxButtonColor::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("tweenTarget", tweenTarget);
    fields.Add("hover", hover);
    fields.Add("pressed", pressed);
    fields.Add("disabledColor", disabledColor);
}

void UxButtonColor::OnDeactivated() {
    isHovered_ = false;
    if (state_ != State::Disabled) SetState(State::Normal);
}

void UxButtonColor::OnPress(bool isPressed) {
    if (isEnabled()) SetState(isPressed ? State::Pressed : isHovered_ ? State::Hover : State::Normal);
}

void UxButtonColor::OnHover(bool isOver) {
    // Noted even while disabled, so that a later release can tell Hover from Normal.
    isHovered_ = isOver;
    if (isEnabled()) SetState(isOver ? State::Hover : State::Normal);
}

Color UxButtonColor::TintOf(State state) const {
    switch (state) {
        case State::Hover: return hover;
        case State::Pressed: return pressed;
        case State::Disabled: return disabledColor;
        case State::Normal: break;
    }
    return Color::White();
}
