/*
 * Decides who may enter a room, seats them and takes them out again. Requests by kind go through
 * EnterAnyRoom, which finds or opens a room, and requests for a given room go straight to
 * EnterRoom. Both rely on Objection for the checks and on the game's RoomGame for the reply.
 * Leaving, moving and losing the game connection share LeaveRoom, which also closes a room once
 * its last player has gone.
 */
#include "standin/rooms/entry.h"

#include <algorithm>

#include "net/game/rooms.h"
#include "net/lobby/session.h"
#include "net/records/player_records.h"
#include "standin/account/profile.h"
#include "standin/rooms/channel_limits.h"

namespace standin {
namespace {

struct MachineRow {
    static constexpr std::string_view kTable = "Slot Game ID Table";
    int id = 0;
    JSON_FIELDS(id)
};

// Only the lobby server is told that a slot entry is for the tournament.
struct LastQuickEnter {
    // Set on the lobby session and read from there by QuickEnter, which runs on the game session.
    bool isForTournament = false;
};

// The first objection found is the one reported, so a player who is both seated and too poor hears
// of the seat. Machines are checked for slots alone.
std::optional<EntryError> Objection(Account& account, const RoomKind& kind) {
    Tables& tables = account.casino.tables;
    const std::optional<ChannelLimits> limits = ChannelLimitsOf(tables, kind);
    const bool isMachineKnown =
        kind.game != GAME_TYPE::eGAME_TYPE_SLOT ||
        tables.Find<MachineRow>([&](const MachineRow& row) { return row.id == kind.machine; });
    if (!limits || !isMachineKnown) return EntryError::Invalid;
    if (account.casino.State<Rooms>().RoomOf(account)) return EntryError::AlreadyInside;
    if (account.Balance() < limits->min) return EntryError::TooPoor;
    std::optional<EntryError> refusal;
    // A listener writes its refusal through the reference, so it has to be read after the event.
    Raise(EntryRequested{account, kind, refusal});
    return refusal;
}

// A game that is not hosted has no reply to refuse with.
void Refuse(Session& session, GAME_TYPE type, EntryError error) {
    const RoomGame* game = RoomGame::Of(type);
    game ? game->refuse(session, error) : session.Close();
}

CLLSQuickEnterGameServerAck PickGameServer(Session& session, const CLLSQuickEnterGameServerReq& request) {
    using Reply = CLLSQuickEnterGameServerAck;
    if (!RoomGame::Of(GAME_TYPE{request.m_byGameType}))
        return Refusal<Reply>(Reply::ResultType::RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_INVALID);
    session.State<LastQuickEnter>().isForTournament = request.m_bTournament;
    Reply reply;
    reply.m_sGameServerNo = Addresses::kGameServerNo;
    return reply;
}

void QuickEnter(Session& session, const QuickEnterGameRoomReq& request) {
    // A grade of 0 becomes 1, the lowest that a quick entry asks for.
    RoomKind kind{.game = GAME_TYPE{request.m_byGameType}, .grade = std::max<int>(request.m_byGameGrade, 1)};
    // The client sends its blackjack preference whatever the game.
    kind.isPrivate = kind.game == GAME_TYPE::eGAME_TYPE_BLACKJACK && request.m_bySingleRoom;
    if (kind.game == GAME_TYPE::eGAME_TYPE_SLOT) {
        kind.machine = request.m_nGameNo;
        Session* lobby = session.casino.SessionOf(session.account().usn, Server::Lobby);
        // Reading the flag clears it, so one tournament request marks one slot entry. Without a
        // lobby session the entry is an ordinary one.
        if (lobby && std::exchange(lobby->State<LastQuickEnter>().isForTournament, false))
            kind.type = GAME_ROOM_TYPE::eGAME_ROOM_TYPE_TOURNAMENT;
    }
    EnterAnyRoom(session, kind);
}

void EnterByNumber(Session& session, const CLGSEnterRoombyRoomNoReq& request) {
    const GAME_TYPE game{request.m_byGameType};
    Room* room = session.casino.State<Rooms>().Find(game, request.m_sRoomNo);
    room ? EnterRoom(session, *room) : Refuse(session, game, EntryError::NoSuchRoom);
}

void Move(Session& session, const CLGSMoveRoomReq& request) {
    // The old seat must be given up first, or Objection would refuse the move as AlreadyInside. If
    // the new entry is refused, the player is left without a room.
    LeaveRoom(session);
    EnterAnyRoom(session, {GAME_TYPE{request.m_byGameType}, request.m_nGameNo, request.m_byGameGrade});
}

LeaveGameRoomAck Leave(Session& session) {
    if (LeaveRoom(session)) return {};
    return Refusal<LeaveGameRoomAck>(
        LeaveGameRoomAck::QZMMPacketResultType::RET_LEAVER_ROOM_ACK_ERR_ALREADY_LEAVE);
}

void LeaveWithConnection(const LoggingOut& event) {
    // The seat belongs to the game connection; losing the lobby one does not give it up.
    if (event.session.server == Server::Game) LeaveRoom(event.session);
}

void CloseEveryRoom(const ServersStopping& stopping) {
    stopping.casino.State<Rooms>().CloseAll();
}

void FillWhereabouts(Account& account, USER_PROFILE_INFO& info) {
    const Room* room = account.casino.State<Rooms>().RoomOf(account);
    if (!room) return;
    info.m_sGameServerNo = Addresses::kGameServerNo;
    info.m_byGameType = static_cast<uint8_t>(room->kind.game);
    info.m_nGameSubType = room->kind.machine;
    info.m_byGameRoomType = static_cast<uint8_t>(room->kind.type);
}

const Handlers kEntryHandlers{
    On<CLLSQuickEnterGameServerReq>(PickGameServer),
    On<QuickEnterGameRoomReq>(QuickEnter),
    On<CLGSEnterRoombyRoomNoReq>(EnterByNumber),
    On<CLGSMoveRoomReq>(Move),
    On<LeaverGameRoomReq>(Leave),
    When<LoggingOut>(LeaveWithConnection),
    When<ServersStopping>(CloseEveryRoom),
    Fills<USER_PROFILE_INFO>(FillWhereabouts),
};

}  // namespace

// The room's game must be hosted, as its RoomGame is used without a null check. The player is
// seated before the welcome, so the reply can already describe the room with them in it.
void EnterRoom(Session& session, Room& room) {
    if (const auto error = Objection(session.account(), room.kind))
        return Refuse(session, room.kind.game, *error);
    if (room.isFull()) return Refuse(session, room.kind.game, EntryError::Full);
    room.Seat(session.account());
    RoomGame::Of(room.kind.game)->welcome(session, room);
    Raise(RoomEntered{session, room});
}

void EnterAnyRoom(Session& session, const RoomKind& kind) {
    // Checking before FindSeatOrOpen keeps a refused player from opening a room. EnterRoom checks
    // again, so listeners of EntryRequested may be asked twice for one entry and should not count
    // the calls.
    const auto error = RoomGame::Of(kind.game) ? Objection(session.account(), kind) : EntryError::Invalid;
    error ? Refuse(session, kind.game, *error)
          : EnterRoom(session, session.casino.State<Rooms>().FindSeatOrOpen(kind));
}

bool LeaveRoom(Session& session) {
    Rooms& rooms = session.casino.State<Rooms>();
    Account& account = session.account();
    Room* room = rooms.RoomOf(account);
    if (!room) return false;

    Raise(LeavingRoom{session, *room});
    // The seat is emptied rather than erased, so the others keep their seat numbers.
    std::ranges::replace(room->seats, &account, nullptr);
    LeaveGameRoomBr news;
    news.m_usn = account.usn;
    room->Broadcast(news);

    const auto isPlayer = [](Account* seated) { return seated && !seated->State<Profile>().isBot; };
    // Bots alone do not keep a room open: seats of a bot, nobody and a bot close it. The room must
    // not be used after this.
    if (std::ranges::none_of(room->seats, isPlayer)) rooms.Close(*room);
    return true;
}

}  // namespace standin
