/*
 * Carries an entry from the player's choice to a room through a chain of requests whose answers
 * arrive later. QuickEnter stores the target in the fields, LobbyServerQuickEnter gets a server
 * number, and GameServerConnection opens the connection, whose outcome comes back through
 * LoginGameServer or OnGameServerUnreachable. After the login, RequestRoom picks the request by
 * m_enterType, and the handler of the room's reply stores the packet and calls SceneChange. The
 * later steps read the target from the fields and the server from DB::Server(), so both must be
 * set before the connection is asked for.
 */
#include "flow/access/game_access_control.h"

#include "flow/access/top_bar_link.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/subject_value_extensions.h"
#include "model/tables/room_records.h"
#include "model/web_records.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/store_in_model.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"

namespace {

// The lobby explains every failed entry in the slot room's terms.
constexpr auto kInvalidEntry =
    static_cast<uint8_t>(EnterSlotRoomAck::QZMMPacketResultType::RET_ENTER_SLOT_ROOM_ACK_ERR_INVALID);

constexpr int kCoupleChannel = 1;

// The reply object exists before the request is sent, so a non-null pointer proves nothing:
// answered() has to be checked before m_Result means anything. Each reply type brings its own
// result enum, and decltype picks the SUCCESS that belongs to it.
template <class Reply>
bool Succeeded(const Ref<Reply>& reply) {
    return reply->answered() && reply->m_Result == decltype(reply->m_Result)::SUCCESS;
}

// Tells the player why the lobby server named no game server. Results without a case of their own
// are only logged, so no box appears for them; the caller releases the touch lock either way.
void ExplainRefusal(const CLLSQuickEnterGameServerAck& reply) {
    using enum CLLSQuickEnterGameServerAck::ResultType;
    const Handle<MainScene> shell = MainScene::instance();
    const auto tell = [&](Localize text) {
        shell->ShowMessageBox(Utils::GetTableText(text), Utils::GetTableText(Localize::BUTTON_OK));
    };

    if (!reply.answered()) {
        // The lobby connection may have dropped, and then the box that is up offers the reload.
        if (!shell->IsActiveMessageBox()) tell(Localize::GAME_JOIN_ERR);
        return;
    }
    switch (reply.m_Result) {
        case RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_INVALID:
        case RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_FIND_SERVER: return tell(Localize::GAME_JOIN_ERR);
        case RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_ENOUGH_MONEY:
            return tell(Localize::MINBET_LOWER_CHIP_ERR);
        default: Debug::Log("CLLSQuickEnterGameServerReq failed!");
    }
}

// The reload box is recognised by two signs together: the lobby connection is down and a box is
// up. Neither is enough alone, since other messages use the same box.
bool IsReloadOnOffer() {
    return !LobbyServer::instance()->HadBeenConnected() && MainScene::instance()->IsActiveMessageBox();
}

}  // namespace

// SceneChange sets the type before it asks for the scene, so this is true already while a room
// loads. It stays true until the game server is left.
bool GameAccessControl::IsInRoom() {
    return DB::Game().connectGameType.value() != kNoGame;
}

// Room replies are handled by these listeners and not by the code that sent the request. That is
// why the request methods below just send and return, and why a followed room's reply lands in the
// same handler as a quick enter's.
void GameAccessControl::OnCreated() {
    ComponentSingleton::OnCreated();
    const Handle<GameServer> game = GameServer::instance();
    game->AddPacketEvent<EnterSlotRoomAck>(this, &GameAccessControl::OnEnterSlotRoomAck);
    game->AddPacketEvent<EnterBJRoomAck>(this, &GameAccessControl::OnEnterBJRoomAck);
    game->AddPacketEvent<EnterBaccaratRoomAck>(this, &GameAccessControl::OnEnterBaccaratRoomAck);
    game->AddPacketEvent<CLGSFollowEnterRoomAck>(this, &GameAccessControl::OnCLGSFollowEnterRoomAck);
    ListenForMatches();
    ListenForProgress();
}

