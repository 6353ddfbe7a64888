/*
 * Plays a tween by moving a factor between 0 and 1 and handing it, eased and put through the
 * curve, to the subclass's OnUpdate. OnAnimate spends the delay first and gives the rest of the
 * frame to Step, which advances the factor, wraps or turns it by style, and ends a single play.
 * Play and Replay start it by enabling the component, and Finish stops it by disabling it.
 */
#include "platform/scene/tweens/ux_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace {

// So that rounding never costs a tween an extra frame.
constexpr double kEndTolerance = 1e-5;

}  // namespace

void UxTween::Play(bool forward) {
    // A rewind leaves the factor at the start of the old direction, which is the end of the new
    // one. Without a second rewind, a single play turned round here would finish in its first
    // step.
    const bool turns = std::exchange(isForward_, forward) != forward;
    if (turns && isRewound_) ResetToBeginning();
    set_enabled(true);
}

void UxTween::ResetToBeginning() {
    factor_ = isForward_ ? 0 : 1;
    waited_ = 0;
    isRewound_ = true;
    Sample(factor(), false);
}

void UxTween::Replay() {
    isForward_ = true;
    ResetToBeginning();
    set_enabled(true);
}

void UxTween::set_factor(float factor) {
    factor_ = Clamp01(factor);
    isRewound_ = false;
}

void UxTween::Sample(float factor, bool isFinished) {
    OnUpdate(curve.Evaluate(Eased(ease, factor)), isFinished);
}

void UxTween::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("style", style);
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("ease", ease);
    fields.Add("curve", curve);
    fields.Add("onFinished", boundHandlers_);
    fields.Add("eventReceiver", eventReceiver);
    fields.Add("callWhenFinished", callWhenFinished);
    fields.Method("PlayForward", this, &UxTween::PlayForward);
    fields.Method("PlayReverse", this, &UxTween::PlayReverse);
    fields.Method("Replay", this, &UxTween::Replay);
}

void UxTween::OnFieldsChanged() {
    // The count marks how many handlers are already in the finish list, so a repeated call adds
    // only new ones.
    while (listedHandlerCount_ < boundHandlers_.size())
        onFinished.Add(boundHandlers_[listedHandlerCount_++].ToAction());
}

void UxTween::OnAnimate() {
    isRewound_ = false;
    const double seconds = Clock::deltaTime();
    // Takes from the frame only what the delay still needs: with 0.01 s left and a frame of 0.03
    // s, Step gets 0.02 s.
    const double waiting = std::clamp(delay - waited_, 0.0, seconds);
    waited_ += waiting;
    if (waited_ < delay - kEndTolerance) return;
    try {
        Step(seconds - waiting);
    } catch (...) {
        // It would fail again in every frame.
        set_enabled(false);
        throw;
    }
}

void UxTween::OnDeactivated() {
    waited_ = 0;
}

void UxTween::SettleIfInstant() {
    if (duration > 0) return;
    factor_ = 1;
    Sample(1, true);
    set_enabled(false);
}

void UxTween::BeginOnce(float seconds) {
    duration = seconds;
    style = Style::Once;
    eventReceiver = nullptr;
    callWhenFinished.clear();
    factor_ = waited_ = 0;
    isForward_ = true;
    set_enabled(true);
}

void UxTween::Step(double seconds) {
    // Measured in the direction of play, so that both directions end at 1.
    double progress = (isForward_ ? factor_ : 1 - factor_) + (duration > 0 ? seconds / duration : 1);
    const bool isFinished = style == Style::Once && progress >= 1 - kEndTolerance;
    if (isFinished) {
        progress = 1;
    } else if (progress > 1) {
        // Turns only after an odd number of lengths: 1.25 goes 0.25 into the way back, while 2.25
        // has been there and back and keeps its direction.
        if (style == Style::PingPong && std::fmod(progress, 2) >= 1) isForward_ = !isForward_;
        progress = std::fmod(progress, 1);
    }
    factor_ = isForward_ ? progress : 1 - progress;
    Sample(factor(), isFinished);
    if (isFinished) Finish();
}

void UxTween::Finish() {
    // Disabled before the handlers run, so that one of them can start the tween again.
    set_enabled(false);
    onFinished.RaiseGuarded("the end of a tween");
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->SendMessage(callWhenFinished, {}, node());
}
