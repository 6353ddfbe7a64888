#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "net/records/room_codes.h"
#include "standin/core/handlers.h"

namespace standin {

// Players who ask for the same kind of room meet in one, unless it is private.
struct RoomKind {
    GAME_TYPE game = GAME_TYPE::eGAME_TYPE_SLOT;
    int machine = 0;  // slots only
    int grade = 1;
    GAME_ROOM_TYPE type = GAME_ROOM_TYPE::eGAME_ROOM_TYPE_NORMAL;
    bool isPrivate = false;

    bool operator==(const RoomKind&) const = default;
};

// It closes when its last player leaves, so keep its number, not the room.
class Room {
public:
    Room(Casino& casino, int number, const RoomKind& kind, int seatCount)
        : casino(casino), number(number), kind(kind), seats(seatCount) {}

    // -1 without one. Null asks for a free seat.
    int SeatOf(const Account* account) const;
    bool isFull() const { return SeatOf(nullptr) < 0; }
    // Throws when the room is full. Nobody is told.
    void Seat(Account& account);

    // Once to each player, who may hold several seats.
    template <class Message>
    void Broadcast(const Message& message, const Account* except = nullptr) const {
        for (auto seat = seats.begin(); seat != seats.end(); ++seat) {
            const Account* account = *seat;
            if (!account || account == except || std::find(seats.begin(), seat, account) != seat) continue;
            if (Session* session = casino.SessionOf(account->usn, Server::Game)) session->Send(message);
        }
    }

    // What a game remembers for as long as this room is open.
    template <class T>
    T& State() {
        return states_.Get<T>(*this);
    }
    // Null while nothing has asked for it.
    template <class T>
    T* FindState() {
        return states_.Find<T>();
    }

    // The number the game lists the room under, which players enter it by.
    int ShownNumber() const { return shownNumber.value_or(number); }

    Casino& casino;
    const int number;
    std::optional<int> shownNumber;
    const RoomKind kind;
    std::vector<Account*> seats;  // null where free

private:
    StateBag states_;
};

// Raised just before a room closes. What a round holds only while the room is open, such as the stakes of one
// not yet played out, ends with it.
struct RoomClosing {
    Room& room;
};

// Reached as `casino.State<Rooms>()`.
class Rooms {
public:
    explicit Rooms(Casino& casino) : casino_(casino) {}

    // Null when there is none. A bot may sit in several rooms.
    Room* Find(int number);
    // A room of that game, by the number it is shown under.
    Room* Find(GAME_TYPE game, int shownNumber);
    Room* RoomOf(const Account& account);

    // A private room and a couple's come without bots.
    Room& Open(const RoomKind& kind);
    Room& FindSeatOrOpen(const RoomKind& kind);
    // Each closes as its last player leaves, and every one as the servers stop.
    void Close(Room& room);
    void CloseAll();

private:
    Casino& casino_;
    std::map<int, Room> open_;
};

enum class EntryError { NoSuchRoom, Full, AlreadyInside, TooPoor, BoundElsewhere, Invalid };

// What room entry has to know of a game.
struct RoomGame {
    int seatCount;
    int botCount;
    // Sends the room reply to a player who has just been seated, and tells the others.
    void (*welcome)(Session& session, Room& room);
    void (*refuse)(Session& session, EntryError error);
    // Each bot takes a seat of its own, where a table's seats differ, rather than the first free one: with
    // one bot the first seat would never be a player's.
    bool botsSitAnywhere = false;

    // Null for a game that is not hosted.
    static const RoomGame* Of(GAME_TYPE type);
};

Registered Hosts(GAME_TYPE type, RoomGame game);

}  // namespace standin
