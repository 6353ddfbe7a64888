// The friends window's requests that change a relation: accepting, deleting, cancelling and declining,
// asking for a star friend, and gifts. The server decides; the replies are applied to the model.
#include <algorithm>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/friends.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/buddies.h"
#include "net/lobby/friends.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"
#include "social/friends/window_friends.h"

using Utils::GetTableText;
using enum FRIEND_STATUS;

namespace {

// Both numbers must match the positions of BtnSent and BtnReceived in the window's tab array, as
// they are compared with _curTabIdx.
constexpr int kFriendsRequestsSentTab = 2;
constexpr int kFriendsRequestsReceivedTab = 3;

AccountSection& Account() {
    return DB::Account();
}

// Asked before a record is looked up, since a usn from the server or from a list may have no
// record in the model.
bool IsKnown(int64_t usn) {
    return Account().myfriendInfo.ContainsKey(usn);
}

// Creates the list when the status has none, so the result can be dereferenced and changed
// directly. It is the model's own list, not a copy.
Ref<std::vector<int64_t>> RequestListOf(FRIEND_STATUS status) {
    auto& lists = Account().myfriendStatusInfo;
    if (!lists.ContainsKey(status) || !lists[status]) lists.SetAt(status, New<std::vector<int64_t>>());
    return lists[status];
}

// Does nothing when the usn is not in the list, so callers need not check first.
void Unlist(FRIEND_STATUS status, int64_t usn) {
    std::erase(*RequestListOf(status), usn);
}

// Appends only when the usn is missing, which keeps a reply that names a player twice from giving
// two rows.
void List(FRIEND_STATUS status, int64_t usn) {
    if (std::ranges::count(*RequestListOf(status), usn) == 0) RequestListOf(status)->push_back(usn);
}

// The name that goes into the gift mail: the Facebook name for a Facebook login, the nickname for
// any other.
std::string SenderName() {
    return DB::Login().platformType.value() == LoginSection::kFacebook ? FacebookHelper::instance().userName()
                                                                       : Account().nickname.value();
}

// Picks the text for refusals that the player can understand. The zero value means "no text", and
// the caller then fetches the list again instead of showing a message.
Localize FailureText(CLLSAcceptFriendAck::ResultType result) {
    using enum CLLSAcceptFriendAck::ResultType;
    switch (result) {
        case RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_FRIEND: return Localize::FRIEND_FULL_7;
        case RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_BEST_FRIEND: return Localize::FRIEND_FULL_8;
        case RET_ACCEPT_FRIEND_ACK_ERR_MAX_STAR_FRIEND: return Localize::FRIEND_FULL_6;
        case RET_ACCEPT_FRIEND_ACK_ERR_MAX_FRIEND: return Localize::FRIEND_FULL_3;
        default: return Localize{};
    }
}

Localize FailureText(CLLSApplyFriendAck::ResultType result) {
    using enum CLLSApplyFriendAck::ResultType;
    switch (result) {
        case RET_APPLY_FRIEND_ACK_ERR_STAR_FRIEND_MAX_COUNT_OVER: return Localize::FRIEND_FULL_1;
        case RET_APPLY_FRIEND_ACK_ERR_FRIEND_MAX_COUNT_OVER: return Localize::FRIEND_FULL_2;
        case RET_APPLY_FRIEND_ACK_ERR_MY_STAR_FRIEND_MAX_COUNT_OVER: return Localize::FRIEND_FULL_4;
        case RET_APPLY_FRIEND_ACK_ERR_MY_FRIEND_MAX_COUNT_OVER: return Localize::FRIEND_FULL_5;
        default: return Localize{};
    }
}

}  // namespace

void WINDOW_FRIENDS::Refused(std::string_view text) {
    MainScene::instance()->ShowMessageBox(text, GetTableText(Localize::BUTTON_OK));
}

// Started as a Job and not with StartRoutine, whose routines end with the window. The other
// relation changes below start the same way.
void WINDOW_FRIENDS::AcceptFriend(int64_t usn, bool all) {
    Job::Make(SendAcceptFriend(usn, all));
}

// Only star-friend requests take a star-friend slot, and all of them may fill the slots exactly.
void WINDOW_FRIENDS::OnButtonDown_AcceptAll() {
    const auto isStarRequest = [](int64_t usn) {
        return IsKnown(usn) && FRIEND_STATUS{Account().myfriendInfo[usn]->m_byStatus} == RECEIVED_STARFRIEND;
    };
    const int starRequests = static_cast<int>(std::ranges::count_if(receivedfriendList(), isStarRequest));
    // With 18 of 20 slots taken, 2 star requests give 20 and go ahead, while 3 give 21 and are
    // refused before anything is sent.
    if (Utils::GetMyStarFriendCount() + starRequests > Utils::GetMaxStarFriendCount())
        return Refused(GetTableText(Localize::STAR_FRIEND_ADD_MAX_COUNT_OVER_ERR));
    AcceptFriend(0, true);
}