void GameAccessControl::QuickEnter(int gameType, int gameNumber, int channel, SLOT_ENTER_TYPE slotEnterType,
                                   bool isInvite) {
    // Checked before anything is changed, so a bet the player cannot cover leaves touch unlocked
    // and the previous entry's fields as they were.
    if (!Utils::CheckMinBet(gameType, gameNumber, channel, slotEnterType)) return;
    MainScene::instance()->SetTouchState(false);
    m_nGameType = gameType;
    m_nGameNum = gameNumber;
    m_nGameChannel = channel;
    _SlotEnterType = slotEnterType;
    isInvite_ = isInvite;
    // The routine takes no arguments and reads the fields above, so they have to be stored before
    // it starts. The handle is kept for IsAskingForAGameServer.
    askingForAGameServer_ = StartRoutine(LobbyServerQuickEnter());
}

Routine GameAccessControl::LobbyServerQuickEnter() {
    const bool isAlone = m_nGameType == kBlackjack && DB::Blackjack().quickEnterSingleRoom.value();
    const bool isTournament = _SlotEnterType == SLOT_ENTER_TYPE::TOURNAMENT;
    if (isTournament) Debug::LogFormat("!!!!! Tournament Slot Enter - {0}", m_nGameNum);
    TopBarLink::CloseBuyNalia();

    const auto reply = New<CLLSQuickEnterGameServerAck>();
    // The empty reply is handed over together with the request and is read only after the yield.
    // If no answer came, it is still unanswered, which Succeeded and ExplainRefusal both test.
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSQuickEnterGameServerReq>(m_nGameType, isAlone, isTournament), reply);
    if (Succeeded(reply)) {
        // Touch stays locked on this path, because the entry goes on with connecting and logging
        // in. Only the refusal below unlocks it here.
        ConnectTo(reply->m_sGameServerNo, GAME_ENTER_TYPE::QUICK_ENTER);
    } else {
        ExplainRefusal(*reply);
        MainScene::instance()->SetTouchState(true);
        // Asked from a table without a game server, the lesson's, the player would be left at a table that
        // plays nothing. A lost lobby connection has its own way on.
        if (IsInRoom() && !GameServer::instance()->HadBeenConnected() && !IsReloadOnOffer()) GoToLobby();
    }
}

void GameAccessControl::QuickEnterForATC(int serverNumber, int gameType, int gameNumber, int channel,
                                         SLOT_ENTER_TYPE slotEnterType) {
    m_nGameType = static_cast<uint8_t>(gameType);
    m_nGameNum = static_cast<uint8_t>(gameNumber);
    m_nGameChannel = static_cast<uint8_t>(channel);
    _SlotEnterType = slotEnterType;
    // Cleared because RequestRoom would otherwise take a baccarat number for a room number if the
    // entry before this one was an invitation.
    isInvite_ = false;
    ConnectTo(serverNumber, GAME_ENTER_TYPE::QUICK_ENTER);
}

void GameAccessControl::ConnectTo(int gameServerNo, GAME_ENTER_TYPE enterType) {
    // GameServerConnection takes the address from serverInfo and not from an argument, so the
    // chosen server is stored first.
    SubjectValueExtensions::SetValue(DB::Server().serverInfo, gameServerNo);
    GameServerConnection(enterType);
}

void GameAccessControl::GameServerConnection(GAME_ENTER_TYPE enterType) {
    // Stored even when the connection is up already and the method returns below. RequestRoom
    // reads it after the login to decide what to ask for.
    m_enterType = enterType;
    const Handle<GameServer> game = GameServer::instance();
    if (game->HadBeenConnected()) return;

    // A login on the last connection is about to end unanswered, which must not fail this entry.
    StopRoutines(kLoginRoutine);
    const Ref<Web_ServerList_JsonWebData> server = DB::Server().serverInfo.value();
    // Without a server record there is no address to try, so the entry ends just as a failed
    // connection does.
    if (!server) return OnGameServerUnreachable();
    Debug::LogFormat("GameServerConnection :: {0}", server->ip);
    game->Initialize(server->ip, server->port);
    game->Connect();
}

