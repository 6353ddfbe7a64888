#pragma once

#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "ui/window_base_gem.h"

template <class Ask, class Reply>
class UnansweredAsks;
struct CLLSGetUserAchievementsRewardAck;
struct CLLSGetUserDailyQuestRewardAck;

class QuestItem;
class Scroll_Achievements;
class UxLabel;
namespace UI {
class Scroll;
}

// The daily quests and the mission book, a tab each, where their rewards are claimed. A claim is a job, so
// what the server has paid is credited even if the window is closed from outside.
class WINDOW_Quest final : public WINDOWBase_Gem {
public:
    NAMED_MEMBER_ENUM(TAB_TYPE, int32_t, MISSION, ACHIEVEMENT, END);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void CheckDailyGem() override;
    void OnFrame() override;

    // Where a daily quest's chips fly, and the label that counts them.
    void SetChipTrans(Handle<Node> chipTrans, Handle<UxLabel> chipLabel);
    void OnClickTab(TAB_TYPE type);

    // Whether a daily quest is being claimed.
    bool bProcess() const { return bProcess_; }

    // The daily claims, by quest number, from this window or the top bar's notice, whose replies the lobby
    // still owes.
    static UnansweredAsks<int, CLLSGetUserDailyQuestRewardAck>& UnansweredClaims();
    // A daily claim that the lobby answered after its wait gave up. A paid one's quest is claimed, in this
    // window too when it is open, so that it is offered no more; its chips are the caller's to credit.
    static void TakeLateClaim(const CLLSGetUserDailyQuestRewardAck& reply);
    // A daily quest that the lobby paid to another claim's wait is claimed, as a late answer claims it.
    static void MarkClaimed(int number);
    // A book claim that the lobby answered after its wait gave up. A paid one's star is taken, in this window
    // too when it is open, so that its line offers it no more; its chips and gems are the caller's to credit.
    static void TakeLateStarClaim(const CLLSGetUserAchievementsRewardAck& reply);

private:
    Handle<Node> TabNode(TAB_TYPE type) const;
    void InitTab(TAB_TYPE type, const std::string& title);
    void RefreshBadges();
    void Block_Active(bool isactive);

    void InitDaily();
    // Like OpenBook, it says whether there is something to claim.
    bool OpenDaily();
    void CloseDaily();
    void UpdateQuestResetTime();
    void OnQuestResetTime(int next);
    void OnButtonDown_Reward(int qindex);
    Routine CompleteQuest(int key);
    void ShowReceiveEvent(Handle<Node> trans_start, const BigInteger& rewardAmount);
    void EndDailyClaim();

    void InitBook();
    bool OpenBook();
    void ScrollBook();
    void TrytoRewardAchievement(Handle<Scroll_Achievements> row);
    Routine RequestRewardAchievements(Handle<Scroll_Achievements> row);
    Routine ReloadBook();
    // Records the star of the book's line of mission `index` as claimed, when the line still offers it, and
    // redraws the open window's row of it. Gives the row, when one shows it.
    static Handle<Scroll_Achievements> TakeStar(int index);

    TAB_TYPE currentTab_ = TAB_TYPE::END;
    bool isOpen_ = false;  // it has been opened before
    Handle<Node> block_;

    std::vector<Ref<QuestItem>> questItems_;
    std::vector<Vector3> rowPlaces_;  // where the blueprint puts the rows, from the top
    Handle<UxLabel> timeLabel_;
    Handle<Node> chipTrans_;
    Handle<UxLabel> chipLabel_;
    bool bProcess_ = false;

    Handle<UI::Scroll> scroll_;
    Handle<Scroll_Achievements> selectedMission_;  // the line that is being claimed
    float autoScroll_ = 0;                         // how far the book has yet to move by itself
    float delayTime_ = 0.3f;                       // the seconds until it does
};
