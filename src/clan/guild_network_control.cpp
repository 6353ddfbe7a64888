/*
 * Sends clan requests to the lobby server and files the replies in ClanCommon and DB::Account(),
 * then tells the waiting window through a callback. Plain requests return at once, while LoadClan
 * is a routine that waits for the clan's info and then for its members, which come in a packet of
 * their own. The two halves meet in shared fields: memberListFor_ says where members go and must
 * be set before a load is sent, pendingMembers_ collects them during a load for the clan home, and
 * memberPages_ tells the waiting routine that they have come.
 */
#include "clan/guild_network_control.h"

#include <algorithm>

#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/scope_exit.h"
#include "platform/core/share_each.h"
#include "platform/core/text.h"
#include "ui/gui_controller.h"

namespace {

void Send(Ref<QZPacketBase> message) {
    LobbyServer::instance()->Send(message);
}

void ShowBox(Localize text) {
    MainScene::instance()->ShowMessageBox(Utils::GetTableText(text));
}

bool IsOpen(WINDOW_KEY key) {
    return static_cast<bool>(GUIController::instance()->GetWindow(key));
}

// Case does not count, unless it is all that differs.
bool TextBefore(const std::string& a, const std::string& b) {
    const std::string lowerA = ToLower(a), lowerB = ToLower(b);
    // "Lola" and "lola" are equal in lower case, so the plain comparison decides and puts "Lola"
    // first. Without it their order would be left to how they came in.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace

void GuildNetworkControl::OnCreated() {
    ComponentSingleton::OnCreated();
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    lobby->AddPacketEvent<CLLSGuildMissionInfoAck>(this, &GuildNetworkControl::OnCLLSGuildMissionInfoAck);
    lobby->AddPacketEvent<CLLSGuildMissionContributionInfoAck>(
        this, &GuildNetworkControl::OnCLLSGuildMissionContributionInfoAck);
    // LoadClan's wait for members ends early through this handler alone; without it, a load with
    // members would run to its time limit and fail.
    lobby->AddPacketEvent<CLLSGuildMemberInfoAck>(this, &GuildNetworkControl::OnCLLSGuildMemberInfoAck);
}

void GuildNetworkControl::Request_CLLSGuildJoinReq(int guildindex) {
    Send(New<CLLSGuildJoinReq>(guildindex));
}

void GuildNetworkControl::Request_CLLSCreateGuildReq(std::string guildname, int symbolindex, int invitetype,
                                                     int userlevel, int guildguard) {
    const auto request = New<CLLSGuildCreateReq>();
    request->m_szGuildName = std::move(guildname);
    // Invite type, symbol and guard travel as single bytes, so values must stay within 0 to 255;
    // the user level keeps its full width.
    request->m_byIsInvite = static_cast<uint8_t>(invitetype);
    request->m_nConditionUserLevel = userlevel;
    request->m_sSimbol = static_cast<uint8_t>(symbolindex);
    request->m_byGuildGuard = static_cast<uint8_t>(guildguard);
    Send(request);
}

void GuildNetworkControl::Request_CLLSGuildUserInviteRequestReq() {
    Send(New<CLLSGuildUserInviteRequestReq>());
}

void GuildNetworkControl::Request_CLLSGuildUserInviteSelectReq(int index, bool isok) {
    // The answer is sent the other way round from the flag: 0 accepts and 1 declines.
    // Request_OnCLLSGuildInviteSelectReq does the same.
    Send(New<CLLSGuildUserInviteSelectReq>(index, isok ? 0 : 1));
}

void GuildNetworkControl::Request_CLLSGuildLoadReq(eGUILD_LOAD_TYPE type, int guildindex, bool isinfoonly,
                                                   WINDOW_KEY requester) {
    // Set before sending, because the member handler reads it when the list arrives. There is one
    // field for all loads, so the latest requester holds.
    memberListFor_ = requester;
    Send(New<CLLSGuildLoadReq>(static_cast<uint8_t>(type), guildindex, isinfoonly));
}

void GuildNetworkControl::Request_CLLSGuildInviteInfoReq() {
    Send(New<CLLSGuildInviteInfoReq>());
}

void GuildNetworkControl::Request_OnCLLSGuildInviteSelectReq(int64_t usn, bool isaccept) {
    Send(New<CLLSGuildInviteSelectReq>(usn, isaccept ? 0 : 1));
}

void GuildNetworkControl::Request_OnCLLSGuildDonationReq(int64_t chips, int64_t gems) {
    // Chips travel as decimal text, gems as a number.
    Send(New<CLLSGuildDonationReq>(std::to_string(chips), gems));
}

void GuildNetworkControl::Request_OnCLLSGuildLeaveReq() {
    Send(New<CLLSGuildLeaveReq>());
}

void GuildNetworkControl::Request_OnCLLSGuildExpelReq(int64_t usn) {
    Send(New<CLLSGuildExpellReq>(usn));
}

void GuildNetworkControl::OnCLLSGuildBonusListReq() {
    Send(New<CLLSGuildBonusListReq>());
}

void GuildNetworkControl::Request_CLLSGuildUpdateReq(int symbolindex, int invitetype, int userlevel,
                                                     int guildguard) {
    Send(New<CLLSGuildUpdateReq>(static_cast<uint8_t>(symbolindex), static_cast<uint8_t>(invitetype),
                                 userlevel, static_cast<uint8_t>(guildguard)));
}

void GuildNetworkControl::Request_CLLSGuildMissionInfoReq() {
    Send(New<CLLSGuildMissionInfoReq>());
}

void GuildNetworkControl::Request_CLLSGuildMissionContributionInfoReq(int mission_id) {
    Send(New<CLLSGuildMissionContributionInfoReq>(mission_id));
}

void GuildNetworkControl::Request_CLLSGuildMemberFlagUpdateReq(int flag) {
    Send(New<CLLSGuildMemberFlagUpdateReq>(flag));
}

Routine GuildNetworkControl::LoadClan(eGUILD_LOAD_TYPE type, int guildindex, bool isinfoonly,
                                      WINDOW_KEY requester, Ref<ClanLoad> load) {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetTouchState(false);
    shell->SetActiveLoadingCircle(true);
    // Runs on each way out, the early returns included, so touch cannot stay locked after a failed
    // load. The shell is checked because it may be gone by then.
    const ScopeExit unlock([shell] {
        if (!shell) return;
        shell->SetActiveLoadingCircle(false);
        shell->SetTouchState(true);
    });

    const bool isForHome = requester == WINDOW_KEY::clan_main;
    memberListFor_ = requester;
    // While this list exists, the member handler fills it in place of the one on screen, so a load
    // that fails leaves the shown clan as it was.
    if (isForHome) pendingMembers_ = New<std::vector<Ref<PGUILD_MEMBER_INFO>>>();
    const ScopeExit stopCollecting([this] { pendingMembers_ = nullptr; });

    // Cleared first, so that each early return below reads as a failure.
    load->isLoaded = false;
    load->info = New<CLLSGuildInfoAck>();
    // Taken before the request is sent. The members may arrive while the info reply is still
    // awaited; a count taken after that would already include them, and the wait below would run
    // its full 30 seconds and fail.
    const int pagesBefore = memberPages_;
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGuildLoadReq>(static_cast<uint8_t>(type), guildindex, isinfoonly), load->info);
    // The first test covers a reply that never came, the second a refusal.
    if (!load->info->answered() || load->info->m_Result != CLLSGuildInfoAck::ResultType::SUCCESS) co_return;

    // An info-only load does not wait for a member list.
    if (!isinfoonly) {
        const double deadline = Clock::time() + kMemberWaitSeconds;
        co_yield WaitUntil([&] { return memberPages_ != pagesBefore || Clock::time() >= deadline; });
        // Tells the two ends of the wait apart: an unchanged count means that the time ran out.
        if (memberPages_ == pagesBefore) co_return;
    }
    load->isLoaded = true;
    // Other windows take the clan from `load`, and their members are already in
    // DB::Account().guildMemberList.
    if (!isForHome) co_return;

    // Nothing waits from here to the end, so other routines never see the new clan beside the old
    // members. An info-only load replaces this record and keeps the member list.
    ClanCommon::m_MyClanInfo = New<PGUILD_INFO>(load->info->m_GuildInfo);
    if (isinfoonly) co_return;
    auto& members = ClanCommon::m_ConstantClanMemeberInfoList;
    members = *pendingMembers_;
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return ClanCommon::m_sortMemberList.Compare(*a, *b) < 0;
    });
    // Cleared first, so that a player who is not in the new list does not keep the record from an
    // earlier one. When found, it is the same object as the list's entry, not a copy.
    ClanCommon::m_MyMemberInfo = nullptr;
    for (const auto& member : members)
        if (member->m_i64USN == DB::Account().usn.value()) ClanCommon::m_MyMemberInfo = member;
}

