/*
 * Replays the Animator's first state through an event at its end.
 */
#include "framework/components/animator_helper.h"

#include "platform/scene/animation/animator.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(AnimatorHelper);

void AnimatorHelper::OnAnimationComplete() {
    // With a `loopOrder` of 3, the first end replays from 0 and the second from `replayFrom_`.
    node()->GetComponent<Animator>()->Play(state_, ++currentLoopOrder_ >= loopOrder_ ? replayFrom_ : 0);
}

void AnimatorHelper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("loopOrder", loopOrder_);
    fields.Add("startFrame", startFrame_);
    fields.Add("frameRate", frameRate_);
    fields.Method("OnAnimationComplete", this, &AnimatorHelper::OnAnimationComplete);
}

void AnimatorHelper::OnCreated() {
    const auto animator = node()->GetComponent<Animator>();
    state_ = animator->stateName();
    const float frameCount = frameRate_ * animator->stateLength();
    // Start frame 15 in a two-second state at 30 frames gives 15 / 60 = 0.25.
    replayFrom_ = frameCount > 0 ? startFrame_ / frameCount : 0;
    animator->AddEvent(state_, 1, "OnAnimationComplete");
}
