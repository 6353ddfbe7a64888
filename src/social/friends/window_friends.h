#pragma once

#include <array>
#include <vector>

#include "platform/core/color.h"
#include "ui/window_base_gem.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;
struct FRIEND_INFO;
struct USER_PROFILE_INFO;

// The player's friends, in four tabs: game friends with the star friends first, social-network friends, sent
// requests and received requests. Each opening, and each change that the lobby server reports, reloads the
// whole list; the relation itself lives in the model, and the tabs' lists here are what the rows read.
class WINDOW_FRIENDS final : public WINDOWBase_Gem {
public:
    static Handle<WINDOW_FRIENDS> Regist();
    static constexpr int FRIEND_MAX = 150;
    static constexpr int SOCIAL_FRIEND_MAX = 50;
    static constexpr int TAB_MAX = 4;

    static inline int _curTabIdx = 0;
    static inline bool IS_DRINK_LIKE_BUTTON_DISABLE = false;
    static std::vector<Ref<FRIEND_INFO>>& gamefriendList();
    static std::vector<int64_t>& sentfriendList();
    static std::vector<int64_t>& receivedfriendList();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void CheckDailyGem() override;
    void OnFrame() override;

    void OnButtonDown_LeftTab(int tabIdx, bool isTabClick, bool isResetScroll);
    void UpdateFriendList();
    void UpdateSentList();
    void UpdateReceivedList();
    void UpdateFriendCountUI();
    void UpdateAddSlotButton();
    void UpdateSendGiftButton();
    void UpdateContribution();
    void UpdateSentRequestButton();
    void BubbleOpen(int index);

    // Changing a relation; each shows the loading circle until its reply has been applied.
    void AcceptFriend(int64_t usn, bool all);
    void OnButtonDown_AcceptAll();
    void DeleteFriend(int64_t usn, bool all);
    void DeleteSend(int64_t usn, bool all);
    void ConnectStarFriend(int64_t usn, bool all);
    void StarFriendGift(int64_t usn, bool isSocial, bool all);

    void OnClickPicture(int64_t usn, int index);
    void OpenOtherProfile(Ref<USER_PROFILE_INFO> info);
    void OnEvent_OtherProfileClose();

private:
    void Localize();
    void BindRowEvents(bool isBound);
    void OnButtonDown_Close();
    void OnButtonDown_AddSlot();
    void OnButtonDown_FBInviteFriend();
    // `isCovered`: the loading circle was shown for this reload, which hides it again at its end.
    void ReloadFriends(bool isCovered = false);
    void ShowCurrentTab(bool isResetScroll) { OnButtonDown_LeftTab(_curTabIdx, false, isResetScroll); }
    Handle<Node> Tab(int index) const;
    Handle<UI::Scroll> ScrollOfTab(int index) const;

    Routine SendGetFollowList(Ref<bool> isCovering);
    Routine SendAcceptFriend(int64_t usn, bool all);
    Routine SendDeleteFriend(int64_t usn, bool all);
    Routine SendStarFriendConnect(int64_t usn);
    Routine SendStarFriendGift(int64_t usn, bool isSocial, bool all);
    void Refused(std::string_view text);
    void AskProfile(int64_t usn);
    Routine AskProfileRoutine(int64_t usn);

    Handle<UxLabel> blank_;
    Handle<Node> bubbles_;
    Handle<Node> gameFriends_, socialFriends_, requests_;
    Handle<UI::Scroll> friendScroll_, socialScroll_, requestScroll_;
    Handle<Node> btnAdd_, btnGiftAll_;
    Handle<Node> cancelAll_, acceptAll_, declineAll_;
    // Whether the running reload still owes the hiding of the loading circle.
    Ref<bool> reloadCovering_;
};