void GuildNetworkControl::OnCLLSGuildMissionInfoAck(Ref<CLLSGuildMissionInfoAck> ack) {
    // Counted before the result is looked at, so that a refusal also shows as an answer.
    ++missionReplies_;
    if (ack->m_Result != 0) {
        PacketErrorRecive(ack->m_Result);
    } else {
        // Emptied on success alone; a refusal keeps the missions already held.
        DB::Account().guildMissionList.Clear();
        DB::Account().guildMissionList.AddRange(*ShareEach(ack->m_vecPGuildMission));
    }
    // Called after a refusal too, so the window that asked can stop waiting.
    if (OnCLLSGuildMissionInfoAck_CallBack) OnCLLSGuildMissionInfoAck_CallBack();
}

void GuildNetworkControl::OnCLLSGuildMissionContributionInfoAck(
    Ref<CLLSGuildMissionContributionInfoAck> ack) {
    // A refusal ends here: the old list stays and the callback is not called.
    if (ack->m_Result != 0) return PacketErrorRecive(ack->m_Result);
    DB::Account().guildMissionContrivutionList.Clear();

    std::vector<Ref<Guild_Mission_Achivement>> achievements;
    const auto& members = ClanCommon::m_ConstantClanMemeberInfoList;
    // Goes through the clan home's members rather than the reply's entries, so a member without a
    // contribution still gets a row. The member list must therefore be loaded before this reply
    // arrives.
    for (size_t i = 0; i < members.size(); ++i) {
        const auto achievement = New<Guild_Mission_Achivement>(Guild_Data(static_cast<int>(i), *members[i]));
        for (const auto& entry : ack->m_vecPGuildMissionContribution)
            if (entry.m_i64USN == members[i]->m_i64USN) achievement->SetAchivement(entry);
        achievements.push_back(achievement);
    }
    const auto key = [](const Guild_Mission_Achivement& entry) {
        // Padding to 20 digits makes text order match number order: 950 sorts below 1200, though
        // "950" as bare text would sort above "1200". Equal contributions fall back to the job,
        // then to the nickname.
        return Format("{0}/{1}/{2}", PadLeft(entry.GuildAchivement.m_wszContribution, 20, '0'),
                      entry.GuildMember.m_byJob, entry.GuildMember.m_wszNickName);
    };
    std::stable_sort(achievements.begin(), achievements.end(),
                     [&](const auto& a, const auto& b) { return TextBefore(key(*a), key(*b)); });
    // Turns the whole order round: the highest contribution comes first, then the higher job, and
    // nicknames that are left to decide run from Z to A.
    std::reverse(achievements.begin(), achievements.end());

    DB::Account().guildMissionContrivutionList.AddRange(std::move(achievements));
    OnCLLSGuildMissionContributionInfoAck_CallBack();
}

