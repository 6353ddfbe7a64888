/*
 * Brings players together in one room, by following someone into theirs or by inviting others to
 * one's own. Following ends in EnterRoom, so the usual entry checks apply. An invitation seats no
 * player here; it tells the invited what room it is.
 */
#include "net/game/rooms.h"
#include "net/lobby/friends.h"
#include "standin/account/profile.h"
#include "standin/rooms/entry.h"
#include "standin/social/couples.h"

namespace standin {
namespace {

void Follow(Session& session, const CLGSFollowEnterRoomReq& request) {
    using enum CLGSFollowEnterRoomAck::QZMMPacketResultType;
    const auto answer = [&](auto result) { session.Send(Refusal<CLGSFollowEnterRoomAck>(result)); };

    const Account* followed = session.casino.accounts.Find(request.m_iFollowUsn);
    if (!followed) return answer(RET_FOLLOW_ENTER_ROOM_ACK_ERR_INVALID_USER);
    Room* room = session.casino.State<Rooms>().RoomOf(*followed);
    if (!room) return answer(RET_FOLLOW_ENTER_ROOM_ACK_ERR_NOT_PLAY_GAME_USER);
    // This catches only the followed player's own room. A follower who sits in another one passes
    // here and is refused by EnterRoom.
    if (room->SeatOf(&session.account()) >= 0) return answer(RET_FOLLOW_ENTER_ROOM_ACK_ERR_ALREADY_SAME_ROOM);
    if (room->kind.isPrivate) return answer(RET_FOLLOW_ENTER_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT);

    // This reply grants the following, not the seat. EnterRoom then sends the game's room reply,
    // which may still be a refusal, for instance for too few chips.
    session.Send(CLGSFollowEnterRoomAck());
    EnterRoom(session, *room);
}

// Invitations, and word of those that found nobody, travel by the lobby server.
void Invite(Session& session, const CLGSUserInviteReq& request) {
    Casino& casino = session.casino;
    Account& host = session.account();
    Room* room = casino.State<Rooms>().RoomOf(host);
    if (!room) return;

    CLLSUserInviteBr invitation;
    invitation.m_usn = host.usn;
    invitation.m_szNickName = host.State<Profile>().nickname;
    invitation.m_sGameServerNo = Addresses::kGameServerNo;
    invitation.m_byGameType = static_cast<uint8_t>(room->kind.game);
    invitation.m_nGameSubType = room->kind.machine;
    invitation.m_sRoomNo = room->ShownNumber();
    invitation.m_byInviteType = static_cast<uint8_t>(room->kind.type);
    invitation.m_byGameGrade = room->kind.grade;

    CLLSUserInviteAck outcome;
    for (const int64_t usn : request.m_UserList) {
        Account* invited = casino.accounts.Find(usn);
        // A guest with a lobby session gets the invitation. Anyone else must be a known account
        // that BotTakesInvitation accepts, and the null check has to come before that call.
        if (Session* guest = casino.SessionOf(usn, Server::Lobby)) {
            guest->Send(invitation);
        } else if (!invited || !BotTakesInvitation(*room, *invited)) {
            // One failure marks the whole outcome: with three invited and one not reached, the
            // host gets a single error while the other two invitations stand.
            outcome.m_Result = CLLSUserInviteAck::ResultType::RET_USER_INVITE_ERR_FRIEND_NOT_CONNECT;
        }
    }
    if (Session* lobby = casino.SessionOf(host.usn, Server::Lobby)) lobby->Send(outcome);
}

const Handlers kCompanyHandlers{
    On<CLGSFollowEnterRoomReq>(Follow),
    On<CLGSUserInviteReq>(Invite),
};

}  // namespace

}  // namespace standin
