/*
 * Keeps a widget's size and rectangle current and hands its meshes on for drawing. Setters store
 * the size asked for in given_; MarkAsChanged derives size_ from it, raises onChange if the
 * rectangle differs, and sets needsFill_. Draw then calls OnFill before Submit, so several changes
 * between two draws cost one rebuild.
 */
#include "platform/widgets/ux_widget.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(UxWidget);

namespace {

// Anchored lengths are kept to this fraction of a pixel, so that rounding does not count as a change.
constexpr float kStepsPerPixel = 16;

}  // namespace

void UxWidget::set_size(Vector2 size) {
    Change(given_, {std::max(size.x, 0.f), std::max(size.y, 0.f)});
}

void UxWidget::set_width(int width) {
    Change(given_.x, static_cast<float>(std::max(width, 0)));
}

void UxWidget::set_height(int height) {
    Change(given_.y, static_cast<float>(std::max(height, 0)));
}

// A negative length leaves that side as it was given. 10.03 becomes 10, as 160.48 steps round to
// 160, so a tiny drift compares equal in Change and rebuilds nothing.
void UxWidget::Stretch(Vector2 size) {
    const auto pick = [](float asked, float given) {
        return asked < 0 ? given : std::round(asked * kStepsPerPixel) / kStepsPerPixel;
    };
    Change(given_, {pick(size.x, given_.x), pick(size.y, given_.y)});
}

Rect UxWidget::localRect() const {
    const Vector2 min = -size_ * PivotOffset(pivot_);
    return {min, min + size_};
}

DrawOrder UxWidget::drawOrder() const {
    const Handle<UxPanel> above = panel();
    DrawOrder order = above ? above->drawOrder() : DrawOrder();
    order.widgetDepth = depth_;
    return order;
}

bool UxWidget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() < kLeastAlpha) return false;
    const std::optional<Clip> clip = panel() ? panel()->worldClip() : std::nullopt;
    return !clip || !clip->area.Intersection(UxMath::Enclose(localRect(), node()->localToWorld())).isEmpty();
}

Vector2 UxWidget::Measure(Vector2 given) {
    return {given.x < 0 ? size_.x : given.x, given.y < 0 ? size_.y : given.y};
}

void UxWidget::MarkAsChanged() {
    needsFill_ = true;
    size_ = Measure(given_);
    // The ratio is width over height: 200 wide at ratio 2 becomes 100 high. Only this case
    // divides, hence the test for a ratio above 0.
    if (keepAspectRatio_ == AspectRatioSource::BasedOnWidth && aspectRatio_ > 0)
        size_.y = size_.x / aspectRatio_;
    if (keepAspectRatio_ == AspectRatioSource::BasedOnHeight) size_.x = size_.y * aspectRatio_;
    // announced_ takes the new rectangle before the handlers run, so one that marks the widget
    // again without altering it does not set off another round.
    if (std::exchange(announced_, localRect()) != localRect()) onChange.Raise();
}

void UxWidget::Describe(Fields& fields) {
    UxRect::Describe(fields);
    fields.Add("size", given_);
    fields.Add("width", given_.x);
    fields.Add("height", given_.y);
    fields.Add("pivot", pivot_);
    fields.Add("depth", depth_);
    fields.Add("color", color_);
    fields.Add("alpha", color_.a);
    fields.Add("keepAspectRatio", keepAspectRatio_);
    fields.Add("aspectRatio", aspectRatio_);
}

void UxWidget::OnFieldsChanged() {
    // Fields are written without Change, so the size must be measured here.
    MarkAsChanged();
    UxRect::OnFieldsChanged();
}

void UxWidget::Draw(std::vector<DrawItem>& items) {
    const float shownAlpha = finalAlpha();
    // Leaving before the exchange keeps needsFill_ set, so a widget that changed while faded out
    // is rebuilt once it shows again.
    if (shownAlpha < kLeastAlpha) return;
    if (std::exchange(needsFill_, false) || IsFillStale()) OnFill();

    const Handle<UxPanel> above = panel();
    Submit({.tint = color_.WithAlpha(shownAlpha),
            .order = drawOrder(),
            .clip = above ? above->worldClip() : std::nullopt},
           items);
}
