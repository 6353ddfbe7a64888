#pragma once

#include "standin/rooms/room.h"

namespace standin {

// Gives every player in the room that many free spins, in the giver's name.
void ShareFreeSpins(Room& room, Account& giver, int count);

}  // namespace standin
