#pragma once

#include <vector>

#include "hud/missions/achievement_manager.h"
#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

// A line of the mission book in the quest window.
class Scroll_Achievements final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    // Draws `achieveinfo`. With `rewardReset` it touches only the star that has just been earned.
    void UpdateItem(bool rewardReset, bool immediately);
    void RewardSuccess() { TurnOnStars(false, true); }

    Handle<Node> claimButton() const { return claim_; }

    Ref<AchievementManager::MissionInfo> achieveinfo;
    ActionList<Handle<Scroll_Achievements>> onEventReward;

private:
    struct AchieveStar {
        void SetActive(bool active) const;
        void AnimationOn(bool immediately) const;

        Handle<Node> star;
        Handle<Node> effect;
    };

    void OnClickClaim();
    void DrawStamp();
    void DrawProgress();
    void TurnOnStars(bool rewardReset, bool immediately);

    Handle<Node> claim_;
    std::vector<AchieveStar> stars_;
};
