/*
 * Carries the player's progress between the lobby server and the shared DB models: tutorial
 * stages, the quest list, the all-in reward and the slot tournament. A tutorial's completion is
 * sent by one method and answered in a packet handler, so ListenForProgress has to run before any
 * answer can reach its callback. The reward and tournament requests are routines instead, each
 * waiting on a reply object of its own and taking silence as a case to handle. The methods that
 * enter a tutorial set the game type, channel and flags first and change the scene last.
 */
#include "flow/access/game_access_control.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "hud/missions/quest_manager.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_lobby.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/slot_tournament_info.h"
#include "net/connections/lobby_server.h"
#include "net/game/baccarat.h"
#include "net/lobby/account.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "net/records/account_codes.h"
#include "net/records/common.h"
#include "platform/core/scope_exit.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"

namespace {

// Keeps the counts that came with the login in step with a completion the server has accepted: 2
// finished slot stages become 3. A type outside the five cases changes nothing.
void AdvanceStage(CLLSLoginAck& login, TUTORIAL_TYPE type) {
    using enum TUTORIAL_TYPE;
    switch (type) {
        case eTUTORIAL_TYPE_SLOTS: ++login.m_bySlotTutorialCompletedStage; break;
        case eTUTORIAL_TYPE_BLACKJACK: ++login.m_byBlackjackTutorialCompletedStage; break;
        case eTUTORIAL_TYPE_BACCARAT: ++login.m_byBaccaratTutorialCompletedStage; break;
        case eTUTORIAL_TYPE_LEVELITEM: ++login.m_byLevelItemTutorialCompletedStage; break;
        case eTUTORIAL_TYPE_SILVERTIER: ++login.m_bySilverTierTutorialCompletedStage; break;
        default: break;
    }
}

// The models are filled before the lobby is refreshed, so that it draws from the new list. The
// refresh is made only when both the lobby and the quest window are found.
void OnNewQuestList(const Ref<CLLSGetNewQuestListNty>& notice) {
    DB::Account().tQuestResetNextTime.set_value(notice->m_tQuestResetNextTime);
    QuestManager::instance()->Seed(notice->m_DailyQuestList);
    const Handle<GUIController> gui = GUIController::instance();
    if (const auto lobby = WINDOW_LOBBY::Find(); lobby && gui->GetWindow(WINDOW_KEY::quest))
        lobby->RefreshUI();
}

}  // namespace

void GameAccessControl::ListenForProgress() {
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    lobby->AddPacketEvent<CLLSTutorialCompleteAck>(this, &GameAccessControl::OnCLLSTutorialCompleteAck);
    lobby->AddPacketEvent<CLLSGetNewQuestListNty>(&OnNewQuestList);
}

// Keeps one callback for each tutorial type, so a second request for the same type replaces the
// first one's callback. The callback and the type are stored before the packet goes out, ready for
// the answer.
void GameAccessControl::sendStartTutorial(uint8_t type, Action<Ref<CLLSTutorialCompleteAck>> callback,
                                          uint8_t stage) {
    tutoCompleteCallbacks[type] = std::move(callback);
    lastTutorialType = type;
    Debug::LogFormat("=====================================튜토리얼 완료 패킷 보내기 : 타입 {0}, 단계 {1}",
                     type, stage);
    LobbyServer::instance()->Send(New<CLLSTutorialCompleteReq>(type, stage));
}

void GameAccessControl::OnCLLSTutorialCompleteAck(const Ref<CLLSTutorialCompleteAck>& ack) {
    Debug::LogFormat("=====================================튜토리얼 완료 패킷 응답받음 : 타입 {0}, 단계 {1}",
                     ack->m_byTutorialType, ack->m_Result);
    // Only a success advances the stage, but the callback below runs for a refusal too and has to
    // look at m_Result itself.
    if (ack->m_Result == CLLSTutorialCompleteAck::ResultType::SUCCESS)
        AdvanceStage(*DB::Packet().cllsLoginAck.value(), TUTORIAL_TYPE{ack->m_byTutorialType});
    // An answer whose type has no callback goes to that of the last request. If type 2 was asked
    // for and the answer says 0, with nothing stored under 0, the callback of type 2 is called.
    const auto own = tutoCompleteCallbacks.find(ack->m_byTutorialType);
    // A copy, because the callback may itself call sendStartTutorial for the next stage, which
    // overwrites the stored entry while this one is still running.
    const Action<Ref<CLLSTutorialCompleteAck>> callback =
        own != tutoCompleteCallbacks.end() ? own->second : tutoCompleteCallbacks[lastTutorialType];
    callback(New<CLLSTutorialCompleteAck>(*ack));
}

void GameAccessControl::MoveBlackJackTutorial(const BigInteger& addMoney) {
    // Added before the scene changes, so that the lesson's table starts with the money already in
    // the balance.
    DB::Account().balance.Set(DB::Account().balance.value() + addMoney, false);
    DB::Game().isTutorialEnter.set_value(true);
    DB::Blackjack().quickEnterSingleRoom.set_value(true);
    m_nGameType = kBlackjack;
    // The lesson's table is a standard one whichever card was tapped or table came before; its limits read
    // the channel from here.
    m_nGameChannel = DB::Blackjack().enterBJTutorialChannel.value();
    ChannelChoice::ClickChannel = m_nGameChannel;
    SceneChange(m_nGameChannel, false);
}

