#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/big_integer.h"
#include "platform/core/random.h"

namespace standin {

class Room;

// What the dealers of both card tables share: the shoe, and the limits of a room's channel.

// `decks` full decks, shuffled. A card is its rank (2 to 14, the ace) shifted left by four, or its suit.
std::deque<int32_t> NewShoe(RandomSource& random, int decks);
// Takes the top card; the shoe must not be empty.
int32_t TakeCard(std::deque<int32_t>& shoe);

struct CardTableLimits {
    BigInteger min, max;
};
// The channel's row of the game-lock table for the room's game and grade; none without one.
std::optional<CardTableLimits> ChannelLimits(Room& room);

}  // namespace standin
