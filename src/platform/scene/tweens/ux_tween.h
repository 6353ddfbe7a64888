#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/ease.h"
#include "platform/scene/field_values.h"

// The base of the tweens that blueprints carry. One plays while it is enabled and its node is active, and
// disables itself when it has played once. Hiding the node pauses it.
class UxTween : public Component {
public:
    NAMED_MEMBER_ENUM(Style, uint8_t, Once, Loop, PingPong);

    Style style = Style::Once;
    float duration = 1;
    // Passes, with nothing written, whenever the tween starts or goes on playing.
    float delay = 0;
    // The factor goes through the ease and then through the curve.
    Ease ease = Ease::Linear;
    Curve curve;

    // At the end of a single play in either direction, when the tween is already disabled. The list begins
    // with the blueprint's handlers. After it, the receiver is sent the message, if both are set.
    ActionList<> onFinished;
    Handle<Node> eventReceiver;
    std::string callWhenFinished;

    // The node's tween T, added if need be, playing once from its start with no receiver. It keeps its delay,
    // ease, curve and finish list.
    template <std::derived_from<UxTween> T>
    static Handle<T> Begin(Handle<Node> node, float seconds) {
        const Handle<T> tween = node->GetOrAddComponent<T>();
        tween->BeginOnce(seconds);
        return tween;
    }

    // Goes on from the present factor or, right after ResetToBeginning, plays the whole way.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    bool isForward() const { return isForward_; }

    // Shows the start of the present direction. Neither enables nor disables.
    void ResetToBeginning();
    // Rewinds and plays forward.
    void Replay();

    // From 0 to 1. Setting it shows nothing until the next step.
    float factor() const { return static_cast<float>(factor_); }
    void set_factor(float factor);

    // Shows the tween at that factor without moving its own.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAnimate() override;
    void OnDeactivated() override;

protected:
    // `factor` has been eased, and may overshoot 0 and 1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // For a Begin helper, once from and to are set: a tween of no length shows its end and stops.
    void SettleIfInstant();

private:
    void BeginOnce(float seconds);
    void Step(double seconds);
    void Finish();

    std::vector<Handler> boundHandlers_;
    size_t listedHandlerCount_ = 0;
    double factor_ = 0;
    double waited_ = 0;
    bool isForward_ = true;
    bool isRewound_ = false;
};