void GameAccessControl::LoginGameServer() {
    // Started under a name so that GameServerConnection can stop a login left over from an earlier
    // connection without touching other routines.
    StartRoutine(LoginGameServer_Routine(), kLoginRoutine);
}

void GameAccessControl::OnGameServerUnreachable() {
    FailLogin();
}

Routine GameAccessControl::LoginGameServer_Routine() {
    // Taken before the request goes out. Synchronize then gets the local times of sending and
    // receiving along with the server's time, so requestTime must not be read after the yield.
    const int requestTime = UTCTimer::instance().localTime();
    const auto reply = New<CLGSLoginAck>();
    co_yield GameServerUtil::Send_Routine(
        New<CLGSLoginReq>(DB::Account().usn.value(), DB::Account().encryptKey.value()), reply);

    if (Succeeded(reply)) {
        // Clears the mark of an earlier failed entry before a room is requested, so that the lobby
        // does not explain a failure that is over.
        DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
        UTCTimer::instance().Synchronize(requestTime, UTCTimer::instance().localTime(),
                                         reply->m_nServerLocalTime);
        RequestRoom();
    } else {
        FailLogin();
    }
}

void GameAccessControl::FailLogin() {
    // The lobby could not load now, and its explanation would take the place of the only way on.
    if (IsReloadOnOffer()) return;
    MainScene::instance()->SetTouchState(true);
    // The login has no slot room result of its own to pass on, so a refused login, an unanswered
    // one and an unreachable server all give the lobby the same general reason.
    FailEntry(kInvalidEntry);
}

// Both values are written before GoToLobby, so they are in place when the lobby opens. Going there
// normally closes the game connection too, which matters because GameServerConnection stops early
// while one is still up.
void GameAccessControl::FailEntry(uint8_t reason) {
    DB::Server().isCLGSEnterRoomAckFailed.set_value(true);
    DB::Server().CLGSEnterRoomAckResult.set_value(reason);
    GoToLobby();
}

void GameAccessControl::RequestRoom() {
    using enum GAME_ENTER_TYPE;
    // Written for each type except NONE, not just for COUPLE, so a match played earlier does not
    // mark the next entry. It must come before the switch, since EnterRoomByRoomNo reads it to
    // choose the channel.
    if (m_enterType != NONE) DB::Game().matchingSlot.set_value(m_enterType == COUPLE);
    switch (m_enterType) {
        case NONE: return;
        case QUICK_ENTER:
            // Three ways for a quick enter: game type 2 or 3 asks the server for a room at once,
            // baccarat with an invitation treats m_nGameNum as the room to enter, and plain
            // baccarat stores the limits of the chosen channel and opens its lobby without asking
            // for a room.
            if (m_nGameType != kBaccarat) return QuickEnterRoom();
            if (isInvite_) return EnterRoomByRoomNo(kBaccarat, m_nGameNum, true);
            DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockInfo(kBaccarat, 1, m_nGameChannel));
            return GoToBaccaratGameLobbyScene();
        case FOLLOW_PLAY_TOGETHER:
        case INVITE: return FollowEnterRoom(_followPlayTogetherUsn);
        // A move sends no room request here: the scene is loaded straight away with the game type
        // and channel still held in the fields.
        case MOVE: return SceneChange(m_nGameChannel, true);
        case COUPLE:
            // The partner may arrive while the scene is still loading.
            StoreInModel(*GameServer::instance(), DB::Packet().enterSlotRoomBr);
            return EnterRoomByRoomNo(kSlot, m_nGameNum);
    }
}

void GameAccessControl::QuickEnterRoom() {
    GameServer::instance()->Send(New<QuickEnterGameRoomReq>(
        m_nGameType, m_nGameNum, DB::Blackjack().quickEnterSingleRoom.value(), m_nGameChannel));
}

