#include "standin/rooms/room.h"

#include "standin/account/bots.h"

namespace standin {
namespace {

using RoomGames = std::map<GAME_TYPE, RoomGame>;

}  // namespace

const RoomGame* RoomGame::Of(GAME_TYPE type) {
    const auto found = Immortal<RoomGames>().find(type);
    return found == Immortal<RoomGames>().end() ? nullptr : &found->second;
}

Registered Hosts(GAME_TYPE type, RoomGame game) {
    Immortal<RoomGames>().emplace(type, game);
    return {};
}

int Room::SeatOf(const Account* account) const {
    const auto seat = std::ranges::find(seats, account);
    return seat == seats.end() ? -1 : static_cast<int>(seat - seats.begin());
}

void Room::Seat(Account& account) {
    seats.at(SeatOf(nullptr)) = &account;
}

Room* Rooms::Find(int number) {
    const auto found = open_.find(number);
    return found == open_.end() ? nullptr : &found->second;
}

void Rooms::Close(Room& room) {
    Raise(RoomClosing{room});
    open_.erase(int(room.number));
}

void Rooms::CloseAll() {
    while (!open_.empty()) Close(open_.begin()->second);
}

Room* Rooms::Find(GAME_TYPE game, int shownNumber) {
    for (auto& [number, room] : open_) {
        if (room.kind.game == game && room.ShownNumber() == shownNumber) return &room;
    }
    return nullptr;
}

Room* Rooms::RoomOf(const Account& account) {
    for (auto& [number, room] : open_) {
        if (room.SeatOf(&account) >= 0) return &room;
    }
    return nullptr;
}

Room& Rooms::Open(const RoomKind& kind) {
    const RoomGame& game = Immortal<RoomGames>().at(kind.game);
    int number = 1;
    while (open_.contains(number)) ++number;
    Room& room = open_.try_emplace(number, casino_, number, kind, game.seatCount).first->second;

    if (!kind.isPrivate && kind.type != GAME_ROOM_TYPE::eGAME_ROOM_TYPE_MATCH) {
        std::vector<Account*> bots = Bots(casino_);
        casino_.random.Shuffle(bots);
        for (int i = 0; i < game.botCount; ++i) {
            Account& bot = *bots.at(i);
            // Its own seat, when free, draws nothing from the casino's sequence, so the rest of the room's
            // draws stay as they were.
            const size_t own = static_cast<size_t>(bot.usn) % room.seats.size();
            if (game.botsSitAnywhere && !room.seats.at(own)) {
                room.seats.at(own) = &bot;
            } else {
                room.Seat(bot);
            }
        }
    }
    return room;
}

Room& Rooms::FindSeatOrOpen(const RoomKind& kind) {
    for (auto& [number, room] : open_) {
        if (room.kind == kind && !kind.isPrivate && !room.isFull()) return room;
    }
    return Open(kind);
}

}  // namespace standin
