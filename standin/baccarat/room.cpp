/*
 * Lists the baccarat rooms of a channel and answers players who enter one. Listing opens whatever
 * rooms are missing, but their tables stay idle until Welcome starts the dealer for the first
 * player. Welcome then sends the newcomer the state of the tables and members, and announces the
 * newcomer to the room. Entries that fail are turned into the matching result code by ResultOf.
 */
#include "standin/rooms/room.h"

#include "net/game/baccarat.h"
#include "net/records/common.h"
#include "standin/baccarat/dealer.h"

namespace standin {
namespace {

constexpr int kListedRooms = 3;

// The room numbers of each channel's list: three rooms a channel, shown as 3 x (grade - 1) + 0..2. A room
// that has closed is replaced by a new one under the same number.
struct Listed {
    // Holds numbers, not pointers, so a room that has closed is noticed when Find no longer
    // returns it.
    std::map<int, std::array<std::optional<int>, kListedRooms>> byGrade;
};

GetBaccaratRoomListAck ListRooms(Session& session, const GetBaccaratRoomListReq& request) {
    Rooms& rooms = session.casino.State<Rooms>();
    GetBaccaratRoomListAck reply;
    // Grade 0 is treated as 1, which also keeps the shown numbers from going negative.
    const int grade = std::max<int>(request.m_byGameGrade, 1);
    auto& listed = session.casino.State<Listed>().byGrade[grade];
    for (int i = 0; i < kListedRooms; ++i) {
        std::optional<int>& number = listed[i];
        Room* room = number ? rooms.Find(*number) : nullptr;
        if (!room) {
            room = &rooms.Open({.game = GAME_TYPE::eGAME_TYPE_BACCARAT, .grade = grade});
            // The second room of grade 2 is shown as 3 x 1 + 1 = 4, whatever its real number is.
            room->shownNumber = kListedRooms * (grade - 1) + i;
        }
        // The real number is kept, as that is what Find needs on the next request.
        number = room->number;

        BACCARAT_ROOM_LIST_INFO& info = reply.m_RoomList.emplace_back();
        info.m_sRoomNo = static_cast<int16_t>(room->ShownNumber());
        // Empty seats are null, so the members are the seats less the nulls.
        info.m_nRoomMemberCnt = room->seats.size() - std::ranges::count(room->seats, nullptr);
        info.m_ScoreBoardList = room->State<BaccaratBoards>().tables;
    }
    return reply;
}

void Welcome(Session& session, Room& room) {
    EnterBaccaratRoomAck reply;
    reply.m_sRoomNo = static_cast<int16_t>(room.ShownNumber());
    reply.m_byGameGrade = room.kind.grade;
    // Started before the tables are described, so that even the first player receives their
    // opening times. For later players the call changes nothing.
    StartBaccaratDealer(room);
    reply.m_TableInfo = DescribeBaccaratTables(room);
    for (Account* member : room.seats) {
        // The count doubles as the next free index, so members are packed from 0 and gaps between
        // seats disappear.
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
        // Any other entry error is reported as a plain invalid request.
        default: return RET_ENTER_BACCARAT_GAME_ROOM_ACK_ERR_INVALID;
    }
}

void Refuse(Session& session, EntryError error) {
    session.Send(Refusal<EnterBaccaratRoomAck>(ResultOf(error)));
}

const Handlers kRoomHandlers{
    On<GetBaccaratRoomListReq>(ListRooms),
    Hosts(GAME_TYPE::eGAME_TYPE_BACCARAT, {.seatCount = Common::MAX_BACCARAT_ROOM_USER_COUNT,
                                           .botCount = 5,
                                           .welcome = Welcome,
                                           .refuse = Refuse}),
};

}  // namespace

}  // namespace standin