// The channel comes from the first rule that fits: a match uses channel 1, a table picked for the
// same game gives its grade, and otherwise the stored channel stays. With a picked baccarat table
// of grade 3, an ordinary entry sends 3, while an invitation sends the channel that QuickEnter
// stored.
void GameAccessControl::EnterRoomByRoomNo(int gameType, int roomNo, bool isInvite) {
    const Ref<GameLockTable> picked = DB::Game().enterGameLockTableInfo.value();
    if (DB::Game().matchingSlot.value()) {
        m_nGameChannel = kCoupleChannel;
    } else if (!isInvite && picked && picked->gametype == gameType) {
        m_nGameChannel = picked->grade;
    }
    m_nGameType = gameType;
    m_nGameNum = roomNo;
    GameServer::instance()->Send(New<CLGSEnterRoombyRoomNoReq>(gameType, roomNo, m_nGameChannel));
}

void GameAccessControl::FollowEnterRoom(int64_t usn) {
    GameServer::instance()->Send(New<CLGSFollowEnterRoomReq>(usn));
}

// Needs enterGameLockTableInfo to be set, which SceneChange does when a blackjack room is entered.
// The grade is copied to m_nGameChannel too, so the fields agree with the request.
void GameAccessControl::MoveRoom() {
    m_nGameChannel = DB::Game().enterGameLockTableInfo.value()->grade;
    GameServer::instance()->Send(New<CLGSMoveRoomReq>(kBlackjack, 0, m_nGameChannel));
}

// Only asks. connectGameType is not cleared here, so IsInRoom stays true until the game server is
// left.
bool GameAccessControl::LeaveGameRoom() {
    return GameServer::instance()->Send(New<LeaverGameRoomReq>(DB::Game().connectGameType.value()));
}

// The common start of the three room handlers. On a refusal the trip to the lobby has been
// requested by the time this returns false, so the caller must return at once and not store the
// packet or load a scene.
bool GameAccessControl::AcceptRoom(bool isGranted, uint8_t reasonOtherwise) {
    DB::Game().currentRoomUsnList.Clear();
    if (isGranted) {
        DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
    } else {
        FailEntry(reasonOtherwise);
    }
    return isGranted;
}

void GameAccessControl::OnEnterSlotRoomAck(const Ref<EnterSlotRoomAck>& ack) {
    // The slot reply's own result goes to the lobby unchanged, because the lobby reads reasons in
    // these terms. The other two handlers have to use the general reason.
    if (!AcceptRoom(Succeeded(ack), static_cast<uint8_t>(ack->m_Result))) return;
    DB::Packet().enterSlotRoomAck.set_value(New<EnterSlotRoomAck>(*ack));
    // The last spin was at another machine: a room reads its results from the entry until it spins.
    DB::Packet().spin_reel_ack.set_value(nullptr);
    if (ack->m_bTournament) ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL = ack->m_byGameGrade;
    // SceneChange chooses the scene by this field. A followed friend may be in another kind of
    // game than the one last entered, so the reply that arrived decides it.
    m_nGameType = kSlot;
    SceneChange(ack->m_byGameGrade, true, ack->m_nGameNo);
}

void GameAccessControl::OnEnterBJRoomAck(const Ref<EnterBJRoomAck>& ack) {
    if (!AcceptRoom(Succeeded(ack), kInvalidEntry)) return;
    // The packet is stored before the scene is requested, so the table can find it from its first
    // moment.
    DB::Packet().enterBJRoomAck.set_value(New<EnterBJRoomAck>(*ack));
    m_nGameType = kBlackjack;
    SceneChange(ack->m_byGameGrade, true);
}

void GameAccessControl::OnEnterBaccaratRoomAck(const Ref<EnterBaccaratRoomAck>& ack) {
    if (!AcceptRoom(Succeeded(ack), kInvalidEntry)) return;
    DB::Packet().enterBaccaratRoomAck.set_value(New<EnterBaccaratRoomAck>(*ack));
    // SceneChange leaves these limits alone for baccarat, so they are set here from the grade of
    // the room that was really granted.
    DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockInfo(kBaccarat, 1, ack->m_byGameGrade));
    m_nGameType = kBaccarat;
    SceneChange(ack->m_byGameGrade, true);
}

// After a success the room's own reply follows.
void GameAccessControl::OnCLGSFollowEnterRoomAck(const Ref<CLGSFollowEnterRoomAck>& ack) {
    if (!Succeeded(ack)) return FailEntry(kInvalidEntry);
    DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
}
