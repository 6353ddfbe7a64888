/*
 * Works out how far the content may move, and keeps its position and the scroll bars in agreement.
 * StepRange measures content and view afresh and gives the allowed steps relative to where the
 * content is now; the other methods clamp or interpolate within it. Direct moves go through
 * MoveRelative, which shifts the list and then refreshes the bars. Bars also drive the view,
 * through OnBarChanged and SetDragAmount, so a flag keeps the two directions from calling each
 * other in a loop.
 */
#include "platform/widgets/ux_scroll_view.h"

#include "platform/core/scope_exit.h"
#include "platform/scene/fields.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_slider.h"

REGISTER_COMPONENT(UxScrollView);

namespace {

constexpr float kTolerance = 0.01f;

// Where a drag amount, which counts from the top left, lies in a range of steps.
Vector2 StepFor(const Rect& range, Vector2 amount) {
    // The axes run opposite ways: the largest x step lines up the left edges, the smallest y step
    // the top edges. With a y range of 0 to 200, an amount of 0.25 moves the content up by 50.
    return {Lerp(range.max.x, range.min.x, amount.x), Lerp(range.min.y, range.max.y, amount.y)};
}

void ShowOn(Handle<UxProgressBar> bar, float passed, float range, float viewLength) {
    // Where the content overflows, the range is content length minus view length, so a view of 100
    // with a range of 300 gives a bar of 0.25. Content that fits has a range of 0 and a full bar.
    if (const auto scrollBar = bar.As<UxScrollBar>())
        scrollBar->set_barSize(viewLength / (viewLength + range));
    // Without a range to scroll the bar keeps its value, which also avoids dividing by zero.
    if (bar && range > kTolerance) bar->set_value(passed / range);
}

}  // namespace

Handle<UxPanel> UxScrollView::panel() const {
    return node()->GetComponent<UxPanel>();
}

Rect UxScrollView::bounds() const {
    const Rect measured = UxMath::CalculateRelativeWidgetBounds(node());
    return extendBounds ? extendBounds(measured) : measured;
}

Vector2 UxScrollView::ConstrainOffset(Vector2 step) const {
    const Rect range = StepRange();
    const Vector2 allowed{std::clamp(step.x, range.min.x, range.max.x),
                          std::clamp(step.y, range.min.y, range.max.y)};
    // Zero while the step stays in range; with an x range of -200 to 0, a step of 30 gives -30.
    // Tiny remainders become exactly zero, because callers compare the result with Vector2().
    const Vector2 offset = AlongAxes(allowed - step);
    return offset.length() > kTolerance ? offset : Vector2();
}

void UxScrollView::MoveRelative(Vector2 step) {
    if (step == Vector2()) return;
    ScrollList(*node(), step);
    UpdateScrollbars();
}

void UxScrollView::ResetPosition() {
    const Vector2 anchor = PivotOffset(contentPivot);
    // The pivot counts y from the bottom and a drag amount from the top, hence the flip.
    SetDragAmount({anchor.x, 1 - anchor.y});
}

void UxScrollView::SetDragAmount(Vector2 amount) {
    StopMoving();
    MoveRelative(AlongAxes(StepFor(StepRange(), amount)));
}

bool UxScrollView::RestrictWithinBounds(bool isInstant) {
    const Vector2 offset = ConstrainOffset();
    if (offset == Vector2()) return false;
    if (isInstant || dragEffect != DragEffect::MomentumAndSpring) {
        // The spring has to stop first, or it would go on pulling towards its old target.
        DisableSpring();
        MoveRelative(offset);
    } else if (!isMoving_ || !isActiveAndEnabled()) {
        // Content that the player has set moving comes back by itself.
        SpringPanel::Begin(node(), ScrolledPosition(*node(), offset));
    }
    // Also true when the content is still out and only comes back over the next frames.
    return true;
}

void UxScrollView::DisableSpring() {
    if (const auto spring = node()->GetComponent<SpringPanel>()) spring->set_enabled(false);
}

