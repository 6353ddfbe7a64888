#pragma once

#include "framework/jobs/job.h"
#include "hud/missions/quest_manager.h"
#include "platform/core/action_list.h"

class Ux2DSprite;
class UxLabel;
namespace UI {
class Button;
}

// A daily quest's row in the quest window.
class QuestItem final : public Object {
public:
    explicit QuestItem(Handle<Node> row);
    // Apart from construction, as the button needs an owner that is already shared.
    void AttachButton();

    // Shows the quest of that number, or hides the row when today's list lacks it. `bCompleteAction` stamps
    // the check mark with its animation.
    void RefreshUI(int number, bool bCompleteAction);
    void SetDiableReceiveButton() { Job::StopAndMake(switching_, EnableCompleteUI(false)); }

    Handle<Node> row() const { return row_; }
    Handle<Node> claimButton() const { return claim_; }
    bool isReceiveEnable() const { return isReceiveEnable_; }

    // With the quest's number.
    ActionList<int> onClickReward;

private:
    void DrawProgress();
    void DrawCheckMark(bool bCompleteAction);
    Routine EnableCompleteUI(bool enable);

    Ref<QuestManager::QuestInfo> questInfo_;
    bool isReceiveEnable_ = false;
    Ref<Job> switching_;

    Handle<Node> row_;
    Handle<Node> claim_;
    Handle<UI::Button> button_;
    std::vector<Handle<Ux2DSprite>> checkMark_;
};
