/*
 * Turns a value into a fill amount and a thumb position, and a point back into a fraction. A new
 * value is stored, then the parts are found and shown through OnFieldsChanged, and last onChange
 * is raised, so handlers find the bar already up to date. Fill and thumb share one track and one
 * sense of direction.
 */
#include "platform/widgets/ux_progress_bar.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_basic_sprite.h"
#include "platform/widgets/ux_math.h"

REGISTER_COMPONENT(UxProgressBar);

void UxProgressBar::set_value(float value) {
    // The comparison is false for NaN, which therefore becomes 0 as negative values do.
    value = value > 0 ? Clamp01(value) : 0;
    if (value == value_) return;
    value_ = value;
    OnFieldsChanged();
    onChange.Raise(value);
}

void UxProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("value", value_);
    fields.Add("fillDirection", fillDirection);
    fields.Add("foreground", foreground);
    fields.Add("thumb", thumb);
    fields.Add("onChange", changeHandlers_);
}

void UxProgressBar::OnFieldsChanged() {
    FindParts();
    Show();
}

void UxProgressBar::OnCreated() {
    // Adding the handlers raises nothing: they hear of later changes, not of the value the bar
    // starts with.
    for (const Handler& handler : changeHandlers_) onChange.Add(this, handler);
    OnFieldsChanged();
}

void UxProgressBar::Show() {
    if (foreground) {
        using Direction = UxBasicSprite::FillDirection;
        foreground->set_type(UxBasicSprite::Type::Filled);
        foreground->set_fillDirection(isHorizontal() ? Direction::Horizontal : Direction::Vertical);
        foreground->set_invert(isReversed());
        foreground->set_fillAmount(value_);
    }
    PlaceThumb(value_);
}

Rect UxProgressBar::Track() const {
    if (foreground)
        return UxMath::Enclose(foreground->localRect(),
                               UxMath::RelativeTransform(foreground->node(), node()));
    const auto own = node()->GetComponent<UxWidget>();
    return own ? own->localRect() : Rect();
}

void UxProgressBar::PlaceThumb(float fraction) {
    if (!thumb) return;
    const Rect track = Track();
    // On a track from 0 to 200, a fraction of 0.25 lies at 50, or at 150 when reversed.
    const Vector2 along = Lerp(track.min, track.max, isReversed() ? 1 - fraction : fraction);
    const Vector3 place =
        UxMath::RelativeTransform(node(), thumb->parent()).TransformPoint(Vector3::From(along));
    const Vector3 present = thumb->localPosition();
    // Only the coordinate along the bar is replaced, so the thumb keeps its own place across it.
    thumb->set_localPosition(isHorizontal() ? present.WithX(place.x) : present.WithY(place.y));
}

float UxProgressBar::FractionAt(Vector2 point) const {
    const Rect track = Track();
    const float length = isHorizontal() ? track.width() : track.height();
    // A track without length would mean dividing by zero, so the present value stands.
    if (length <= 0) return value_;
    const float fraction = (isHorizontal() ? point.x - track.min.x : point.y - track.min.y) / length;
    return isReversed() ? 1 - fraction : fraction;
}

void UxProgressBar::FindParts() {
    // Parts already set are kept; a missing one is looked for again at each change of value or
    // fields.
    if (!thumb) thumb = node()->FindChild("Thumb");
    if (const auto fill = foreground ? nullptr : node()->FindChild("Fill"))
        foreground = fill->GetComponent<UxBasicSprite>();
}

bool UxProgressBar::isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

bool UxProgressBar::isReversed() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}
