#pragma once

#include <vector>

#include "net/records/friend_records.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

class UxLabel;
namespace UI {
class Button;
class Scroll;
}  // namespace UI

// Everyone who joined through the player's invitation link: when they joined and were last seen, their
// level, and a gift for each, or for all at once, as often as the server allows.
class WINDOW_SocialBuddyList final : public WINDOWBase {
public:
    class Scroll_SocialBuddy;

    static constexpr int MAX_SEND_GIFT_COUNT = 30;

    // In the server's order, stored by the opener; null until then. Gifts change it in place.
    static Ref<std::vector<SOCIAL_FRIEND_INVITE_INFO>>& m_socialFriendInviteList();
    static bool CanGetGift(const SOCIAL_FRIEND_INVITE_INFO& buddy);

    static Handle<WINDOW_SocialBuddyList> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void OnButtonDown_InviteFriend();
    void OnButtonDown_Close();
    void OnButtonDown_RewardDetail();
    void OnButtonDown_SendGiftAll();
    // Asks for the list itself and shows it, in an open window; the lobby asks for it instead.
    Routine OpenWindow_Routine();

private:
    void ShowList();
    Routine CheckSendAllGiftButton_Routine();
    Routine CheckInviteButton_Routine();
    Routine SendGiftAll_Routine();

    Handle<Node> m_objRewardDetail, m_objInvite, m_objClose, m_objSendGiftAll;
    Handle<UI::Scroll> m_scrollBuddyList;
    Handle<UxLabel> m_lblAcceptedTotalCount;
    Handle<UxLabel> m_lableEventPeriod;
};

// One buddy: number, name, dates, level, and the gift button, its wait, or the mark of the last gift.
class WINDOW_SocialBuddyList::Scroll_SocialBuddy final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;
    void OnActivated() override;

    void ChangeSendGiftButtonState();
    void OnButtonClick_SendGift();

private:
    Routine UpdateTimer_Routine();
    Routine SendGift_Routine();

    Handle<UxLabel> m_labelNumber, m_labelName, m_labelJoinDate, m_labelLoginDate, m_labelLevel,
        m_labelRemainTime;
    Handle<Node> m_objComplete, m_objSendGift, m_objRemainTime;
};
