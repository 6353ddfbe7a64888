#pragma once

#include <vector>

#include "platform/scene/node.h"

// Keeps one duration and delay, where these are above 0, on the chosen kinds of tween of some nodes.
class TweenSettingHelper : public Component {
public:
    void OnActivated() override { obj.clear(); }
    void OnFrame() override;
    void Describe(Fields& fields) override;

    bool isTweenPosition = false;
    bool isTweenAlpha = false;
    bool isTweenScale = false;
    float fDuration = 0;
    float fDelay = 0;
    std::vector<Handle<Node>> obj;  // emptied whenever the component is enabled
};
