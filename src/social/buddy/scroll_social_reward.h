#pragma once

#include <string>

#include "ui/lists/scroll_item.h"

class UxLabel;

// A social friend and the comps that his play earned the player, from WINDOW_Reward::friendList.
class Scroll_SocialReward final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    std::string _strObjectName;
    Handle<UxLabel> _ulName, _ulReward;
};
