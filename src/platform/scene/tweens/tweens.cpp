/*
 * Builds ready-made tweens on top of Tween::Start. Each function passes a closure that runs once
 * the delay is over, and this returns a second one that writes the blended value at every step.
 * The closures capture by value, since they run after the function has returned.
 */
#include "platform/scene/tweens/tweens.h"

#include <cmath>

#include "platform/scene/animation/node_property.h"

namespace Tweens {
namespace {

// Getter and setter come as member pointers, so that the world, local and scale tweens share one
// body.
Tween OfTransform(Handle<Node> node, Vector3 (Node::*get)() const, void (Node::*set)(Vector3), Vector3 to,
                  float seconds) {
    return Tween::Start(&*node, seconds, [=] {
        return [=, from = ((*node).*get)()](float t) { ((*node).*set)(LerpUnclamped(from, to, t)); };
    });
}

}  // namespace

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween::Start(owner, seconds, [=] { return [=](float t) { set(LerpUnclamped(from, to, t)); }; });
}

Tween Move(Handle<Node> node, Vector3 worldPosition, float seconds) {
    return OfTransform(node, &Node::position, &Node::set_position, worldPosition, seconds);
}

Tween LocalMove(Handle<Node> node, Vector3 to, float seconds) {
    return OfTransform(node, &Node::localPosition, &Node::set_localPosition, to, seconds);
}

Tween Scale(Handle<Node> node, Vector3 to, float seconds) {
    return OfTransform(node, &Node::localScale, &Node::set_localScale, to, seconds);
}

Tween Alpha(Handle<Node> node, float to, float seconds) {
    // The property is looked up at the call, but its start value is read only after the delay.
    const NodeProperty alpha = NodeProperty().Require(node, "alpha");
    return Tween::Start(&*node, seconds, [=] {
        return [=, from = alpha.number()](float t) { alpha.set_number(Lerp(from, to, t)); };
    });
}

Tween Color(Handle<Node> node, ::Color to, float seconds) {
    const NodeProperty color = NodeProperty().Require(node, "color");
    return Tween::Start(&*node, seconds, [=] {
        return [=, from = color.color()](float t) { color.set_color(Lerp(from, to, t)); };
    });
}

Tween Jump(Handle<Node> node, Vector3 worldPosition, float height, int count, float seconds) {
    return Tween::Start(&*node, seconds, [=] {
        return [=, from = node->position()](float t) {
            // The place within the present arc, from 0 to 1. With two arcs, t = 0.25 gives 0.5 and
            // a lift of 4 * height * 0.25, the full height; t = 1 gives 0, so the node lands.
            const float arc = std::fmod(Clamp01(t) * static_cast<float>(count), 1.f);
            node->set_position(LerpUnclamped(from, worldPosition, t) +
                               Vector3{0, 4 * height * arc * (1 - arc)});
        };
    });
}

}  // namespace Tweens
