/*
 * Brings a chosen child to the middle of a scroll view with a spring, at the start, after a drag
 * or on request. The ways of choosing end in CenterOn, which records the child, stops the momentum
 * and starts the spring. For a paged list NoteDragStart stores where the children stand, and
 * SettleAfterDrag later picks the next page from those steps. The measuring methods use view_
 * unchecked, so FindScrollView must have succeeded before them.
 */
#include "platform/widgets/ux_center_on_child.h"

#include "platform/scene/fields.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(UxCenterOnChild);

namespace {

// A flick counts for less than it would carry a free list, so that it does not skip pages.
constexpr float kFlickShare = 0.4f;

// The active child with the least cost; one without a cost is out of the question.
template <class Cost>
Handle<Node> Cheapest(const Node& parent, Cost costOf) {
    Handle<Node> best;
    float bestCost = 0;
    for (const Handle<Node>& child : parent.children()) {
        const std::optional<float> cost = child->activeSelf() ? costOf(*child) : std::nullopt;
        // bestCost means nothing until best is set. On a tie the earlier child stays.
        if (!cost || (best && *cost >= bestCost)) continue;
        best = child;
        bestCost = *cost;
    }
    return best;
}

}  // namespace

void UxCenterOnChild::CenterOn(Handle<Node> child) {
    if (!child || !FindScrollView()) return;
    Vector2 step = StepToCenter(*child);
    if (view_->restrictWithinPanel) step += view_->ConstrainOffset(step);

    centered_ = child;
    // Nearest counts the momentum in, so it is cleared once the choice is made; left in place, it
    // would weigh on the next choice too.
    view_->currentMomentum = {};
    const Handle<Node> list = view_->node();
    SpringPanel::Begin(list, ScrolledPosition(*list, step), springStrength)->onFinished = {
        this, [this] { onFinished.Raise(); }};
    // Raised last, so that a handler already finds the new child in centeredObject().
    onCenter.Raise(child);
}

void UxCenterOnChild::Recenter() {
    if (FindScrollView()) CenterOn(Nearest());
}

void UxCenterOnChild::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("springStrength", springStrength);
    fields.Add("nextPageThreshold", nextPageThreshold);
}

void UxCenterOnChild::OnStarted() {
    Recenter();
}

void UxCenterOnChild::NoteDragStart() {
    if (nextPageThreshold <= 0 || !FindScrollView()) return;
    const Handle<Node> present = centered_ && centered_->activeSelf() ? centered_ : Nearest();
    stepsAtDragStart_ = StepsToCenter();
    presentStepAtDragStart_ = present ? StepToCenter(*present) : Vector2();
}

void UxCenterOnChild::SettleAfterDrag(Vector2 drag) {
    const Handle<Node> nearest = Nearest();
    // Taken out before the early return, so that no later drag works from old positions.
    const auto startSteps = std::exchange(stepsAtDragStart_, {});
    const bool isPresent = nearest == centered_;
    // With a threshold of 50, a drag of 30 that leaves the present child nearest springs back to
    // it. A drag of 80, or one that leaves another child nearest, turns a page.
    if (nextPageThreshold <= 0 || (isPresent && drag.length() <= nextPageThreshold)) return CenterOn(nearest);
    // A paged list turns one page a swipe, however hard the flick or long the drag: to the child that stood
    // next to the present one, that way, as the drag began.
    const Handle<Node> next = PageAhead(startSteps, presentStepAtDragStart_, drag);
    if (next && next->activeSelf()) return CenterOn(next);
    TurnPage(drag);
}

void UxCenterOnChild::TurnPage(Vector2 direction) {
    const Handle<Node> present = centered_ && centered_->activeSelf() ? centered_ : Nearest();
    if (!present) return;
    const Handle<Node> next = PageAhead(StepsToCenter(), StepToCenter(*present), direction);
    CenterOn(next ? next : present);
}

Handle<Node> UxCenterOnChild::PageAhead(const std::vector<std::pair<Handle<Node>, Vector2>>& steps,
                                        Vector2 present, Vector2 direction) {
    Handle<Node> best;
    float bestFurther = 0;
    for (const auto& [child, step] : steps) {
        // The sum of the products is positive for children that lie ahead. With pages at steps 0,
        // -300 and -600, the first present and a drag of -80, they score 0, 24000 and 48000: the
        // second page wins.
        const Vector2 along = (step - present) * direction;
        const float further = along.x + along.y;
        if (further > 0 && (!best || further < bestFurther)) {
            best = child;
            bestFurther = further;
        }
    }
    return best;
}

std::vector<std::pair<Handle<Node>, Vector2>> UxCenterOnChild::StepsToCenter() const {
    std::vector<std::pair<Handle<Node>, Vector2>> steps;
    for (const Handle<Node>& child : node()->children()) {
        if (child->activeSelf()) steps.emplace_back(child, StepToCenter(*child));
    }
    return steps;
}

Handle<Node> UxCenterOnChild::Nearest() const {
    // With a momentum of 1000 and a glide of 0.5 seconds this is 200, so a child 300 away (100
    // left) beats one already in the middle (200 off).
    const Vector2 carried = view_->currentMomentum * (view_->GlideSeconds() * kFlickShare);
    return Cheapest(
        *node(), [&](const Node& child) { return std::optional((StepToCenter(child) - carried).length()); });
}

Vector2 UxCenterOnChild::StepToCenter(const Node& child) const {
    // The child's position is in this node's space and the panel's centre in the view's, so the
    // position is converted before the two are compared.
    const Vector3 place =
        UxMath::RelativeTransform(node(), view_->node()).TransformPoint(child.localPosition());
    return view_->AlongAxes(view_->panel()->localRect().center() - place.xy());
}

bool UxCenterOnChild::FindScrollView() {
    if (!view_) view_ = node()->GetComponentInParent<UxScrollView>();
    // Makes this component the one that the view knows for centering; the last to call takes the
    // place.
    if (view_) view_->centering_ = this;
    return static_cast<bool>(view_);
}
