#pragma once

#include "flow/access/game_access_control.h"
#include "standin/rooms/room.h"
#include "support/game_tour.h"

// A tour of the ways into and out of rooms. It asks room entry directly, as the lobby's buttons would.
class RoomTour : public GameTour {
protected:
    static constexpr int kMachine = static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL);

    static Handle<GameAccessControl> Access() { return GameAccessControl::instance(); }
    static void AskForMachine(int channel = 1);

    void EnterMachine(int channel = 1);
    // For a slot scene that has not begun to load yet.
    void WaitForMachine();
    // Through a loading screen into the lobby, which has to take touches and be off the game server.
    void WaitForReturn();

    // Where the servers have the player; null for nowhere.
    standin::Room* RoomOfPlayer();
    // A bot at the player's table likes the player and shows an emoticon, as the room's bots do.
    void LikeAndWaveFromABot();
    // Types the chat's test command for chips, which the servers obey, and leaves the chat open.
    void TypeTheChatsTestCommandForChips(const BigInteger& chips);
};
