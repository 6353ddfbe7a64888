/*
 * Hosts the slot rooms and answers those who come to their door. A player who gets in is sent the
 * whole room in one reply, and then the room is told of the newcomer; a player who is turned away
 * gets a reply of the same type with an error code. The handler table at the end hands both
 * functions to the hosting code, along with the number of seats and bots.
 */
#include "standin/rooms/room.h"

#include "net/game/slot.h"
#include "net/records/common.h"
#include "standin/slot/tournament_schedule.h"

namespace standin {
namespace {

void Welcome(Session& session, Room& room) {
    auto reply = session.account().Describe<EnterSlotRoomAck>();
    reply.m_sRoomNo = room.number;
    reply.m_nGameNo = room.kind.machine;
    reply.m_byGameGrade = room.kind.grade;
    // A member's index in the reply is the seat number, so an empty seat leaves its entry as it
    // was made. The boss is the first one seated: with seats 1 and 3 taken, it is the player in
    // seat 1.
    for (size_t seat = 0; seat < room.seats.size(); ++seat) {
        if (!room.seats[seat]) continue;
        reply.m_Member.at(seat) = room.seats[seat]->Describe<GAME_ROOM_MEMBER>();
        if (reply.m_boss_usn == 0) reply.m_boss_usn = room.seats[seat]->usn;
    }
    if (room.kind.type == GAME_ROOM_TYPE::eGAME_ROOM_TYPE_TOURNAMENT) {
        const Tournament tournament = CurrentTournament(room.casino);
        reply.m_bTournament = true;
        reply.m_bTournamentFever = room.casino.now() >= tournament.feverStart;
        reply.m_tStartTime = tournament.start;
        reply.m_tEndTime = tournament.end;
    }
    session.Send(reply);

    EnterSlotRoomBr news;
    news.m_EnterMember = session.account().Describe<GAME_ROOM_MEMBER>();
    room.Broadcast(news, &session.account());
}

// An error without a case of its own, such as the Invalid that a tournament sets for the wrong
// machine, falls to the default.
auto ResultOf(EntryError error) {
    using enum EnterSlotRoomAck::QZMMPacketResultType;
    switch (error) {
        case EntryError::NoSuchRoom: return RET_ENTER_SLOT_ROOM_ACK_ERR_IS_NOT_EXIST_ROOM;
        case EntryError::Full: return RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_FULL_ROOM_MEMBER;
        case EntryError::AlreadyInside: return RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_ENTER_SLOT_ROOM;
        case EntryError::TooPoor: return RET_ENTER_SLOT_ROOM_ACK_ERR_NOT_HAVE_MIN_BET_MONEY;
        case EntryError::BoundElsewhere:
            return RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_PLAYING_ANOTHER_TOURNAMENT;
        default: return RET_ENTER_SLOT_ROOM_ACK_ERR_INVALID;
    }
}

void Refuse(Session& session, EntryError error) {
    session.Send(Refusal<EnterSlotRoomAck>(ResultOf(error)));
}

const Handlers kRoomHandlers{
    Hosts(
        GAME_TYPE::eGAME_TYPE_SLOT,
        {.seatCount = Common::MAX_SLOT_ROOM_USER_COUNT, .botCount = 3, .welcome = Welcome, .refuse = Refuse}),
};

}  // namespace

}  // namespace standin
