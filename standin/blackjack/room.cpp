/*
 * Ties blackjack to the room system: the size of its rooms, the greeting of a player who enters,
 * the refusal of one who cannot, and the user record shown to the table. Welcome starts the dealer
 * if need be, sends the newcomer the full table and tells the room who came. The handler table at
 * the end names these functions for the room code to call.
 */
#include "standin/rooms/room.h"

#include "net/game/blackjack_table.h"
#include "net/records/common.h"
#include "standin/account/profile.h"
#include "standin/blackjack/dealer.h"

namespace standin {
namespace {

// Stands behind the Describe<GAME_USER_INFO>() calls in Welcome; the character part is filled by a
// Describe of its own.
void FillUser(Account& account, GAME_USER_INFO& user) {
    const Profile& profile = account.State<Profile>();
    user.m_usn = account.usn;
    user.m_szNickName = profile.nickname;
    user.m_wLevel = profile.level;
    user.m_byPlatformType = profile.platformType;
    user.m_szPlatformID = profile.platformId;
    user.m_iTotalMoney = account.Balance(Currency::Chips).ToString();
    user.m_iTotalComp = account.Balance(Currency::Comps).ToString();
    user.m_CharacterInfo = account.Describe<CHARACTER_INFO>();
}

// The dealer is started before the table is described, so even the first player gets a next turn
// time. The loop over the seats then adds to the hole records that the description has begun.
void Welcome(Session& session, Room& room) {
    EnterBJRoomAck reply;
    reply.m_sRoomNo = room.number;
    reply.m_sHoleNo = room.SeatOf(&session.account());
    reply.m_byGameGrade = room.kind.grade;
    StartBlackjackDealer(room);
    DescribeBlackjackTable(room, reply);
    for (size_t seat = 0; seat < room.seats.size(); ++seat) {
        if (!room.seats[seat]) continue;
        // Seat and hole share one index. A player on two seats is listed twice, once for each.
        const auto& user = reply.m_UserList.emplace_back(room.seats[seat]->Describe<GAME_USER_INFO>());
        BJ_HOLE_INFO& hole = reply.m_stHoLeInfos.at(seat);
        hole.m_usn = user.m_usn;
        hole.m_nCommander_usn = user.m_usn;
        hole.m_nTotalMoney = user.m_iTotalMoney;
        hole.m_szNickName = user.m_szNickName;
    }
    session.Send(reply);

    EnterBJRoomBr news;
    news.m_sHoleNo = reply.m_sHoleNo;
    news.m_EnterUser = session.account().Describe<GAME_USER_INFO>();
    room.Broadcast(news, &session.account());
}

// An error without a case of its own gets the general refusal.
auto ResultOf(EntryError error) {
    using enum EnterBJRoomAck::QZMMPacketResultType;
    switch (error) {
        case EntryError::NoSuchRoom: return RET_ENTER_BJ_ROOM_ACK_ERR_IS_NOT_EXIST_ROOM;
        case EntryError::Full: return RET_ENTER_BJ_ROOM_ACK_ERR_ALREADY_FULL_ROOM_MEMBER;
        case EntryError::AlreadyInside: return RET_ENTER_BJ_ROOM_ACK_ERR_ALREADY_ENTER_ROOM;
        case EntryError::TooPoor: return RET_ENTER_BJ_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT;
        default: return RET_ENTER_BJ_ROOM_ACK_ERR_INVALID;
    }
}

void Refuse(Session& session, EntryError error) {
    session.Send(Refusal<EnterBJRoomAck>(ResultOf(error)));
}

// Seat numbers index the three bets an account has in BlackjackDealer, and Deal looks up a seat
// for each hole, so the seat count has to match the number of holes.
const Handlers kRoomHandlers{
    Fills<GAME_USER_INFO>(FillUser),
    Hosts(GAME_TYPE::eGAME_TYPE_BLACKJACK, {.seatCount = Common::MAX_BJ_ROOM_USER_COUNT,
                                            .botCount = 1,
                                            .welcome = Welcome,
                                            .refuse = Refuse,
                                            .botsSitAnywhere = true}),
};

}  // namespace

}  // namespace standin
