#pragma once

#include "platform/scene/node.h"

class UxTweenTransform;

// One flight of eight chips or gems, each a child with a transform tween of its own duration.
class Par_ChipsMove : public Component {
public:
    static constexpr int PARTICLECOUNT = 8;

    // With `bRemove`, RemoveEffect destroys the node rather than only hiding it.
    void SetEffect(Handle<Node> start, Handle<Node> end, bool bRemove = false);
    void RemoveEffect();
    bool IsPlaying() const { return isRunning_; }

private:
    Routine SetOff(Handle<UxTweenTransform> tween);

    bool isRunning_ = false;
    bool destroysOnRemove_ = false;
};
