#pragma once

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/ux_widget_container.h"

class UxWidget;

// Tints a widget by the state of the button it stands for.
class UxButtonColor : public UxWidgetContainer {
public:
    NAMED_MEMBER_ENUM(State, int, Normal, Hover, Pressed, Disabled);

    State state() const { return state_; }
    virtual void SetState(State state);

    // A disabled button is greyed, and its collider is off.
    bool isEnabled() const;
    void set_isEnabled(bool isEnabled);

    void Describe(Fields& fields) override;
    void OnDeactivated() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

    // The node's own widget unless set.
    Handle<UxWidget> tweenTarget;

    // Each multiplies the widget's own colour; its alpha is left alone.
    Color hover;
    Color pressed = Color::Rgb(0xd0d0d0);
    Color disabledColor = Color::Rgb(0x808080);

private:
    Color TintOf(State state) const;

    State state_ = State::Normal;
    Color ownColor_;
    Color shownColor_;
    bool isHovered_ = false;
};