void GuildNetworkControl::OnCLLSGuildMemberInfoAck(Ref<CLLSGuildMemberInfoAck> ack) {
    // Counted on both paths below, since LoadClan waits on this number for the clan home and for
    // other windows alike.
    ++memberPages_;
    // The members go to the window that asked for them, whatever else is open.
    if (memberListFor_ == WINDOW_KEY::clan_main && (pendingMembers_ || IsOpen(WINDOW_KEY::clan_main))) {
        // With no load under way, the members are added to the list on screen, which is neither
        // emptied nor sorted here. During a load, LoadClan sorts them once they are complete.
        auto& list = pendingMembers_ ? *pendingMembers_ : ClanCommon::m_ConstantClanMemeberInfoList;
        for (const auto& member : ack->m_GuildMemberInfoList) list.push_back(New<PGUILD_MEMBER_INFO>(member));
        m_ClanMemeberInfoAck = New<CLLSGuildMemberInfoAck>(*ack);
        return;
    }

    // Also reached when the clan home asked but has closed since and no load for it is running.
    // Sorting a copy keeps the packet's own order for the record stored at the end.
    auto sorted = ack->m_GuildMemberInfoList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return ClanCommon::m_sortMemberList.Compare(a, b) < 0;
    });
    DB::Account().guildMemberList.Clear();
    std::vector<Ref<Guild_Data>> rows;
    // The index is the member's place after sorting, not its place in the packet.
    for (size_t i = 0; i < sorted.size(); ++i)
        rows.push_back(New<Guild_Data>(static_cast<int>(i), sorted[i]));
    // Job 1 is the co-master. The count is set before the rows go in, so whatever reacts to the
    // filled list finds it up to date.
    DB::Account().Co_LeaderCount.set_value(static_cast<int>(
        std::ranges::count_if(sorted, [](const PGUILD_MEMBER_INFO& member) { return member.m_byJob == 1; })));
    DB::Account().guildMemberList.AddRange(std::move(rows));
    m_AnotherClanMemeberInfoAck = New<CLLSGuildMemberInfoAck>(*ack);
}

