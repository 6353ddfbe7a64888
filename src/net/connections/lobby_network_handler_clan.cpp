/*
 * Keeps the clan state and the clan windows in line with the lobby server's messages. Expulsions
 * and role changes go to the member list, and a change of the player's own role also to their own
 * record and the clan home. A new clan index is written into the stored login reply, and then
 * decides whether the player is moved from the search to the clan home or out of the clan windows.
 * Late replies to founding or joining a clan end on the same path as timely news of membership.
 * Most steps depend on which window is open, so each handler asks for it first or checks the
 * handle it gets.
 */
#include "chat/window_chat_window.h"
#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "clan/join/window_clan_join.h"
#include "clan/members/window_clan_member_info.h"
#include "clan/members/window_clan_member_list.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/lobby_network_handler.h"
#include "net/connections/server_connection.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "net/records/clan_codes.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kNoLongerMember = 2;
constexpr int kTooManyCommanders = 3;
// Not a result code like the two above: it is passed to the member list in place of a job, so
// sharing the value 3 with kTooManyCommanders means nothing.
constexpr int kExpelled = 3;
// A bit of `m_nGMAlarm`, tested with a mask: 1 and 3 contain it, 2 does not.
constexpr int kJoinedAlarm = 1;
constexpr uint8_t kJoinedAsMember = 1;  // a join's `m_byIsInvite`: a member now, not a request recorded
constexpr int kMissionCount = 3;

bool IsOpen(WINDOW_KEY key) {
    return static_cast<bool>(GUIController::instance()->GetWindow(key));
}

void Close(std::initializer_list<WINDOW_KEY> keys) {
    for (const WINDOW_KEY key : keys) GUIController::instance()->CloseWindow(key);
}

void ShowBox(std::string_view text, Action<> onOk = nullptr) {
    MainScene::instance()->ShowMessageBox(text, std::move(onOk));
}

// Puts the top bar one step above the highest window. If that one is at depth 40 and the step were
// 10, the bar would go to 50. Call it after opening a window, or the new window is not counted.
void BringTopBarToFront() {
    const auto gui = GUIController::instance();
    const auto topBar = gui->GetWindow(WINDOW_KEY::topbar);
    const auto highest = gui->GetFinalWindow();
    if (!topBar || !highest) return;
    const int depth = highest->currDepth() + GUIController::AddDepth;
    Debug::LogErrorFormat("topbar front - {0}", depth);
    topBar->SetDepth(depth);
}

void OpenClanHome() {
    WINDOW_Clan_Main::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_main);
    BringTopBarToFront();
}

// Empty while the list is not open, so callers test it before use.
Handle<WINDOW_Clan_MemberList> MemberList() {
    return GUIController::instance()->GetWindow<WINDOW_Clan_MemberList>(WINDOW_KEY::clan_member_list);
}

// A refusal answers what this client asked.
void EndWaiting() {
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (const auto info = WINDOW_Clan_MemberList::m_windowMemberInfo) info->ClearPending();
}

// Only kNoLongerMember changes anything: the user's info window closes and their row leaves the
// list. Another code is shown with its number, and the windows stay.
void ShowClanError(int code, int64_t usn) {
    EndWaiting();
    if (code != kNoLongerMember) return ShowBox(Format("Invalid Error : (Code : {0})", code));
    ShowBox(Utils::GetTableText("CLAN_MSG_NO_LONGER_MEMBER"));
    Close({WINDOW_KEY::clan_member_info});
    if (const auto list = MemberList()) list->ExpelMember(usn);
}

void OnCllCLLSGuildExpellAck(const Ref<CLLSGuildExpellAck>& ack) {
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (ack->m_Result != 0) return ShowClanError(ack->m_Result, ack->m_i64ExpellUsn);
    if (const auto list = MemberList()) list->RecieveUpdateJobPacket(ack->m_i64ExpellUsn, kExpelled);
}

std::string NewRoleText(eGUILD_JOB_TYPE role) {
    switch (role) {
        case eGUILD_JOB_TYPE::eGUILD_JOB_TYPE_LEADER:
            return Utils::GetTableText(Localize::GUILD_MEMBER_TAKEOVER_SUCCESS_1);
        case eGUILD_JOB_TYPE::eGUILD_JOB_TYPE_COMMANDER:
            return Utils::GetTableText(Localize::GUILD_MEMBER_PROMOTE_SUCCESS_1);
        case eGUILD_JOB_TYPE::eGUILD_JOB_TYPE_NORMAL:
            return Utils::GetTableText(Localize::GUILD_MEMBER_DISMISS_SUCCESS_1);
    }
    // Reached by a role the switch does not know, since the value comes from the server's byte
    // unchecked; the box then has no text.
    return {};
}