// Asks for confirmation only when an existing friend would be lost; requests are cancelled or
// declined at once. The "all" buttons pass usn 0, which has no record and so goes straight to
// DeleteSend. The social mark is tested before the status, so a social friend gets the social
// question whatever the status is.
void WINDOW_FRIENDS::DeleteFriend(int64_t usn, bool all) {
    if (!IsKnown(usn)) return DeleteSend(usn, all);
    const FRIEND_INFO& info = *Account().myfriendInfo[usn];
    std::string question;
    if (info.m_bySocialFriend == 1) {
        question = GetTableText(Localize::FRIEND_UI_DELETE_SOCIAL_FRIEND);
    } else if (FRIEND_STATUS{info.m_byStatus} == FRIEND) {
        question =
            Format(GetTableText(Localize::FRIEND_UI_DELETE_ALL_FRIEND), UxText::Escape(info.m_szNickName));
    } else if (FRIEND_STATUS{info.m_byStatus} == STARFRIEND) {
        question =
            Format(GetTableText(Localize::FRIEND_UI_DELETE_STAR_FRIEND), UxText::Escape(info.m_szNickName));
    } else {
        return DeleteSend(usn, all);
    }
    // Only the OK button carries an action. It captures the usn and not the record, as the model
    // may change while the question is open.
    MainScene::instance()->ShowMessageBox(question, GetTableText(Localize::BUTTON_NO), nullptr,
                                          GetTableText(Localize::BUTTON_OK),
                                          {this, [this, usn, all] { DeleteSend(usn, all); }});
}

void WINDOW_FRIENDS::DeleteSend(int64_t usn, bool all) {
    Job::Make(SendDeleteFriend(usn, all));
}

void WINDOW_FRIENDS::ConnectStarFriend(int64_t usn, bool) {
    Job::Make(SendStarFriendConnect(usn));
}

void WINDOW_FRIENDS::StarFriendGift(int64_t usn, bool isSocial, bool all) {
    Job::Make(SendStarFriendGift(usn, isSocial, all));
}

// Sends one usn, or the whole received list for "all", and moves the accepted players in the
// model. Which list of the reply a player stands in does not matter: the status in the model
// decides what they become.
Routine WINDOW_FRIENDS::SendAcceptFriend(int64_t usn, bool all) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    std::vector<int64_t> asked{usn};
    if (all)
        asked = _curTabIdx == kFriendsRequestsReceivedTab ? receivedfriendList() : std::vector<int64_t>();
    const auto reply = New<CLLSAcceptFriendAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSAcceptFriendReq>(asked), reply);

    using enum CLLSAcceptFriendAck::ResultType;
    // No reply is no acceptance: the list is fetched again, as after any other failure.
    if (!reply->answered()) {
        ReloadFriends();
    } else if (reply->m_Result == SUCCESS) {
        std::vector<int64_t> accepted = reply->m_i64StarFriendList;
        std::ranges::copy(reply->m_i64FriendList, std::back_inserter(accepted));
        for (const int64_t each : accepted) {
            Tab(0)->Get("IcoNew")->SetActive(true);
            if (!IsKnown(each)) continue;
            FRIEND_INFO& info = *Account().myfriendInfo[each];
            const auto status = FRIEND_STATUS{info.m_byStatus};
            if (status == NONE) continue;
            // The old status is the key of the list to leave, so this comes before the record
            // changes. Example: a player with RECEIVED_STARFRIEND leaves that list, gets the
            // status STARFRIEND and is appended to the STARFRIEND list.
            Unlist(status, each);
            if (status == RECEIVED_STARFRIEND) info.m_byStatus = static_cast<uint8_t>(STARFRIEND);
            if (status == RECEIVED_FRIEND) info.m_byStatus = static_cast<uint8_t>(FRIEND);
            if (status == RECEIVED_STARFRIEND || status == RECEIVED_FRIEND)
                List(FRIEND_STATUS{info.m_byStatus}, each);
        }
        ShowCurrentTab(true);
        GameInfoControl::UpdateFriendAchievement();
    } else if (const auto text = FailureText(reply->m_Result); text != ::Localize{}) {
        // The condition above writes ::Localize because inside this class plain Localize finds the
        // member function.
        Refused(GetTableText(text));
    } else {
        ReloadFriends();
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

Routine WINDOW_FRIENDS::SendDeleteFriend(int64_t usn, bool all) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    std::vector<int64_t> asked{usn};
    // Cancel all and decline all differ only here: the sent tab gives the sent list, any other tab
    // the received one.
    if (all) asked = _curTabIdx == kFriendsRequestsSentTab ? sentfriendList() : receivedfriendList();
    const auto reply = New<CLLSDeleteFriendAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSDeleteFriendReq>(asked), reply);

    // Without a confirmed success the model is left untouched and the list is fetched again.
    if (!reply->answered() || reply->m_Result != CLLSDeleteFriendAck::ResultType::SUCCESS) {
        ReloadFriends();
        co_return MainScene::instance()->SetActiveLoadingCircle(false);
    }
    std::vector<int64_t> changed = reply->m_i64FriendList;
    std::ranges::copy(reply->m_i64DeleteList, std::back_inserter(changed));
    bool isRemoved = false;
    // What happens depends on the status before the reply. A plain friend or plain request loses
    // the record; a star friend or star request drops to FRIEND and keeps it. The reply's two
    // lists are joined, so a star friend named in both is handled twice: first it becomes FRIEND,
    // then it is removed.
    for (const int64_t each : changed) {
        if (!IsKnown(each)) continue;
        const Ref<FRIEND_INFO> info = Account().myfriendInfo[each];
        const auto status = FRIEND_STATUS{info->m_byStatus};
        if (status != NONE) Unlist(status, each);
        if (info->m_bySocialFriend == 1) Unlist(SOCIAL_FRIEND, each);
        if (status == SENT_FRIEND || status == RECEIVED_FRIEND || status == FRIEND) {
            Account().myfriendInfo.Remove(each);
            isRemoved = true;
        } else if (status == SENT_STARFRIEND || status == RECEIVED_STARFRIEND || status == STARFRIEND) {
            info->m_byStatus = static_cast<uint8_t>(FRIEND);
            List(FRIEND, each);
        } else if (info->m_bySocialFriend == 1) {
            Account().myfriendInfo.Remove(each);
            isRemoved = true;
        }
    }
    // The list jumps to the top on the request tabs or when a record has gone. A star friend who
    // merely became a friend leaves the scroll position alone.
    ShowCurrentTab(_curTabIdx == kFriendsRequestsSentTab || _curTabIdx == kFriendsRequestsReceivedTab ||
                   isRemoved);
    GameInfoControl::UpdateFriendAchievement();
    MainScene::instance()->SetActiveLoadingCircle(false);
}

