#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/define/notice_enums.h"
#include "net/lobby/fwd.h"
#include "platform/core/big_integer.h"
#include "platform/scene/node.h"

class WINDOW_TopBar;

// The notices that drop from the top bar, one at a time. Those that wait are keys in
// DB::Game().topbarPopMessage, each a TOPMENUKEY plus a number; what they say is kept here under the same
// key.
class NoticeQueue final : public Component {
public:
    static void GoDirectTournamentPlay();

    void OnCreated() override;
    void OnFrame() override { CheckTournamentAlarm(); }
    void OnBarOpened();
    void Unsubscribe();

    void ShowAchievementsReward(int key);
    // It is never queued, and covers whatever is shown.
    void ShowTournamentResult();
    void AllclearPopList();
    // The notice that is shown goes, to come again in full once its place is no longer covered.
    void PutBack();
    bool IsShown() const { return panel_->activeSelf(); }

    // Claims the daily mission at the head. No button needs it while the servers pay with the notice.
    void OnClick_Claim();

private:
    struct Notice {
        TOPMENUKEY kind{};
        std::string text{};
        Ref<CLLSUserInviteBr> invitation{};
        int64_t friendUsn = 0;
        int questNo = 0;
    };

    Handle<WINDOW_TopBar> bar() const;

    // Gives its key.
    int Enqueue(Notice notice);
    void ShowIfIdle(int key);
    void ShowHead();
    // None for an entry that has nothing to show.
    std::optional<Notice> NoticeOf(int key) const;
    void ShowPopupMessage(Notice notice);
    bool IsPlaceCovered() const;
    bool IsUnderAWindow() const;
    Routine ShowOnceUncovered();
    void Present();
    Routine PutBackOnceCovered();
    // When its time is up.
    void GoByItself();
    void HideAndNextPopMessage();
    void GameUnLockClose();
    void FadeOut();

    void Subscribe();
    void OnFriend_Invite(int gameNo, const std::string& name, int64_t usn);
    void OnInGameFriendInvite(Ref<CLLSUserInviteBr> message);
    void OnCLLSFriendLoginStateUpdateNt(const Ref<CLLSFriendLoginStateUpdateNt>& message);
    void OnCLLSDailyQuestAlarmNt(const Ref<CLLSDailyQuestAlarmNt>& message);
    void OnCLLSClanMissionAlarmBr(const Ref<CLLSGuildMissionAlarmBr>& message);
    void OncllsSocialFriendInviteEventRewardNt(const Ref<CLLSSocialFriendInviteEventRewardNt>& message);
    void CheckTournamentAlarm();
    void Pay(const BigInteger& chips, float labelDrop = 0);

    void OnClick_PopOK();
    void OnClick_PopCancel();
    void OnClick_Invite();
    void AcceptInvitation(Ref<CLLSUserInviteBr> invitation);
    void AcceptOnceOutOfRoom(Action<> accept, Action<> refuse);
    void GoDirectGamePlay();
    Routine CompleteQuest(int questNo);

    Handle<Node> panel_;
    std::map<int, Notice> details_;  // until the queue runs empty
    Notice shown_;                   // or the last one that was
    bool isPopupShow_ = false;
    bool isHeadShown_ = false;          // only then does the next step remove it
    int announcedStart_ = 0;            // of the last tournament that had its alarm
    std::optional<double> lastWentAt_;  // real time at which the last notice went by itself
};
