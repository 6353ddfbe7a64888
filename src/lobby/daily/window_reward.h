#pragma once

#include "ui/window_base.h"

// The day's mileage: it shows the player's comps, and has the server turn them into chips.
class WINDOW_Reward final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

private:
    void OnButtonDown_Collect();
    Routine StartChangeMileageToChip();

    bool isCollecting_ = false;
};