void GuildNetworkControl::OnCLLSGuildJoinAck(Ref<CLLSGuildJoinAck> ack) {
    using enum CLLSGuildJoinAck::ResultType;
    // The listed refusals show their message and skip the callback; a result not listed here does
    // neither.
    switch (ack->m_Result) {
        case SUCCESS:
            if (OnCLLSGuildJoinAck_CallBack) OnCLLSGuildJoinAck_CallBack(ack);
            break;
        case RET_LEVEL_NOT_ENOUGH: return ShowBox(Localize::GUILD_JOIN_LEVEL_NOT_ENOUGH);
        case RET_MEMBER_OVERFLOW: return ShowBox(Localize::GUILD_JOIN_MEMBER_OVERFLOW);
        case RET_INVITE_OVERFLOW: return ShowBox(Localize::GUILD_JOIN_INVITE_OVERFLOW);
        case RET_INVITE_REJECT_USER: return ShowBox(Localize::CLUB_RE_REQUEST_REJECT);
        default: break;
    }
}

void GuildNetworkControl::OnCLLSCreateGuildAck(Ref<CLLSGuildCreateAck> ack) {
    using enum CLLSGuildCreateAck::ResultType;
    switch (ack->m_Result) {
        case SUCCESS:
            // The login reply serves as the record of the player's clan, so it takes the new index
            // before the callback runs and may read it.
            DB::Packet().cllsLoginAck.value()->m_nGuildIndex = ack->m_nGuildIndex;
            if (OnCLLSCreateGuildAck_CallBack) OnCLLSCreateGuildAck_CallBack();
            break;
        case RET_NOT_ENOUGH_GEM: return ShowBox(Localize::GUILD_LICK_CREATE_GEM);
        case RET_GUILD_NAME_DUPLICATION: return ShowBox(Localize::GUILD_CREATE_ALREADY_NAME);
        case RET_GUILD_NOT_USE_GUILDNAME: return ShowBox(Localize::GUILD_CREATE_ERROR_NAME);
        default: break;
    }
}

