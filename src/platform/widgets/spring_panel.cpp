/*
 * Moves a list's node and shifts its panel's clip offset by the opposite amount, so the content
 * slides beneath a view that stays put. Begin sets up and enables a spring, OnAnimate moves it
 * each frame until it arrives, and ScrollList does the same move in one step.
 */
#include "platform/widgets/spring_panel.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_panel.h"

namespace {

// The gap shrinks by a factor of e in 1 / (strength + this) seconds, so that a weak spring does not crawl.
constexpr float kLeastRate = 5;
constexpr float kSpringPanelCloseEnough = 0.5f;

void MoveList(Node& list, Vector3 position) {
    // The clip offset is in the list's own axes and units, so the move is turned back by the
    // rotation and divided by the scale. At a scale of 2, moving 20 to the right takes 10 off the
    // offset.
    const Vector3 moved = list.localRotation().inverse() * (position - list.localPosition());
    const Vector3 scale = list.localScale();
    list.set_localPosition(position);
    const auto panel = list.GetComponent<UxPanel>();
    if (panel && scale.x != 0 && scale.y != 0)
        panel->set_clipOffset(panel->clipOffset() - Vector2{moved.x / scale.x, moved.y / scale.y});
}

}  // namespace

Handle<SpringPanel> SpringPanel::Begin(Handle<Node> list, Vector3 target, float strength) {
    const auto spring = list->GetOrAddComponent<SpringPanel>();
    spring->target = target;
    spring->strength = strength;
    // A spring is reused, so the callback of an interrupted move must not fire for this one.
    spring->onFinished = nullptr;
    spring->set_enabled(true);
    return spring;
}

void SpringPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("target", target);
    fields.Add("strength", strength);
}

void SpringPanel::OnAnimate() {
    // Exponential decay gives the same path at any frame rate: with strength 8, a tenth of a
    // second keeps exp(-1.3), about 27% of the gap.
    const float kept = std::exp(-(strength + kLeastRate) * Clock::realDeltaTime());
    const Vector3 gap = (node()->localPosition() - target) * kept;
    const bool hasArrived = gap.length() < kSpringPanelCloseEnough;
    MoveList(*node(), hasArrived ? target : target + gap);
    if (!hasArrived) return;
    // Disabled and emptied before the call, so that the callback may begin another move on this
    // same spring.
    set_enabled(false);
    std::exchange(onFinished, nullptr)();
}

void ScrollList(Node& list, Vector2 step) {
    MoveList(list, ScrolledPosition(list, step));
}

Vector3 ScrolledPosition(const Node& list, Vector2 step) {
    return list.localPosition() + list.localRotation() * Vector3::From(step * list.localScale().xy());
}
