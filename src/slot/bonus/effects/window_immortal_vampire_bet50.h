#pragma once

#include "ui/window_base.h"

// Over the vampire machine's turning reels, before a win of thirty bets or more lands.
class WINDOW_ImmortalVampireBet50 final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override {
        WINDOWBase::Init(key, parent, sortingLayerName);
        ResolutionSetting();
    }
};