void GuildNetworkControl::OnCLLSGuildUserInviteRequestAck(Ref<CLLSGuildUserInviteRequestAck> ack) {
    // Replaces the whole list, so invitations missing from the reply disappear.
    DB::Account().guild_User_InviteList.set_list(ShareEach(ack->m_listGuildInviteRequest));
    if (OnCLLSGuildUserInviteRequestAck_CallBack) OnCLLSGuildUserInviteRequestAck_CallBack();
}

void GuildNetworkControl::OnCLLSGuildUserInviteSelectAck(Ref<CLLSGuildUserInviteSelectAck> ack) {
    // After a refusal the invitation stays in the list, but the callback below still runs.
    if (ack->m_Result == CLLSGuildUserInviteSelectAck::ResultType::SUCCESS) {
        for (const auto& invitation : DB::Account().guild_User_InviteList.items()) {
            if (invitation->m_nGuildIndex != ack->m_nGuildIndex) continue;
            DB::Account().guild_User_InviteList.Remove(invitation);
            // The removal changes the list being walked, so the loop must not take another step.
            break;
        }
    }
    if (CLLSGuildUserInviteSelectAck_CallBack) CLLSGuildUserInviteSelectAck_CallBack();
}

void GuildNetworkControl::OnCLLSGuildInviteInfoAck(Ref<CLLSGuildInviteInfoAck> ack) {
    if (ack->m_Result != 0)
        PacketErrorRecive(ack->m_Result);
    else
        DB::Account().guildInviteRequestList.set_list(ShareEach(ack->m_GuildInviteInfoList));
    // Runs after a refusal as well, with the earlier list still in place.
    if (OnCLLSGuildInviteInfoAck_CallBack) OnCLLSGuildInviteInfoAck_CallBack();
}

void GuildNetworkControl::OnCLLSGuildInviteSelectAck(Ref<CLLSGuildInviteSelectAck> ack) {
    if (ack->m_Result != 0) return PacketErrorRecive(ack->m_Result);
    // Turns the code back into a flag: 0 was an acceptance, so the callback gets true for it.
    if (OnCLLSGuildInviteSelectAck_CallBack) OnCLLSGuildInviteSelectAck_CallBack(ack->m_bySelect == 0);
}

void GuildNetworkControl::OnCLLSGuildDonationAck(Ref<CLLSGuildDonationAck> ack) {
    // The result is cut to its low 16 bits to fit the shared error codes: 0x10005 would be
    // reported as 5.
    if (ack->m_Result != 0) return PacketErrorRecive(static_cast<uint16_t>(ack->m_Result & 0xFFFF));
    // Passes on the time value and the new total without storing either; the player's balance is
    // not touched here.
    if (OnCLLSGuildDonationAck_CallBack)
        OnCLLSGuildDonationAck_CallBack(ack->m_nDonationInitTime, ack->m_szTotalDonation);
}

void GuildNetworkControl::OnCLLSGuildLeaveAck(Ref<CLLSGuildLeaveAck> ack) {
    if (ack->m_Result != 0) return PacketErrorRecive(ack->m_Result);
    if (OnCLLSGuildLeaveAck_Callback) OnCLLSGuildLeaveAck_Callback();
}

void GuildNetworkControl::OnCLLSGuildBonusListAck(Ref<CLLSGuildBonusListAck>) {}

void GuildNetworkControl::OnCLLSGuildUpdateAck(Ref<CLLSGuildUpdateAck> ack) {
    if (ack->m_Result != 0) return PacketErrorRecive(ack->m_Result);
    if (OnLLSGuildUpdateAck_CallBack) OnLLSGuildUpdateAck_CallBack();
}

void GuildNetworkControl::PacketErrorRecive(uint16_t code) {
    // Each code is logged by name, but a full clan is the one case that the player gets a message
    // for.
    Debug::LogError(Format("ERROR : {0}", EnumName(GR_TYPE{code})));
    if (code == static_cast<uint16_t>(GR_TYPE::GR_TYPE_FULL_GUILD_MEMBER))
        ShowBox(Localize::GUILD_JOIN_MEMBER_OVERFLOW);
}