Routine WINDOW_FRIENDS::SendStarFriendConnect(int64_t usn) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto request =
        IsKnown(usn) ? Utils::ApplyFriendRequest(*Account().myfriendInfo[usn]) : New<CLLSApplyFriendReq>();
    const auto reply = New<CLLSApplyFriendAck>();
    co_yield LobbyServerUtil::Send_Routine(request, reply);

    using enum CLLSApplyFriendAck::ResultType;
    if (reply->answered() && reply->m_Result == SUCCESS) {
        // Unlisting has to precede listing: if the reply's status were FRIEND, the reverse order
        // would erase the entry just added. The new list and the new record both come from the
        // reply, so the server decides whether the player is now a star friend or only asked.
        Unlist(FRIEND, usn);
        Unlist(RECEIVED_STARFRIEND, usn);
        const auto status = FRIEND_STATUS{reply->m_FriendInfo.m_byStatus};
        if (status != NONE) List(status, usn);
        Account().myfriendInfo.SetAt(usn, New<FRIEND_INFO>(reply->m_FriendInfo));
        ShowCurrentTab(false);
        GameInfoControl::UpdateFriendAchievement();
    } else if (const auto text = reply->answered() ? FailureText(reply->m_Result) : ::Localize{};
               text != ::Localize{}) {
        // Reached only with an answer, as a missing reply is given the zero text above and goes to
        // the reload.
        Refused(GetTableText(text));
    } else {
        ReloadFriends();
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

// Sends one gift, or with "all" a gift to everyone the server picks, which is why the usn is then
// 0. The reply names who received one, and only their times are changed.
Routine WINDOW_FRIENDS::SendStarFriendGift(int64_t usn, bool isSocial, bool all) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    Debug::Log("send current time : " + ToText(UTCTimer::instance().serverTime()));
    const auto reply = New<CLLSStarFriendGiftAck>();
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSStarFriendGiftReq>(isSocial, all, all ? 0 : usn,
                                   Format(GetTableText(Localize::GIFT_STAR_FRIEND_MAIL_TEXT), SenderName())),
        reply);

    if (!reply->answered() || reply->m_Result != CLLSStarFriendGiftAck::ResultType::SUCCESS) {
        ReloadFriends();
        co_return MainScene::instance()->SetActiveLoadingCircle(false);
    }
    Debug::Log("result time : " + ToText(reply->m_DayInitTime));
    std::string lastName;
    // The record's social mark, not isSocial, chooses which time is written. For the others it is
    // m_nDayInitTime, the one UpdateSendGiftButton compares with the current time. The last name
    // found is kept for the message about a single gift.
    for (const FRIEND_GIFT_INFO& sent : reply->m_iDayInitFriendList) {
        if (!IsKnown(sent.usn)) continue;
        FRIEND_INFO& info = *Account().myfriendInfo[sent.usn];
        (info.m_bySocialFriend == 1 ? info.m_nSocialGiftTime : info.m_nDayInitTime) = reply->m_DayInitTime;
        lastName = UxText::Escape(info.m_szNickName);
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Social gifts redraw at once without a message; for the others the redraw waits until the
    // message is confirmed. Both keep the scroll position.
    if (isSocial) co_return ShowCurrentTab(false);
    const std::string text = all ? GetTableText(Localize::GIFT_ALL_STAR_FRIEND_RESULT_POPUP)
                                 : Format(GetTableText(Localize::GIFT_STAR_FRIEND_RESULT_POPUP), lastName);
    MainScene::instance()->ShowMessageBox(text, GetTableText(Localize::BUTTON_OK),
                                          {this, [this] { ShowCurrentTab(false); }});
}
