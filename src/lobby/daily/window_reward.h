#pragma once

#include <vector>

#include "ui/window_base.h"

struct FRIEND_INFO;

// The day's mileage: it shows the player's comps, and has the server turn them into chips.
class WINDOW_Reward final : public WINDOWBase {
public:
    // The social friends whose play earned the player comps; the social-reward rows read it.
    static std::vector<Ref<FRIEND_INFO>>& friendList();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

private:
    void OnButtonDown_Collect();
    Routine StartChangeMileageToChip();

    bool isCollecting_ = false;
};
