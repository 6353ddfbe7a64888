#include "standin/rooms/room.h"

#include "net/game/baccarat.h"
#include "net/records/common.h"

namespace standin {
namespace {

void Welcome(Session& session, Room& room) {
    EnterBaccaratRoomAck reply;
    reply.m_sRoomNo = room.number;
    reply.m_byGameGrade = room.kind.grade;
    for (uint8_t table = 0; table < Common::MAX_BACCARAT_ROOM_TABLE_COUNT; ++table) {
        reply.m_TableInfo.push_back({.m_byTableNo = table,
                                     .m_byState = Common::DEF_BACCARAT_ROOM_STATUS_WAIT,
                                     .m_nNextTurnTime = room.casino.now(),
                                     .m_ScoreBoardInfo = {.m_byTableNo = table}});
    }
    for (Account* member : room.seats) {
        if (member) reply.m_Member.at(reply.m_nRoomMemberCnt++) = member->Describe<GAME_ROOM_MEMBER>();
    }
    session.Send(reply);

    EnterBaccaratRoomBr news;
    news.m_EnterMember = session.account().Describe<GAME_ROOM_MEMBER>();
    room.Broadcast(news, &session.account());
}

auto ResultOf(EntryError error) {
    using enum EnterBaccaratRoomAck::QZMMPacketResultType;
    switch (error) {
        case EntryError::NoSuchRoom: return RET_ENTER_BACCARAT_GAME_ROOM_ERR_IS_NOT_EXIST_ROOM;
        case EntryError::Full: return RET_ENTER_BACCARAT_GAME_ROOM_ERR_ALREADY_FULL_ROOM_MEMBER;
        case EntryError::AlreadyInside: return RET_ENTER_BACCARAT_GAME_ROOM_ERR_ALREADY_ENTER_ROOM;
        case EntryError::TooPoor: return RET_ENTER_BACCARAT_GAME_ROOM_ERR_NOT_HAVE_MIN_BET_MONEY;
        default: return RET_ENTER_BACCARAT_GAME_ROOM_ACK_ERR_INVALID;
    }
}

void Refuse(Session& session, EntryError error) {
    session.Send(Refusal<EnterBaccaratRoomAck>(ResultOf(error)));
}

const Handlers kHandlers{
    Hosts(GAME_TYPE::eGAME_TYPE_BACCARAT, {.seatCount = Common::MAX_BACCARAT_ROOM_USER_COUNT,
                                           .botCount = 5,
                                           .welcome = Welcome,
                                           .refuse = Refuse}),
};

}  // namespace

}  // namespace standin