void UxScrollView::StopMoving() {
    DisableSpring();
    // isMoving_ stays set, so the next late frames can still raise onStoppedMoving.
    currentMomentum = wheelLeft_ = {};
}

void UxScrollView::set_horizontalScrollBar(Handle<UxProgressBar> bar) {
    Connect(horizontalBar_, bar);
}

void UxScrollView::set_verticalScrollBar(Handle<UxProgressBar> bar) {
    Connect(verticalBar_, bar);
}

void UxScrollView::UpdateScrollbars() {
    // Setting a bar's value can raise onChange, and the flag makes OnBarChanged ignore that. It is
    // tested last, so a view without bars never sets it.
    if ((!horizontalBar_ && !verticalBar_) || std::exchange(isUpdatingBars_, true)) return;
    const ScopeExit done([this] { isUpdatingBars_ = false; });
    const Rect range = StepRange();
    ShowOn(horizontalBar_, range.max.x, range.width(), View().width());
    ShowOn(verticalBar_, -range.min.y, range.height(), View().height());
}

void UxScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("movement", movement);
    fields.Add("dragEffect", dragEffect);
    fields.Add("contentPivot", contentPivot);
    fields.Add("padding", padding);
    fields.Add("restrictWithinPanel", restrictWithinPanel);
    fields.Add("disableDragIfFits", disableDragIfFits);
    fields.Add("momentumAmount", momentumAmount);
    fields.Add("horizontalScrollBar", horizontalBar_);
    fields.Add("verticalScrollBar", verticalBar_);
}

void UxScrollView::OnStarted() {
    // Bars that came from fields are not subscribed to yet; passing them through the setter does
    // that.
    set_horizontalScrollBar(horizontalBar_);
    set_verticalScrollBar(verticalBar_);
    UpdateScrollbars();
}

Rect UxScrollView::View() const {
    const Handle<UxPanel> clipper = panel();
    const Vector2 margin =
        clipper->clipping == UxPanel::Clipping::Soft ? padding + clipper->clipSoftness : padding;
    const Rect whole = clipper->localRect();
    return {whole.min + margin, whole.max - margin};
}

Rect UxScrollView::StepRange() const {
    const Rect content = bounds();
    if (content.size() == Vector2()) return {};

    const Rect view = View();
    // The least step lines up the upper edges, the most the lower ones. A view of 0 to 100 over
    // content of 0 to 300 allows x steps from -200 to 0.
    Rect range{view.max - content.max, view.min - content.min};
    for (float Vector2::* axis : {&Vector2::x, &Vector2::y}) {
        float& least = range.min.*axis;
        float& most = range.max.*axis;
        if (least <= most) continue;
        // The content fits. If it cannot be dragged either, it may stay wherever it is wholly in view.
        const bool mayStay = disableDragIfFits && most <= kTolerance && least >= -kTolerance;
        // Both limits collapse into one resting step. Content of 0 to 60 in a view of 0 to 100 has
        // least 40 and most 0, so a centred pivot gives 20.
        least = most = mayStay ? 0 : Lerp(most, least, PivotOffset(contentPivot).*axis);
    }
    return range;
}

Vector2 UxScrollView::AlongAxes(Vector2 step) const {
    return {canMoveHorizontally() ? step.x : 0, canMoveVertically() ? step.y : 0};
}

void UxScrollView::Connect(Handle<UxProgressBar>& slot, Handle<UxProgressBar> bar) {
    // Unsubscribing first means that connecting the same bar again does not leave two handlers.
    if (slot) slot->onChange.RemoveAllOf(this);
    slot = bar;
    if (bar) bar->onChange.Add(this, &UxScrollView::OnBarChanged);
}

void UxScrollView::OnBarChanged() {
    if (isUpdatingBars_) return;
    SetDragAmount({horizontalBar_ ? horizontalBar_->value() : 0, verticalBar_ ? verticalBar_->value() : 0});
}
