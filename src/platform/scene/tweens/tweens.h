#pragma once

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/tween.h"

// Movements started from code. Each begins at the value that its target has when the delay is over, and takes
// its first step in this frame's animation phase, so one of zero length completes there.
//
//     co_yield Tweens::LocalMove(card, {0, 120}, 0.4f).SetEase(Ease::OutBack).WaitForCompletion();
namespace Tweens {

// `owner` is the tween's target, and so the owner of `set`.
Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Handle<Node> node, Vector3 worldPosition, float seconds);
Tween LocalMove(Handle<Node> node, Vector3 to, float seconds);
Tween Scale(Handle<Node> node, Vector3 to, float seconds);

// Of the node's widget, panel or renderer.
Tween Alpha(Handle<Node> node, float to, float seconds);
Tween Color(Handle<Node> node, ::Color to, float seconds);

// Moves in `count` arcs that rise `height` world units above the straight way.
Tween Jump(Handle<Node> node, Vector3 worldPosition, float height, int count, float seconds);

inline TweenSequence Sequence(const Object* owner) {
    return TweenSequence(owner);
}

inline void Kill(const Handle<Node>& node, bool complete = false) {
    Kill(node.get(), complete);
}

}  // namespace Tweens
