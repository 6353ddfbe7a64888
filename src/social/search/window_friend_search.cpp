/*
 * Lists players who are logged in and opens the profile card of the one tapped. Opening the window
 * asks the server for page 0, and the reply refills DB::Lobby().lobbyActiveUser, from which the
 * Scroll_FriendSearch cells draw. A tap asks for that player's profile and listens for its
 * arrival, which opens WINDOW_OtherProfile. The listener must be removed on arrival, on refusal
 * and on closing, or a profile fetched elsewhere would open the card too.
 */
#include "social/search/window_friend_search.h"

#include <algorithm>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "lobby/components/lobby_active_user_info.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/friends.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "social/profile/window_other_profile.h"
#include "social/search/scroll_friend_search.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 5;

}  // namespace

void WINDOW_FriendSearch::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    LobbyServer::instance()->AddPacketEvent<CLLSGetLoginUserListAck>(
        this, &WINDOW_FriendSearch::GetLoginUserListAck);
    FriendScroll = UI::Scroll::AttachBase<Scroll_FriendSearch>(
        node()->Get("Bg/Scroll View"),
        {.rowCount = kRows, .columnCount = kColumns, .listParent = this, .itemName = "Player_"});
    // The event is static and outlives any one window. Clearing it first keeps an earlier
    // registration from handling the same tap as well.
    Scroll_FriendSearch::OnClickCell().Clear();
    Scroll_FriendSearch::OnClickCell().Add(this, &WINDOW_FriendSearch::OnClickUserCell);
    userUSNList.clear();
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_FriendSearch::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_FriendSearch::OnEscape}, {.addScaleAni = false});
    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText(Localize::SEARCH_FRIEND_TITLE));
}

void WINDOW_FriendSearch::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // One above the window's own depth, so the list is drawn in front of its background.
    FriendScroll->panel()->set_depth(depth + 1);
}

void WINDOW_FriendSearch::OpenWindow() {
    WINDOWBase::OpenWindow();
    User_Page = 0;
    // Has to be emptied before asking: players remembered from the last opening would be dropped
    // from the new reply as duplicates.
    userUSNList.clear();
    GetLoginUserListReq();
}

void WINDOW_FriendSearch::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The vector is emptied but kept, and may be null if no reply ever succeeded.
    if (const auto users = DB::Lobby().lobbyActiveUser.list()) users->clear();
    // A profile still on its way must not open a card once this window is closed.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_FriendSearch::OpenOtherProfile);
}

void WINDOW_FriendSearch::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_FriendSearch::GetLoginUserListReq() {
    LobbyServer::instance()->Send(New<CLLSGetLoginUserListReq>(User_Page));
    Debug::Log("---------------------------- GetLoginUserListReq _live_user_page :  " + ToText(User_Page));
}

void WINDOW_FriendSearch::GetLoginUserListAck(const Ref<CLLSGetLoginUserListAck>& packet) {
    // A failed reply leaves the current rows as they are.
    if (packet->m_Result != CLLSGetLoginUserListAck::ResultType::SUCCESS) return;
    auto& users = DB::Lobby().lobbyActiveUser;
    if (!users.list()) users.Set(New<std::vector<Ref<LobbyActiveUserInfo>>>(), false);
    // Each reply replaces the rows, whereas userUSNList keeps growing until the window is opened
    // again. A player listed by an earlier reply is therefore not listed twice.
    users.list()->clear();
    for (const USER_PROFILE_LIST_INFO& entry : packet->m_LoginUserList) {
        // Leaves out the user and anyone already seen. If the user is 7 and the reply holds 5, 7,
        // 5, only one row for 5 is added.
        if (entry.m_usn == DB::Account().usn.value() || std::ranges::count(userUSNList, entry.m_usn) > 0)
            continue;
        userUSNList.push_back(entry.m_usn);
        users.list()->push_back(New<LobbyActiveUserInfo>(entry));
    }
    FriendScroll->UpdateAllScrollItemsData(true);
}

void WINDOW_FriendSearch::OnClickUserCell(int64_t other_usn) {
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::LOBBY_LOGINED_USER);
    DB::Window().selectedUser.set_value(other_usn);
    // Added before the request starts, so the arriving profile finds the listener in place.
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_FriendSearch::OpenOtherProfile);
    StartRoutine(AskProfile());
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

Routine WINDOW_FriendSearch::AskProfile() {
    co_yield GameInfoControl::instance()->GetOtherProfileUserInfo(0);
    // A refusal sets no profile: the next profile that arrives is someone else's.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_FriendSearch::OpenOtherProfile);
}

void WINDOW_FriendSearch::OpenOtherProfile(Ref<USER_PROFILE_INFO>) {
    // Removed first, so one tap opens one card and later profile changes do not open it again.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_FriendSearch::OpenOtherProfile);
    WINDOW_OtherProfile::Show({this, &WINDOW_FriendSearch::OnOtherProfileClose});
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_FriendSearch::OnOtherProfileClose() {
    // The flag is set when a friend request was attempted on the card. Only then are the rows
    // redrawn, which works out their friend edges again.
    if (!WINDOW_Profile::s_Refresh_UI) return;
    WINDOW_Profile::s_Refresh_UI = false;
    FriendScroll->UpdateAllScrollItemsData(true);
}
