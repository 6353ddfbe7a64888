#pragma once

#include "ui/top_bar_base.h"

// A top bar that has only its counters, and counts what it is asked to do.
class PlainTopBar : public TopBarBase {
public:
    static Handle<PlainTopBar> Open();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void TurnOnGemEffect() override { ++gemGlows; }
    void CheckDailyGem() override { ++gemChecks; }
    void OnExit() override { ++exits; }
    void OnCancleExit() override { ++cancelledExits; }

    int gemGlows = 0;
    int gemChecks = 0;
    int exits = 0;
    int cancelledExits = 0;
};
