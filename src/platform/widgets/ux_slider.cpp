/*
 * Sets a progress bar's value from touches on its track or thumb. Press and drag alike read the
 * touch as a fraction of the track, which ValueAt turns into a value, and grip_ keeps the distance
 * between touch and value while the thumb is held. In a scroll bar, Show places the thumb and
 * ValueAt undoes that placement, so the two formulas must change together.
 */
#include "platform/widgets/ux_slider.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_widget.h"
#include "platform/widgets/widget_collider.h"

REGISTER_COMPONENT(UxSlider);
REGISTER_COMPONENT(UxScrollBar);

void UxSlider::Describe(Fields& fields) {
    UxProgressBar::Describe(fields);
    fields.Add("onDragFinished", dragFinishedHandlers_);
}

void UxSlider::OnCreated() {
    UxProgressBar::OnCreated();
    for (const Handler& handler : dragFinishedHandlers_) onDragFinished.Add(this, handler);

    if (node()->GetComponent<UxWidget>()) node()->GetOrAddComponent<BoxCollider>();
    if (!thumb) return;
    if (!thumb->GetComponent<BoxCollider>()) UxTools::AddWidgetCollider(thumb);
    const auto thumbEvents = UxEventListener::Get(thumb);
    thumbEvents->onPress.Add(this, &UxSlider::OnThumbPress);
    thumbEvents->onDrag.Add(this, &UxSlider::OnDrag);
}

void UxSlider::OnPress(bool isPressed) {
    // Without a grip the thumb jumps to the touch.
    grip_ = 0;
    if (isPressed) {
        OnDrag({});
    } else {
        onDragFinished.Raise();
    }
}

void UxSlider::OnThumbPress(bool isPressed) {
    if (isPressed) {
        // At value 0.5, a touch at 0.45 gives a grip of 0.05, and dragging to 0.65 then sets 0.7.
        grip_ = value() - TouchedValue().value_or(value());
    } else if (enabled()) {
        onDragFinished.Raise();
    }
}

void UxSlider::OnDrag(Vector2) {
    const std::optional<float> touched = TouchedValue();
    if (touched && isActiveAndEnabled()) set_value(*touched + grip_);
}

std::optional<float> UxSlider::TouchedValue() const {
    const std::optional<Vector2> point = UxCamera::TouchPointIn(*node());
    return point ? std::optional(ValueAt(FractionAt(*point))) : std::nullopt;
}

void UxScrollBar::set_barSize(float size) {
    barSize_ = Clamp01(size);
    Show();
}

void UxScrollBar::Describe(Fields& fields) {
    UxSlider::Describe(fields);
    fields.Add("barSize", barSize_);
}

void UxScrollBar::Show() {
    UxSlider::Show();
    const auto bar = thumb ? thumb->GetComponent<UxWidget>() : nullptr;
    if (!bar || barSize_ == 0) return;
    const Vector2 covered = Track().size() * barSize_;
    bar->set_size(isHorizontal() ? Vector2{covered.x, bar->size().y} : Vector2{bar->size().x, covered.y});
    // Places the thumb's centre: a bar of 0.2 runs from 0.1 to 0.9.
    PlaceThumb(Lerp(barSize_ / 2, 1 - barSize_ / 2, value()));
}

float UxScrollBar::ValueAt(float fraction) const {
    // With a bar of 0.2, fraction 0.3 gives 0.1 less, 0.2, over 0.8, so 0.25. A full bar has
    // nowhere to go and keeps its value, which avoids dividing by zero.
    return barSize_ < 1 ? (fraction - barSize_ / 2) / (1 - barSize_) : value();
}
