#pragma once

#include "standin/rooms/room.h"

namespace standin {

struct BetLimits {
    BigInteger min;
    BigInteger max;
};

// Raised with the limits of the room's channel, for a kind of room that has others.
struct SettingBetLimits {
    Casino& casino;
    const RoomKind& room;
    BetLimits& limits;
};

// The bets that the player may choose in the room, in ascending order.
std::vector<BigInteger> OfferedBets(Account& account, const RoomKind& room);

}  // namespace standin
