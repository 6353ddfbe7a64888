#pragma once

#include <span>

#include "platform/core/random.h"

namespace standin {

class Room;

// Now and then a bot in the room greets with an emoticon, likes a player or buys one a drink.
// `emoticons` are those of the room, by their numbers.
void BotsGesture(Room& room, RandomSource& chance, std::span<const int> emoticons);

}  // namespace standin
