/*
 * Applies the lobby server's messages to the account and the shell, whichever screen is open.
 * Plain messages are stored in the packet section, while those that change the account have a
 * function here. The stored login reply doubles as live state: later handlers write the boost
 * time, the game flags and the clan index into it. Replies that arrive after their asker stopped
 * waiting are bound separately, so that what the server has already granted still reaches the
 * player. A connection that fails, or closes without being forced, ends in the reload box.
 */
#include "net/connections/lobby_network_handler.h"

#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "hud/nalia/window_nalia.h"
#include "model/app/log_system.h"
#include "model/app/main_controller.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/store_in_model.h"
#include "net/lobby/account.h"
#include "net/lobby/buddies.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "net/lobby/store.h"
#include "net/records/common.h"
#include "ui/effects/effect_manager.h"

namespace {

void OnCLLSKeepAliveReq() {
    LogSystem::LogErrorNetwork("OnCLLSKeepAliveReq::send keep alive");
    LobbyServer::instance()->SendKeepAliveAck();
}

void OfferReload() {
    // The shell may not exist at this moment; then there is nothing to show the box on.
    if (const auto shell = MainScene::instance()) shell->ShowReloadPopup();
}

void ReturnToIntro() {
    // Unforced will do here, since GameNetworkHandler::OnDisconnection makes no use of the flag.
    GameServer::instance()->Disconnect(false);
    // Forced, or the close would bring up the reload box over the intro.
    LobbyServer::instance()->Disconnect(true);
    MainScene::instance()->GotoIntroScene();
    GameAccessControl::instance()->SceneChange_Intro();
}

void OnCLLSLoginAck(const Ref<CLLSLoginAck>& ack) {
    // Stored whatever the result, and as the reply itself, not a copy. ExpBoost, OnLateAllInReward
    // and the clan handlers later change this object, so they need a login reply to have come
    // first.
    DB::Packet().cllsLoginAck.set_value(ack);
    Debug::LogFormat("현재 usn - {0}", ack->m_usn);
    Debug::LogFormat("현재 tierlevel - {0}", ack->m_nTierLevel);
    DB::Account().tierlevel.set_value(Utils::checkTierLevel(ack->m_nTierLevel));

    // Other results get no box from this handler. Here the reconnect button runs ReturnToIntro,
    // which drops both connections before the intro is loaded.
    if (ack->m_Result == CLLSLoginAck::ResultType::RET_CLLS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER) {
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::MULTIPLE_CONNECT_ERR),
                                              Utils::GetTableText(Localize::DEVICE_CONNECT_ERR),
                                              Utils::GetTableText(Localize::BUTTON_RECONNECT),
                                              &ReturnToIntro);
    }
}

void OnCLLSGMNoticeBr(const Ref<CLLSGMNoticeBr>& notice) {
    MainScene::instance()->ShowUrgentMessage(notice);
}

void OnCLLSDailyMaxMoney(const Ref<CLLSGetUserDailyMaxMoneyAck>& ack) {
    AccountSection& account = DB::Account();
    const BigInteger received = BigInteger::Parse(ack->m_iDailyMaxMoney);
    Debug::LogFormat("local DailyMaxMoney : {0}", account.DailyMaxMoney.value());
    Debug::LogFormat("server DailyMaxMoney : {0}", received);
    // Zero or less from the server counts as no maximum, and the present balance stands in. With a
    // balance of 500, a received 0 gives 500 and a received 800 gives 800.
    account.DailyMaxMoney.set_value(received > 0 ? received : account.balance.value());
    Debug::LogFormat("local change DailyMaxMoney : {0}", account.DailyMaxMoney.value());
}

// Takes the user out of the first status list that holds them. This is enough as long as a user is
// in one list at most, which OnCLLSFriendInfoUpdate keeps up by calling this before it adds a
// known friend again.
void LeaveStatusList(int64_t usn) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    for (const FRIEND_STATUS status : EnumValues<FRIEND_STATUS>()) {
        if (!lists.ContainsKey(status)) continue;
        // A reference, since erasing from a copy would leave the stored list as it was.
        std::vector<int64_t>& list = *lists[status];
        if (const auto found = std::ranges::find(list, usn); found != list.end()) {
            list.erase(found);
            // The erase has invalidated the iterator, and the search is over anyway.
            return;
        }
    }
}

// Keeps two views of the friends in step: the records by usn, and the lists of usns by status.
// NONE removes the user from both; another status adds a new friend or moves a known one. The
// alarm and the achievement update are reached only when the views were touched, as the early
// returns skip them.
void OnCLLSFriendInfoUpdate(const Ref<CLLSFriendInfoUpdateAck>& ack) {
    AccountSection& account = DB::Account();
    const auto update = New<FRIEND_INFO>(ack->m_FriendInfo);
    const int64_t usn = update->m_usn;
    const FRIEND_STATUS status{update->m_byStatus};
    // Asked before anything changes, because the branches below add or remove the very entry it
    // tests.
    const bool isKnown = account.myfriendInfo.ContainsKey(usn);

    if (status == FRIEND_STATUS::NONE) {
        if (!isKnown) return;
        account.myfriendInfo.Remove(usn);
        LeaveStatusList(usn);
    } else {
        // The social flag counts only for a friend who is new. If user 42 is unknown and flagged,
        // they join the SOCIAL_FRIEND list whatever status was sent, though their record keeps the
        // sent status. Once known, they are listed by status alone.
        const bool isNewSocialFriend = !isKnown && update->m_bySocialFriend == 1;
        const FRIEND_STATUS listed = isNewSocialFriend ? FRIEND_STATUS::SOCIAL_FRIEND : status;
        // A status without a list changes nothing. While the friends are fetched anew there are no lists,
        // and the fetch brings the change too.
        if (!account.myfriendStatusInfo.ContainsKey(listed)) return;
        const auto list = account.myfriendStatusInfo[listed];
        if (isKnown) {
            // Only the status is taken over for a known friend; the rest of the old record stays.
            account.myfriendInfo[usn]->m_byStatus = update->m_byStatus;
            // Must precede the push_back below. If the status is unchanged, the user is taken out
            // and put at the end of the same list, rather than listed twice.
            LeaveStatusList(usn);
        } else {
            account.myfriendInfo.Add(usn, update);
        }
        list->push_back(usn);
    }
    MainController::SetFriendsAlarm(true, update);
    GameInfoControl::UpdateFriendAchievement();
}

