/*
 * Coroutines that each ask the lobby server for something, wait, and write what came back into the
 * DB model, the quest and achievement managers or ClanCommon's statics. Each reply object is made
 * empty first and handed to Send_Routine, so the code after the wait can read it whether or not it
 * was filled. Gifts and clan missions also run waits of their own, which end when the lobby
 * connection is gone, so that loading does not hang on them.
 */
#include "flow/lobby/lobby_requests.h"

#include "clan/clan_common.h"
#include "clan/guild_network_control.h"
#include "framework/jobs/job.h"
#include "hud/missions/achievement_manager.h"
#include "hud/missions/quest_manager.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/inbox.h"
#include "net/lobby/quests.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/core/share_each.h"

using LobbyServerUtil::Send_Routine;

namespace {

constexpr uint8_t kStarFriendGift = 1;

// Gift senders are always drawn as avatars, and without a beard.
Ref<CHARACTER_INFO> LookOf(const CHARACTER_INFO& sender) {
    // Changes a copy, so the sender's info in the packet stays as the server sent it.
    const auto look = New<CHARACTER_INFO>(sender);
    look->m_beard = 0;
    look->m_byPhoto = 0;
    look->m_byPlatformType = 0;
    look->m_szPlatformID.clear();
    return look;
}

}  // namespace

Routine LobbyRequests::FetchAchievements() {
    if (AchievementManager::instance()->bInitialize) co_return;
    const auto reply = New<CLLSGetUserAchievementsListAck>();
    co_yield Send_Routine(New<CLLSGetUserAchievementsListReq>(false), reply);
    AchievementManager::instance()->Seed(reply->m_AchievementsList);
}

Routine LobbyRequests::FetchUserCount() {
    const auto reply = New<CLLSGetLobbyUserCountAck>();
    co_yield Send_Routine(New<CLLSGetLobbyUserCountReq>(), reply);
    DB::Lobby().curConnectUser.set_value(reply->m_iLobbyUserCount);
}

Routine LobbyRequests::FetchDailyQuests() {
    const auto reply = New<CLLSGetUserDailyQuestListAck>();
    co_yield Send_Routine(New<CLLSGetUserDailyQuestListReq>(), reply);
    // Bounds the span as well as the quests: with 3 rows in the table and 5 quests in the reply, 3
    // are seeded; with 2 in the reply, 2.
    const size_t count = std::min<size_t>(DB::Table().dic_quest.count(), reply->m_DailyQuestList.size());
    QuestManager::instance()->Seed(std::span(reply->m_DailyQuestList).first(count));
}

Routine LobbyRequests::FetchStarFriendGifts() {
    const auto inbox = New<CLLSGetInboxAck>();
    co_yield Send_Routine(New<CLLSGetInboxReq>(kStarFriendGift, 0), inbox);
    // Leaves the gifts of an earlier load in the model, since the lists are replaced only below.
    if (inbox->m_Result != CLLSGetInboxAck::ResultType::SUCCESS) co_return;

    DB::Account().starFriendGiftInfos.Set(New<std::vector<Ref<CHARACTER_INFO>>>(), false);
    DB::Lobby().StarFriendGiftMessage.set_list(ShareEach(inbox->m_MailList));
    for (const MAIL_INFO& mail : inbox->m_MailList) {
        // Other mail stays in StarFriendGiftMessage but adds no look, so the two lists can differ
        // in length.
        if (mail.m_ContentType != kStarFriendGift) continue;
        // One sender at a time, because every answer lands in the same cllsGetUserInfoAck.
        const Ref<Job> asking = Job::Make(DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
            {NoOwner,
             [usn = mail.m_usn_Sender] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }}));

        // The way back to the intro opens only once the lobby has loaded.
        co_yield WaitWhile(
            [&] { return asking->isRunning() && LobbyServer::instance()->HadBeenConnected(); });
        // Still running means that the connection went. The senders added so far stay, the rest
        // are dropped.
        if (asking->isRunning()) co_return;
        DB::Account().starFriendGiftInfos.Add(
            LookOf(DB::Packet().cllsGetUserInfoAck.value()->m_UserInfo.m_CharacterInfo));
    }
}

Routine LobbyRequests::FetchClan() {
    const Handle<GuildNetworkControl> clans = GuildNetworkControl::instance();
    if (DB::Packet().cllsLoginAck.value()->m_nGuildIndex == 0) co_return;

    const auto bonuses = New<CLLSGuildBonusListAck>();
    co_yield Send_Routine(New<CLLSGuildBonusListReq>(), bonuses);
    if (bonuses->answered()) {
        ClanCommon::m_ClanBonusInfoList = *ShareEach(bonuses->m_GuildBonusList);
        ClanCommon::ActiveClanBonusToolTip();
    }

    // Any reply will do, or none within the usual time: a clan may have no missions.
    DB::Account().guildMissionList.Clear();
    // Read before the request goes out, so that its reply shows as a change of the count.
    const int repliesBefore = clans->missionReplies();
    clans->Request_CLLSGuildMissionInfoReq();
    const double deadline = Clock::time() + GuildNetworkControl::kMemberWaitSeconds;
    // The handle is tested first, as the control may be gone by the time this is asked again.
    co_yield WaitUntil([&] {
        return !clans || clans->missionReplies() != repliesBefore || Clock::time() >= deadline ||
               !LobbyServer::instance()->HadBeenConnected();
    });
}
