/*
 * Fills two lists, online friends and matched users, and sends an invitation to the player picked
 * from either. They load in sequence: opening starts GetFriendList, and at its end
 * Matching_Refresh starts GetMatchingList, which also runs again when the settings window closes.
 * Friends land in the static _InviteList, matched users in DB::Account().matchingUsers. Taps from
 * both kinds of row end in Invite, which sends the request and passes the nickname to
 * invitecallback.
 */
#include "social/matching/window_cinvite.h"

#include "flow/info/game_info_control.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/game/rooms.h"
#include "net/lobby/matching.h"
#include "platform/widgets/ux_label.h"
#include "social/matching/couple_friends.h"
#include "social/matching/scroll_couple_rows.h"
#include "social/matching/window_matching_setting.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr std::string_view kPack = "ui/windows/window_mettingroom";
constexpr int kCinviteRows = 5;

// The scroll and its scroll view are switched together, so that they agree on whether the list
// moves. A count equal to kRowsWithoutDrag leaves both off.
void AllowDrag(const Handle<UI::Scroll>& scroll, int count) {
    const bool drags = count > CoupleFriends::kRowsWithoutDrag;
    scroll->set_enabled(drags);
    scroll->scrollView()->set_enabled(drags);
}

}  // namespace

std::vector<Ref<FRIEND_INFO>>& WINDOW_CInvite::_InviteList() {
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

// Hands out a reference to one shared callback, so it can be assigned without a window at hand and
// stays set when the window closes.
Action<std::string>& WINDOW_CInvite::invitecallback() {
    static Action<std::string> callback;
    return callback;
}

Handle<WINDOW_CInvite> WINDOW_CInvite::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_CInvite>(kPack, "WINDOW_CInvite",
                                                                   WINDOW_KEY::ingameinvite);
}

void WINDOW_CInvite::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // MatchingSetting opens this window by its key, so it is registered before a button can ask
    // for it.
    Window_MettingSetting = WINDOW_MatchingSetting::Regist();
    const Handle<Node> bg = node()->Get("Bg");
    Friend_Scroll = UI::Scroll::AttachBase<Scroll_IngameInviteFriend>(
        bg->Get("Friends/Scroll View"), {.rowCount = kCinviteRows, .listParent = this, .itemName = "Player"});
    Matching_Scroll = UI::Scroll::AttachBase<Scroll_IngameInviteMatch>(
        bg->Get("OtherPlayers/Scroll View"),
        {.rowCount = kCinviteRows, .listParent = this, .itemName = "Player"});
    // Both handlers are static to their row classes, so Init has to point them at this window.
    // They differ in what they pass: a FRIEND_INFO here, a USER_PROFILE_LIST_INFO below.
    Scroll_IngameInviteFriend::OnClickInvite() = {this, &WINDOW_CInvite::OnClickFriendInvite};
    Scroll_IngameInviteMatch::OnClickInvite() = {this, &WINDOW_CInvite::OnClickCoupleInvite};
    UI::Button::Attach(bg->Get("Friends/BtnInvite"), {this, &WINDOW_CInvite::FBInviteFriend});
    UI::Button::Attach(bg->Get("OtherPlayers/BtnSettings"), {this, &WINDOW_CInvite::MatchingSetting});
    _Friend_Count = bg->Get<UxLabel>("Friends/Label");
    Friend_Empty_Tex = bg->Get<UxLabel>("Friends/Friend_Empty");
    Matching_Empty_Tex = bg->Get<UxLabel>("OtherPlayers/Match_Empty");
    Friend_Empty_Tex->set_text(GetTableText(Localize::COUPLE_SLOT_INVITE_NO_FRIEND));
    Matching_Empty_Tex->set_text(GetTableText(Localize::COUPLE_SLOT_MATCHING_NO_PLAYER));
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_CInvite::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_CInvite::OnEscape});
}

void WINDOW_CInvite::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRoutine(GetFriendList());
}