void OnCLLSGetFollowListAck(const Ref<CLLSGetFollowListAck>& page) {
    // Each page is added to those already held, not put in place of the last one.
    DB::Packet().cllsGetFollowListAck.Add(New<CLLSGetFollowListAck>(*page));
}

void ExpBoost(const Ref<CLLSRefreshExpBoostAck>& ack) {
    Debug::LogError("ExpBoost");
    DB::Packet().cllsLoginAck.value()->m_iBoostExp = ack->boost_time;
}

// Kept for the mascot's step that collects it; one that no step of hers will take reaches the balance at
// once.
void OnCLLSTutorialRewardRq(const Ref<CLLSTutorialRewardRq>& reward) {
    // Stored first, because SettleTutorialReward is handed no reward and has to find it in the
    // model.
    DB::Packet().tutorialRewardRQ.set_value(New<CLLSTutorialRewardRq>(*reward));
    WINDOW_Nalia::SettleTutorialReward();
}

// The room that asked has given up waiting and offered the store, but the server has paid the reward: it
// reaches the balance, without the mascot telling of it.
void OnLateAllInReward(const Ref<CLLSAllinRewardAck>& ack) {
    if (ack->m_Result != CLLSAllinRewardAck::ResultType::SUCCESS) return;
    // Or-ed in, so that the other game flags keep their state.
    DB::Packet().cllsLoginAck.value()->m_wGameFlag |= Common::GF_ALL_IN_REWARD;
    const BigInteger reward = BigInteger::Parse(ack->m_iRewardMoney);
    auto& balance = DB::Account().balance;
    // The balance is raised before the effect starts, which is given both the reward and the new
    // total: 1000 and a reward of 200 pass on 200 and 1200.
    balance.set_value(balance.value() + reward);
    EffectManager::instance()->StartIncreaseEffect(reward, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

}  // namespace

void LobbyNetworkHandler::Register(ServerConnection& server) {
    PacketSection& packet = DB::Packet();
    StoreInModel(server, packet.cllsServerInfoAck);
    StoreInModel(server, packet.cllsUserInviteBr);
    StoreInModel(server, packet.cllsUserInviteAck);
    StoreInModel(server, packet.cllsSFriendLoginStateUpdateNt);
    StoreInModel(server, packet.cllsGetOnlyOnePurchaseListReq);
    StoreInModel(server, packet.cllsLinkFaceBookAck);
    StoreInModel(server, packet.cllsGetUserInfoAck);
    StoreInModel(server, packet.lobbyJackPotBr);
    StoreInModel(server, packet.cllsDailyQuestAlarmNt);
    StoreInModel(server, packet.cllsGuildMissionAlarmBr);
    StoreInModel(server, packet.cllsSocialFriendInviteEventTimeNt);
    StoreInModel(server, packet.cllsSocialFriendInviteEventRewardNt);
    StoreInModel(server, packet.cllsOfferSpecialNt);
    StoreInModel(server, packet.cllsOfferHotNt);
    StoreInModel(server, packet.cllsOfferVorinNt);
    StoreInModel(server, packet.cllsGetWelcomeBonus);

    server.AddPacketEvent<CLLSKeepAliveReq>(&OnCLLSKeepAliveReq);
    server.AddPacketEvent<CLLSLoginAck>(&OnCLLSLoginAck);
    server.AddPacketEvent<CLLSGMNoticeBr>(&OnCLLSGMNoticeBr);
    server.AddPacketEvent<CLLSGetUserDailyMaxMoneyAck>(&OnCLLSDailyMaxMoney);
    server.AddPacketEvent<CLLSFriendInfoUpdateAck>(&OnCLLSFriendInfoUpdate);
    server.AddPacketEvent<CLLSGetFollowListAck>(&OnCLLSGetFollowListAck);
    server.AddPacketEvent<CLLSRefreshExpBoostAck>(&ExpBoost);
    server.AddPacketEvent<CLLSTutorialRewardRq>(&OnCLLSTutorialRewardRq);
    Ignore<CLLSUserLevelUpNt>(server);
    // Bound as a late reply, for the case where the room that asked no longer waits.
    server.AddLateReplyEvent<CLLSAllinRewardAck>(&OnLateAllInReward);

    RegisterClanEvents(server);
    RegisterTournamentEvents(server);
    RegisterLateRewardEvents(server);
    RegisterLateSettlementEvents(server);
}

void LobbyNetworkHandler::OnConnection() {
    LogSystem::LogNetwork("LobbyNetworkHandler:OnConnection");
}

void LobbyNetworkHandler::OnDisconnection(bool bForceDisconnect) {
    LogSystem::LogErrorNetwork("LobbyNetworkHandler:OnDisconnection");
    // A forced close is the client's own doing, as in ReturnToIntro, and needs no offer.
    if (!bForceDisconnect) OfferReload();
}

void LobbyNetworkHandler::OnConnectFailed() {
    LogSystem::LogErrorNetwork("LobbyNetworkHandler:OnConnectFailed");
    OfferReload();
}
