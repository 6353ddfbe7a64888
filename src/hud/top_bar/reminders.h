#pragma once

#include "framework/jobs/job.h"
#include "platform/scene/node.h"

enum class Localize : int32_t;

// What the top bar points out as time passes: the store's free bonus, today's gem, the comps that wait for
// tomorrow, and what is left of an experience boost. The mascot speaks of the first and the third.
class Reminders final : public Component {
public:
    static bool IsTouchBeginning();
    // Has the device remind the player of their comps, some hours after the next daily bonus.
    static void MakeLocalPushMsg();

    void OnCreated() override;
    void OnFrame() override { CheckExp(); }
    void OnBarOpened();
    void OnBarClosed();

    void CheckDailyGem();
    // The watch for the free bonus. It is off while the gem has the badge, and while the mascot speaks.
    void RegisterBuyNewIconTimer();
    void StopBuyNewIconTimer();
    void CloseBuyNalia();

private:
    void BuyNewIconTimer();
    void UpdateBuyBtn(bool isShow);
    void AnnounceFreeBonus();
    void checkReserveReward();
    bool IsNoticeShown() const;
    bool IsCompBubbleShown() const;

    void ShowMiniNalia(Localize text, Vector2 place, float width, bool hasTail);
    Routine WatchMiniNalia();
    void NaliaCloseImmediately();

    void CheckExp();

    Handle<Node> badge_;
    Handle<Node> nalia_;
    Handle<Node> boost_;
    Ref<Job> naliaJob_;
    int shownBoostSeconds_ = 0;
    bool isReserveRewardCheckDue_ = false;
};
