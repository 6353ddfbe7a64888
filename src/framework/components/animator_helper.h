#pragma once

#include <string>

#include "platform/scene/component.h"

// Makes the node's Animator play its first state again whenever that ends, from a later frame: an entrance
// that is followed by a loop. With a `loopOrder` above 2, that many less two replays are whole ones first.
//
// Fields: loopOrder, startFrame, frameRate.
class AnimatorHelper : public Component {
public:
    void OnAnimationComplete();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { currentLoopOrder_ = 1; }

private:
    int loopOrder_ = 1;
    int startFrame_ = 0;
    // States are timed in seconds; this is what `startFrame` counts in.
    float frameRate_ = 30;

    std::string state_;
    float replayFrom_ = 0;
    int currentLoopOrder_ = 1;
};
