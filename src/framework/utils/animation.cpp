/*
 * Sets up and plays tweens and particle effects on scene nodes. The three set-up functions choose
 * the handler by direction and leave the rest to Prepare, while the TweenAlpha functions start a
 * fade of their own that needs no tween component. The set-up functions and IsEndAnimation need a
 * live handle; the others return early on a null one.
 */
#include "framework/utils/animation.h"

#include "platform/render/light.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/node.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/tween.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_widget.h"

namespace {

constexpr float kDefaultTweenSeconds = 0.15f;

template <class T, class Value>
void Prepare(bool show, Handle<T> tween, Handle<Node> eventReceiver, Value from, Value to,
             Action<> onFinished, float duration) {
    tween->from = from;
    tween->to = to;
    // The showing curve stands at 1.1 after 80 % of the time and ends at 1, so a scale from 0 to 2
    // passes 2.2 before it settles.
    tween->curve = show ? Curve::Through({{0, 0}, {0.8f, 1.1f}, {1, 1}}) : Curve();
    // Only hiding sets the ease; a showing tween keeps the one it had, even from an earlier hide.
    if (!show) tween->ease = Ease::Linear;
    tween->onFinished.Add(std::move(onFinished));
    // An exact comparison works because the marker is passed through unchanged. Any other value, 0
    // included, is used as given.
    tween->duration = duration == Utils::kDefaultTweenTime ? kDefaultTweenSeconds : duration;
    tween->eventReceiver = eventReceiver;
    tween->set_enabled(false);
}

void Scale(ParticleSystem& system, float scale) {
    system.startSize = system.startSize * scale;
    system.gravity *= scale;
    // When the highest start speed is 0.01 or less, negative ones included, the speed stays as it
    // is.
    if (system.startSpeed.max > 0.01f) system.startSpeed = system.startSpeed * scale;
}

}  // namespace

namespace Utils {

bool IsEndAnimation(Handle<Animator> animator) {
    return animator->normalizedTime() >= 0.99f;
}

void StopAllParticles(Handle<Node> node) {
    if (!node) return;
    for (const auto& system : node->GetComponentsInChildren<ParticleSystem>()) system->Stop();
}

void SetParticleScale(Handle<ParticleSystem> particles, float scale) {
    if (!particles) return;
    // The factor applies to the current values, so calling this twice with 2 makes the effect four
    // times as large. Inactive nodes are not visited and keep their size.
    const Handle<Node> root = particles->node();
    root->Visit(Search::Active, [&](Node& node) {
        const auto system = node.GetComponent<ParticleSystem>();
        if (system) Scale(*system, scale);
        // The root's position places the whole effect and must not move. Below it, offsets scale
        // along with the sizes so that the parts keep their arrangement; a node with neither a
        // system nor a light stays put.
        if (&node != root.get() && (system || node.GetComponent<Light>())) {
            node.set_localPosition(node.localPosition() * scale);
        }
    });
}

void SetScaleTween(bool show, Handle<UxTweenScale> tween, Handle<Node> eventReceiver, Vector3 from,
                   Vector3 to, Action<> onShown, Action<> onHidden, float duration) {
    Prepare(show, tween, eventReceiver, from, to, show ? onShown : onHidden, duration);
}

void SetPositionTween(bool show, Handle<UxTweenPosition> tween, Handle<Node> eventReceiver, Vector3 from,
                      Vector3 to, Action<> onShown, Action<> onHidden, float duration) {
    Prepare(show, tween, eventReceiver, from, to, show ? onShown : onHidden, duration);
}

void SetAlphaTween(bool show, Handle<UxTweenAlpha> tween, Handle<Node> eventReceiver, float from, float to,
                   Action<> onShown, Action<> onHidden, float duration) {
    Prepare(show, tween, eventReceiver, from, to, show ? onShown : onHidden, duration);
}

void RestartTweenAlphaScale(Handle<Node> node) {
    if (!node) return;
    node->SetActive(true);
    if (const auto alpha = node->GetComponent<UxTweenAlpha>()) alpha->Replay();
    if (const auto scale = node->GetComponent<UxTweenScale>()) scale->Replay();
}

void TweenAlpha(Handle<UxWidget> widget, float to, float delay, float duration) {
    if (!widget) return;
    // The widget is the key for both Kill and Start, which is how a new fade finds the earlier
    // one. Without this, two fades would set the same alpha.
    Tweens::Kill(widget.get());
    // The starting alpha is read when this function is called, not when it is made. A fade from 1
    // to 0 sets 0.75 at a progress of 0.25.
    const auto begin = [widget, to]() -> Tween::Apply {
        return [widget, to, from = widget->alpha()](float progress) {
            widget->set_alpha(Lerp(from, to, progress));
        };
    };
    Tween::Start(widget.get(), duration, begin).SetDelay(delay);
}

void TweenAlpha(Handle<Node> root, float to, float delay, float duration) {
    if (!root) return;
    for (const auto& widget : root->GetComponentsInChildren<UxWidget>())
        TweenAlpha(widget, to, delay, duration);
}

}  // namespace Utils
