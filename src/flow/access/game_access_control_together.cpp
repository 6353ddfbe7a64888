/*
 * Takes the player to a room because of somebody else: following a friend, or being matched for a
 * couple slot. Answers from the lobby server start a match or report a refusal, and the move
 * itself closes the game server connection and opens one to the server that holds the room. A
 * followed friend's usn and server are kept in fields, because leaving the present room may be
 * finished only later. ListenForMatches has to run before a matching request for its answer to be
 * heard.
 */
#include "flow/access/game_access_control.h"
#include "flow/access/top_bar_link.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/store_in_model.h"
#include "net/game/rooms.h"
#include "net/lobby/matching.h"
#include "platform/core/clock.h"

namespace {

// The seconds WaitDisconnect gives the old connection to close before it goes on regardless.
constexpr double kLongestClose = 1;

void OnMatchingInvitation(const Ref<CLLSInviteSlotMatchingReq>& invitation) {
    DB::Server().ReciveInvite_Event.value()(invitation->m_nGameNo, invitation->m_szNickName,
                                            invitation->m_usn);
}

}  // namespace

// The list counts only while the player is in a room; outside one the answer is false whatever it
// still holds.
bool GameAccessControl::IsSameRoomByUsn(int64_t usn) const {
    return IsInRoom() && DB::Game().currentRoomUsnList.Contains(usn);
}

void GameAccessControl::FollowPlayTogetherCheck(int64_t usn, int16_t gameServerNo) {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetTouchState(false);
    // At the same table already: only a message is shown, and neither a target nor a departure is
    // recorded.
    if (IsSameRoomByUsn(usn)) {
        return shell->ShowMessageBox(Utils::GetTableText(Localize::UNABLE_TO_JOIN_THE_TABLE),
                                     Utils::GetTableText(Localize::BUTTON_OK));
    }

    // Kept in fields because FollowPlayTogether takes only the kind of entry, and may be called
    // long after this method has returned.
    _followPlayTogetherUsn = usn;
    _followPlayTogetherGameServerNo = gameServerNo;
    DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::RESERVE_BY_FOLLOWING);
    DB::Game().isLeaveReserved.set_value(true);
    // The reservation above has to be in place before Exit starts the departure. Exit gives false
    // when there is no top bar to carry it out, and the move is then made at once, as it is
    // outside a room.
    if (IsInRoom() && TopBarLink::Exit()) return;
    FollowPlayTogether(GAME_ENTER_TYPE::FOLLOW_PLAY_TOGETHER);
}

void GameAccessControl::FollowPlayTogether(GAME_ENTER_TYPE enterType) {
    // Any room the player was in has been left by now: the friend's room starts with no departure reserved,
    // which would otherwise send the player away at its first round's end and hold back its offers.
    DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::LEAVE_TO_LOBBY);
    DB::Game().isLeaveReserved.set_value(false);
    GameServer::instance()->Disconnect(false);
    ConnectTo(_followPlayTogetherGameServerNo, enterType);
}

void GameAccessControl::InviteMyRoom() {
    // A copy, so that removing those already at this table leaves the model's list whole. With 11,
    // 12 and 13 listed and 12 in the room, the request names 11 and 13.
    std::vector<int64_t> guests = DB::Window().followingIndiceForIgnoreInviteList.items();
    std::erase_if(guests, [this](int64_t usn) { return IsSameRoomByUsn(usn); });
    GameServer::instance()->Send(New<CLGSUserInviteReq>(std::move(guests)));
}

void GameAccessControl::ListenForMatches() {
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    lobby->AddPacketEvent<CLLSStartSlotMatchingAck>(this, [this](const Ref<CLLSStartSlotMatchingAck>& match) {
        if (match->m_Result == CLLSStartSlotMatchingAck::ResultType::SUCCESS)
            StartMatchingPlay(kSlot, match->m_sRoomNo, match->m_sGameServerNo);
    });

    using FriendAck = CLLSStartSlotMatchingTogetherFriendAck;
    lobby->AddPacketEvent<FriendAck>(this, [this](const Ref<FriendAck>& ack) {
        using enum FriendAck::ResultType;
        // Only these two results reach the callback, which is the one that Start_FriendTogether
        // stored last; other results are passed over.
        if (ack->m_Result == RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT ||
            ack->m_Result == RET_START_SLOT_MATCHING_TOGETHER_FRIEND_ALREADY_INVITEED)
            FriendInvite_Reject(static_cast<uint8_t>(ack->m_Result));
    });

    lobby->AddPacketEvent<CLLSInviteSlotMatchingReq>(&OnMatchingInvitation);
    Ignore<CLLSInviteSlotMatchingNT>(*lobby);
}

void GameAccessControl::Start_CoupleMatching() {
    LobbyServer::instance()->Send(New<CLLSStartSlotMatchingReq>(Utils::getCoupleSlotGameNo()));
}

void GameAccessControl::Start_FriendTogether(const FRIEND_INFO& friendInfo, Action<uint8_t> onReject) {
    Debug::LogError("Start_FriendTogether");
    FriendInvite_Reject = std::move(onReject);
    LobbyServer::instance()->Send(
        New<CLLSStartSlotMatchingTogetherFriendReq>(friendInfo.m_usn, Utils::getCoupleSlotGameNo()));
}

void GameAccessControl::OnFriendInviteSelect(bool accept, int64_t usn) {
    using enum CLLSInviteSlotMatchingAck::ResultType;
    LobbyServer::instance()->Send(
        New<CLLSInviteSlotMatchingAck>(accept ? SUCCESS : RET_INVITE_SLOT_MATCHING_INVITE_REJECT, usn));
}

void GameAccessControl::StartMatchingPlay(int gameType, int roomNo, int gameServerNo) {
    StartRoutine(WaitDisconnect(gameType, roomNo, gameServerNo));
}

Routine GameAccessControl::WaitDisconnect(int gameType, int roomNo, int gameServerNo) {
    const Handle<GameServer> game = GameServer::instance();
    // The baccarat lobby has a connection without being a room.
    if (IsInRoom() || game->HadBeenConnected()) {
        // A login still under way is stopped first, so that it does not carry on over the
        // connection being closed.
        StopRoutines(kLoginRoutine);
        // Lowered before the close begins: a flag left from an earlier close would end the wait at
        // once, and lowering it afterwards could wipe out this one.
        game->Disconnected_Finish = false;
        game->Disconnect(false);
        const double deadline = Clock::time() + kLongestClose;
        // Ends on whichever comes first. Started at 10.0, it gives up just after 11.0.
        co_yield WaitUntil([&] { return game->Disconnected_Finish || Clock::time() > deadline; });
    }
    // Set only after the wait, so that the old room keeps its own type and number while it closes.
    m_nGameType = gameType;
    m_nGameNum = roomNo;
    ConnectTo(gameServerNo, GAME_ENTER_TYPE::COUPLE);
    game->Disconnected_Finish = false;
}
