#pragma once

#include "platform/core/action_list.h"
#include "platform/core/rect.h"
#include "platform/scene/field_values.h"

class UxBasicSprite;

// A value from 0 to 1, shown by a fill and a thumb; either may be absent.
//
// Blueprint fields: `value`, `fillDirection`, `foreground`, `thumb`, `onChange` (handlers).
class UxProgressBar : public Component {
public:
    NAMED_MEMBER_ENUM(FillDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    float value() const { return value_; }
    // Clamps it, and raises onChange if that changes it.
    void set_value(float value);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnCreated() override;

    FillDirection fillDirection = FillDirection::LeftToRight;
    // Laid out at its full size. The child "Fill" unless set.
    Handle<UxBasicSprite> foreground;
    // Rides along the fill or, without one, along the node's own widget. The child "Thumb" unless set.
    Handle<Node> thumb;
    ActionList<float> onChange;

protected:
    virtual void Show();

    // In this node's space.
    Rect Track() const;
    bool isHorizontal() const;
    void PlaceThumb(float fraction);

    // How far along the track a point of this node's space lies; not clamped.
    float FractionAt(Vector2 point) const;

private:
    void FindParts();
    bool isReversed() const;

    float value_ = 0;
    std::vector<Handler> changeHandlers_;
};
