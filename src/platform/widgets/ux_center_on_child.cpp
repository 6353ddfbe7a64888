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
    view_->currentMomentum = {};
    const Handle<Node> list = view_->node();
    SpringPanel::Begin(list, ScrolledPosition(*list, step), springStrength)->onFinished = {
        this, [this] { onFinished.Raise(); }};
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

void UxCenterOnChild::SettleAfterDrag(Vector2 drag) {
    const Handle<Node> nearest = Nearest();
    if (nearest == centered_ && nextPageThreshold > 0 && drag.length() > nextPageThreshold) {
        TurnPage(drag);
    } else {
        CenterOn(nearest);
    }
}

void UxCenterOnChild::TurnPage(Vector2 direction) {
    const Handle<Node> present = centered_ && centered_->activeSelf() ? centered_ : Nearest();
    if (!present) return;
    const Vector2 presentStep = StepToCenter(*present);
    const Handle<Node> next = Cheapest(*node(), [&](const Node& child) {
        const Vector2 further = (StepToCenter(child) - presentStep) * direction;
        return further.x + further.y > 0 ? std::optional(further.x + further.y) : std::nullopt;
    });
    CenterOn(next ? next : present);
}

Handle<Node> UxCenterOnChild::Nearest() const {
    const Vector2 carried = view_->currentMomentum * (view_->GlideSeconds() * kFlickShare);
    return Cheapest(
        *node(), [&](const Node& child) { return std::optional((StepToCenter(child) - carried).length()); });
}

Vector2 UxCenterOnChild::StepToCenter(const Node& child) const {
    const Vector3 place =
        UxMath::RelativeTransform(node(), view_->node()).TransformPoint(child.localPosition());
    return view_->AlongAxes(view_->panel()->localRect().center() - place.xy());
}

bool UxCenterOnChild::FindScrollView() {
    if (!view_) view_ = node()->GetComponentInParent<UxScrollView>();
    if (view_) view_->centering_ = this;
    return static_cast<bool>(view_);
}
