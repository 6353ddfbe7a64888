#pragma once

#include "ui/window_base.h"

// Holds a bonus game's blueprint. The back key leaves it open.
class WINDOW_Slot_BonusGame : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override {
        WINDOWBase::Init(key, parent, sortingLayerName);
        isClose = false;
    }
};
