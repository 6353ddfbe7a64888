#pragma once

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/vector.h"

class Animator;
class Node;
class ParticleSystem;
class UxTweenAlpha;
class UxTweenPosition;
class UxTweenScale;
class UxWidget;

namespace Utils {

// Whether the current state has played 99 % or more.
bool IsEndAnimation(Handle<Animator> animator);

void StopAllParticles(Handle<Node> node);
// Resizes the effect, with the systems and lights below it, but not its node.
void SetParticleScale(Handle<ParticleSystem> particles, float scale);

// In place of a duration: 0.15 seconds.
inline constexpr float kDefaultTweenTime = -1;

// These set a tween up and leave it disabled, for the caller to play. A showing tween overshoots and then
// calls `onShown`; a hiding one runs evenly and calls `onHidden`. The handlers of earlier set-ups stay.
void SetScaleTween(bool show, Handle<UxTweenScale> tween, Handle<Node> eventReceiver, Vector3 from,
                   Vector3 to, Action<> onShown = nullptr, Action<> onHidden = nullptr,
                   float duration = kDefaultTweenTime);
void SetPositionTween(bool show, Handle<UxTweenPosition> tween, Handle<Node> eventReceiver, Vector3 from,
                      Vector3 to, Action<> onShown = nullptr, Action<> onHidden = nullptr,
                      float duration = kDefaultTweenTime);
void SetAlphaTween(bool show, Handle<UxTweenAlpha> tween, Handle<Node> eventReceiver, float from, float to,
                   Action<> onShown = nullptr, Action<> onHidden = nullptr,
                   float duration = kDefaultTweenTime);

// Shows the node and replays whichever of the two tweens it has.
void RestartTweenAlphaScale(Handle<Node> node);

// Fades a widget, or every active one in a subtree, in place of any fade that it is in.
void TweenAlpha(Handle<UxWidget> widget, float to, float delay, float duration);
void TweenAlpha(Handle<Node> root, float to, float delay, float duration);

}  // namespace Utils
