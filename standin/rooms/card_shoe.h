#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/random.h"

namespace standin {

// The shoe of both card tables: `decks` full decks, shuffled. A card is its rank (2 to 14, the ace) shifted
// left by four, or its suit.
std::deque<int32_t> NewShoe(RandomSource& random, int decks);
// Takes the top card; the shoe must not be empty.
int32_t TakeCard(std::deque<int32_t>& shoe);

}  // namespace standin
