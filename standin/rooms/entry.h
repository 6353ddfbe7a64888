#pragma once

#include "standin/rooms/room.h"

namespace standin {

// Raised for an entry that would otherwise be granted. A listener may refuse it.
struct EntryRequested {
    Account& account;
    const RoomKind& kind;
    std::optional<EntryError>& refusal;
};

// Raised after the room reply has been sent.
struct RoomEntered {
    Session& session;
    Room& room;
};

// Raised while the player still has the seat.
struct LeavingRoom {
    Session& session;
    Room& room;
};

// Both answer a game session with the room reply of that game, be it a welcome or a refusal.
void EnterRoom(Session& session, Room& room);
void EnterAnyRoom(Session& session, const RoomKind& kind);

// Tells the others. False when the player was in no room.
bool LeaveRoom(Session& session);

}  // namespace standin