void WINDOW_CInvite::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_CInvite::OnEscape() {
    GUIController::instance()->CloseWindow(key());
}

Routine WINDOW_CInvite::GetFriendList() {
    Friend_Scroll->node()->SetActive(false);
    Friend_Empty_Tex->node()->SetActive(false);
    _Friend_Count->set_text(CoupleFriends::CountText(0, 0));
    // Emptied before the wait, so that nothing reads the previous friends while the request is
    // under way.
    _InviteList().clear();
    co_yield GameInfoControl::instance()->GetFriendListInfo();

    CoupleFriends::Invitable friends = CoupleFriends::Collect();
    // Taken before the move on the next line, since the moved vector can no longer be counted.
    const int online = static_cast<int>(friends.online.size());
    _InviteList() = std::move(friends.online);
    Friend_Scroll->node()->SetActive(online > 0);
    Friend_Scroll->Reset();
    _Friend_Count->set_text(CoupleFriends::CountText(online, friends.all));
    Friend_Empty_Tex->node()->SetActive(online == 0);
    AllowDrag(Friend_Scroll, online);
    // Started only after the friend request is over, because GetMatchingList filters its users by
    // myfriendInfo.
    Matching_Refresh();
}

void WINDOW_CInvite::Matching_Refresh() {
    // Ends a load that still waits for its reply, so that two of them cannot both fill
    // matchingUsers, for instance when the settings close soon after the window opened.
    matching_.Stop();
    matching_ = StartRoutine(GetMatchingList());
}

Routine WINDOW_CInvite::GetMatchingList() {
    Matching_Scroll->node()->SetActive(false);
    Matching_Empty_Tex->node()->SetActive(false);
    const auto reply = New<CLLSGetSlotMatchingUserListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetSlotMatchingUserListReq>(), reply);

    auto& matched = DB::Account().matchingUsers;
    // Cleared before the reply is checked, so an unanswered request leaves no old users behind. In
    // that case the list and the empty message both stay hidden.
    matched.Clear();
    if (!reply->answered()) co_return;
    // Only friends are offered.
    for (const USER_PROFILE_LIST_INFO& user : reply->m_UserList) {
        // If the server sends users 5, 8 and 9 and only 8 is in myfriendInfo, just 8 is kept. A
        // new object is stored, independent of the reply.
        if (DB::Account().myfriendInfo.ContainsKey(user.m_usn))
            matched.Add(New<USER_PROFILE_LIST_INFO>(user));
    }
    Matching_Scroll->node()->SetActive(matched.count() > 0);
    Matching_Scroll->Reset();
    Matching_Empty_Tex->node()->SetActive(matched.count() == 0);
    AllowDrag(Matching_Scroll, matched.count());
}

void WINDOW_CInvite::MatchingSetting() {
    const Handle<WINDOWBase> settings = GUIController::instance()->OpenWindow(WINDOW_KEY::mettingsetting);
    // The settings decide whom the player wants to meet, so closing them reloads the matched
    // users; the friend list is not fetched again.
    if (settings) settings->RegisterCloseCallback({this, &WINDOW_CInvite::Matching_Refresh});
}

void WINDOW_CInvite::FBInviteFriend() {
    GameInfoControl::FBInviteFriend();
}

void WINDOW_CInvite::OnClickFriendInvite(Ref<FRIEND_INFO> friendInfo) {
    Invite(friendInfo->m_usn, friendInfo->m_szNickName);
}

void WINDOW_CInvite::OnClickCoupleInvite(Ref<USER_PROFILE_LIST_INFO> user) {
    Invite(user->m_usn, user->m_szNickName);
}

void WINDOW_CInvite::Invite(int64_t usn, const std::string& nickname) {
    // The request takes a list of ids, and each tap sends a list of exactly one.
    GameServer::instance()->Send(New<CLGSUserInviteReq>(std::vector<int64_t>{usn}));
    // Told as soon as the request is sent, without waiting for the invited player's answer.
    invitecallback()(nickname);
}