void GameAccessControl::MoveBaccaratTutorial() {
    DB::Game().isTutorialEnter.set_value(true);
    m_nGameType = kBaccarat;
    m_nGameChannel = 1;
    // The lesson is played at the standard table whichever card was tapped; its room list, limits and chips
    // read the channel from here. The lobby restores the card's channel for the table that follows.
    ChannelChoice::ClickChannel = m_nGameChannel;
    // Worked out from the channel set above, so it has to follow that assignment. The scene change
    // comes last, when type, channel and lock information agree.
    DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockInfo(kBaccarat, 1, m_nGameChannel));
    GoToBaccaratGameLobbyScene();
}

void GameAccessControl::OnEnterBaccaratTutorialRoom(Ref<EnterBaccaratRoomAck> ack) {
    // The players of the room before are dropped first; IsSameRoomByUsn would otherwise still find
    // them once the player is in the new room.
    DB::Game().currentRoomUsnList.Clear();
    DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
    DB::Packet().enterBaccaratRoomAck.set_value(ack);
    m_nGameType = kBaccarat;
    // The scene follows the grade in the server's answer, not m_nGameChannel.
    SceneChange(ack->m_byGameGrade, true);
}

void GameAccessControl::AllInReward(Action<uint8_t> callback) {
    StartRoutine(OnAllInReward(std::move(callback)));
}

Routine GameAccessControl::OnAllInReward(Action<uint8_t> callback) {
    using enum CLLSAllinRewardAck::ResultType;
    const auto reply = New<CLLSAllinRewardAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSAllinRewardReq>(), reply);

    // A reply that was never answered holds no result from the server, so silence is turned into a
    // failure code here and takes the failure path below.
    const auto result = reply->answered() ? reply->m_Result : RET_ALLIN_REWARD_INVALID;
    if (result == SUCCESS) {
        // Sets this one bit and leaves the login's other flags as they were.
        DB::Packet().cllsLoginAck.value()->m_wGameFlag |= Common::GF_ALL_IN_REWARD;
        // The callback is given only the result code, so the amount is left here before it is
        // called. A failure sets it to 0, so that an earlier reward is not taken for this one.
        Define::ConstValue::ALL_IN_REWARD = BigInteger::Parse(reply->m_iRewardMoney).ToInt();
    } else {
        Debug::LogFormat("AllinRewardAck Result -> {0}", result);
        Define::ConstValue::ALL_IN_REWARD = 0;
    }
    // With a callback the routine ends here and leaves the balance alone: showing and adding the
    // chips is then the callback's part.
    if (callback) {
        callback(static_cast<uint8_t>(result));
        co_return;
    }
    // Whoever asked, and would have had the mascot tell of it, has gone (the player left the table
    // meanwhile), but the server has paid: the chips reach the balance all the same.
    if (result == SUCCESS) {
        const BigInteger reward = BigInteger::Parse(reply->m_iRewardMoney);
        auto& balance = DB::Account().balance;
        balance.set_value(balance.value() + reward);
        // Comes after the balance is set, since it is given the new total: with 500 chips and a
        // reward of 200 it gets 200 and 700.
        EffectManager::instance()->StartIncreaseEffect(reward, balance.value(), INCREASETYPE::CHIP_TOPBAR);
    }
}

void GameAccessControl::ReqSlotTournamentIndex(Action<> callback) {
    // Raises the flag and looks at its former value in one step. A call made while a request is
    // under way returns at once, and its callback is never called.
    if (std::exchange(IS_REQ_SLOT_TOURNAMENT_INDEX, true)) return;
    StartRoutine(RequestSlotTournamentIndex(std::move(callback)));
}

Routine GameAccessControl::RequestSlotTournamentIndex(Action<> callback) {
    // Lowers the flag however the routine ends, even if it is destroyed while waiting. If the flag
    // stayed up, no later request would get past ReqSlotTournamentIndex.
    const ScopeExit done([] { IS_REQ_SLOT_TOURNAMENT_INDEX = false; });
    const auto reply = New<CLLSGetSlotTournamentInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetSlotTournamentInfoReq>(), reply);

    if (reply->answered()) {
        SlotPlayCounter::instance().SetNextSlotTournamentInfo(reply->m_byIndex, reply->m_nGameNo,
                                                              reply->m_tStartTime, reply->m_tEndTime,
                                                              reply->m_tFeverStartTime);
    }
    // Called after the counter is updated, and also when the server was silent, so the caller is
    // not left waiting.
    callback();
    // What the counter holds now, which a silent server leaves as it was.
    const Ref<SLOT_TOURNAMENT_INFO> current = SlotPlayCounter::instance().GetCurrentTournamentSlotInfo();
    Debug::LogFormat("====> Get Slot Tournament Index : {0}, gameNo : {1}, start : {2}, end : {3}",
                     reply->m_byIndex, current ? current->nGameNo : 0, current ? current->m_tStartTime : 0,
                     current ? current->m_tEndTime : 0);
}

void GameAccessControl::RequestTournamentReward(Action<std::string> callback) {
    Job::Make(ReqMyTournamentResultReward(std::move(callback)));
}

// The callback gets the amount as the text the server sent, or "0" for a refusal or no answer.
Routine GameAccessControl::ReqMyTournamentResultReward(Action<std::string> callback) {
    const auto reply = New<CLLSGetSlotTournamentRewardAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetSlotTournamentRewardReq>(false), reply);

    if (reply->answered() && reply->m_Result == CLLSGetSlotTournamentRewardAck::ResultType::SUCCESS) {
        Debug::LogFormat("============  CLGSGetSlotTournamentRewardAck -> Money : {0},  Result : {1}",
                         reply->m_iResultMoney, reply->m_Result);
        callback(reply->m_iResultMoney);
    } else {
        // Also reached without an answer, in which case the logged values are merely those the
        // reply object was created with.
        Debug::LogFormat("====  Money : {0}, Result : {1}", reply->m_iResultMoney, reply->m_Result);
        callback("0");
    }
}