void TakeNewRole(eGUILD_JOB_TYPE role) {
    ShowBox(NewRoleText(role));
    // There is one leader: the last one becomes a plain member.
    if (role == eGUILD_JOB_TYPE::eGUILD_JOB_TYPE_LEADER) {
        // Looks for the leader on record and demotes the first one found. This works on the shared
        // member records, so the list shows it once it is refreshed.
        for (const auto& member : ClanCommon::m_ConstantClanMemeberInfoList) {
            if (member->m_byJob != static_cast<uint8_t>(role)) continue;
            member->m_byJob = static_cast<uint8_t>(eGUILD_JOB_TYPE::eGUILD_JOB_TYPE_NORMAL);
            break;
        }
    }
    // Set after the loop. Were it set before, and this record also in the member list, the loop
    // could take the player for the old leader and demote them.
    if (ClanCommon::m_MyMemberInfo) ClanCommon::m_MyMemberInfo->m_byJob = static_cast<uint8_t>(role);
    if (const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main))
        home->UpdateClanInfo();
    if (const auto list = MemberList()) list->RefreshMemberList();
}

void OnCLLSGuildJobUpdateBR(const Ref<CLLSGuildJobUpdateAck>& ack) {
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Tested before the general refusal, which would show this code as an invalid error.
    if (ack->m_Result == kTooManyCommanders) {
        EndWaiting();
        return ShowBox(Utils::GetTableText(Localize::GUILD_CO_MASTER_MAX));
    }
    if (ack->m_Result != 0) return ShowClanError(ack->m_Result, ack->m_i64JobUsn);
    if (!IsOpen(WINDOW_KEY::clan_member_list)) return;

    // The player's own change also affects their record and the clan home; for anyone else only
    // the row in the list is updated.
    if (ack->m_i64JobUsn == DB::Account().usn.value()) {
        TakeNewRole(eGUILD_JOB_TYPE{ack->m_byJob});
    } else if (const auto list = MemberList()) {
        list->RecieveUpdateJobPacket(ack->m_i64JobUsn, ack->m_byJob);
    }
}

void ForgetClanSettings() {
    // The mission keys, numbered 0 to 2, are blanked and not deleted, so they go on existing with
    // an empty text, unlike the two keys below.
    for (int i = 0; i < kMissionCount; ++i) StoredSettings::SetString(Format("GUILD_MISSTION_{0}", i), "");
    StoredSettings::DeleteKey("CURRENT_JOB");
    StoredSettings::DeleteKey("GUILD_LEVEL");
}

// The clan's chat goes with its home, as when the home is closed: slid out, it would stay over the lobby on a
// channel the player no longer belongs to.
void CloseClanWindows() {
    const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow);
    if (chat && chat->IsChat()) chat->OnEscape();
    Close({WINDOW_KEY::clan_member_info, WINDOW_KEY::clan_admin, WINDOW_KEY::clan_symbol,
           WINDOW_KEY::clan_board_modify, WINDOW_KEY::clan_board_write, WINDOW_KEY::clan_board_read,
           WINDOW_KEY::clan_board_list, WINDOW_KEY::clan_main, WINDOW_KEY::clan_member_list,
           WINDOW_KEY::clan_bonus});
}

void ReturnToClanSearch() {
    // Closed first so that the OpenWindow below opens it anew, and not on top of an earlier
    // search.
    Close({WINDOW_KEY::clan_join});
    CloseClanWindows();
    WINDOW_Clan_Join::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_join);
    DB::Account().isOpenGuild.set_value(WINDOW_KEY::clan_join);
    BringTopBarToFront();
}

void LeaveSearchForOwnClan() {
    // The windows the search opened go with it: a request list left open would still offer to withdraw a
    // request the clan has answered.
    Close({WINDOW_KEY::clan_invite_request, WINDOW_KEY::clan_search, WINDOW_KEY::clan_join});
    OpenClanHome();
}

