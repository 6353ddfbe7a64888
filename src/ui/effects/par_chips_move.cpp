/*
 * Aims the eight child tweens from start to end, keeps them hidden for a frame and then sets them
 * off. Nothing here notices the arrival: whoever starts the flight must see that RemoveEffect is
 * called.
 */
#include "ui/effects/par_chips_move.h"

#include "framework/jobs/job.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tweens.h"

void Par_ChipsMove::SetEffect(Handle<Node> start, Handle<Node> end, bool bRemove) {
    isRunning_ = true;
    destroysOnRemove_ = bRemove;
    for (int number = 1; number <= PARTICLECOUNT; ++number) {
        // The names run from Par_Chips_01 to Par_Chips_08; the fixed zero suits one digit.
        const auto tween = node()->Get<UxTweenTransform>(Format("Par_Chips_0{0}", number));
        tween->node()->SetActive(false);
        UxTweenTransform::Begin(tween->node(), tween->duration, end);
        tween->from = start;
        tween->eventReceiver = node();
        // Or its trail would begin wherever the node last was.
        tween->ResetToBeginning();
        Job::Make(SetOff(tween));
    }
}

Routine Par_ChipsMove::SetOff(Handle<UxTweenTransform> tween) {
    co_yield NextFrame;
    tween->PlayForward();
    tween->node()->SetActive(true);
}

void Par_ChipsMove::RemoveEffect() {
    isRunning_ = false;
    node()->SetActive(false);
    if (destroysOnRemove_) node()->Destroy();
}