// Index 0 stands for no clan. The index is stored before any window is considered, so it is right
// even when nothing is open. A clan leads from the search to its home; none clears the saved
// settings and, if the home is open, tells the player why.
void OnCLLSGuildIdUpdateAck(const Ref<CLLSGuildIdUpdateAck>& ack) {
    const int clan = ack->m_PGuildInfo.m_nGuildIndex;
    DB::Packet().cllsLoginAck.value()->m_nGuildIndex = clan;
    if (clan != 0) {
        if (!IsOpen(WINDOW_KEY::clan_join)) return;
        return LeaveSearchForOwnClan();
    }

    // Comes before the window check, since the settings are out of date wherever the player is.
    ForgetClanSettings();
    if (!IsOpen(WINDOW_KEY::clan_main)) return;
    const GuildUpdateType reason{ack->m_UpdateType};
    // Either box leaves the windows in place until it is confirmed. After an expulsion they just
    // close; after leaving, the clan search opens. Other reasons show nothing.
    if (reason == GuildUpdateType::UT_EXPELL || reason == GuildUpdateType::UT_GUILD_GUARD) {
        ShowBox(Utils::GetTableText(Localize::GUILD_MEMBER_EXPELL_SUCCESS_1), &CloseClanWindows);
    } else if (reason == GuildUpdateType::UT_LEAVE) {
        ShowBox(Utils::GetTableText("CLAN_MEMBER_LEAVE_OK"), &ReturnToClanSearch);
    }
}

// The creation window has given up waiting, but the server has founded the clan and taken its price.
void OnLateClanFounded(const Ref<CLLSGuildCreateAck>& ack) {
    if (ack->m_Result != CLLSGuildCreateAck::ResultType::SUCCESS) return;
    auto& gem = DB::Account().gem;
    // The reply is not asked for a new gem balance, so the price is taken off the local one.
    gem.set_value(gem.value() - ClanCommon::CLAN_CREATION_COST_GEMS);
    if (const auto bar = WINDOW_TopBar::Find(); bar && bar->isActive()) bar->UpdateGem(gem.value());
    DB::Packet().cllsLoginAck.value()->m_nGuildIndex = ack->m_nGuildIndex;
    // Elsewhere the lobby's clan button leads to it.
    if (!IsOpen(WINDOW_KEY::clan_join)) return;
    // The join window stays under the box; LeaveSearchForOwnClan closes it on confirmation and
    // opens the home.
    Close({WINDOW_KEY::clan_symbol, WINDOW_KEY::clan_create});
    ShowBox(Utils::GetTableText("CLAN_CREATE_SUCCESS"), &LeaveSearchForOwnClan);
}

// The join window has given up waiting, but the server has made the player a member. A refusal here is the
// answer to a second ask, which the membership caused.
void OnLateClanJoined(const Ref<CLLSGuildJoinAck>& ack) {
    // Success alone is not enough: it also answers a request that was merely recorded, which must
    // not set a clan index.
    if (ack->m_Result != CLLSGuildJoinAck::ResultType::SUCCESS || ack->m_byIsInvite != kJoinedAsMember)
        return;
    DB::Packet().cllsLoginAck.value()->m_nGuildIndex = ack->m_nGuildIndex;
    WINDOW_ChatWindow::is_now_join_guild = true;
    // Elsewhere the lobby's clan button leads to it.
    if (IsOpen(WINDOW_KEY::clan_join)) LeaveSearchForOwnClan();
}

void OnCLLSGuildMemberAlarmAck(const Ref<CLLSGuildMemberAlarmAck>& ack) {
    // The alarm counts only with the joined bit set and the join window open; otherwise the index
    // is left alone too.
    if (!(ack->m_nGMAlarm & kJoinedAlarm) || !IsOpen(WINDOW_KEY::clan_join)) return;
    DB::Packet().cllsLoginAck.value()->m_nGuildIndex = ack->m_nGuildIndex;
    OpenClanHome();
}

}  // namespace

void LobbyNetworkHandler::RegisterClanEvents(ServerConnection& server) {
    server.AddPacketEvent<CLLSGuildExpellAck>(&OnCllCLLSGuildExpellAck);
    server.AddPacketEvent<CLLSGuildJobUpdateAck>(&OnCLLSGuildJobUpdateBR);
    server.AddPacketEvent<CLLSGuildIdUpdateAck>(&OnCLLSGuildIdUpdateAck);
    server.AddPacketEvent<CLLSGuildMemberAlarmAck>(&OnCLLSGuildMemberAlarmAck);
    // Founding and joining are bound as late replies only, for when the window that asked has
    // stopped waiting.
    server.AddLateReplyEvent<CLLSGuildCreateAck>(&OnLateClanFounded);
    server.AddLateReplyEvent<CLLSGuildJoinAck>(&OnLateClanJoined);
}
