#pragma once

#include "platform/core/random.h"

namespace standin {

class Room;

// Now and then a bot at the table greets with an emoticon, likes a player or buys one a drink.
void BotsGesture(Room& room, RandomSource& chance);

}  // namespace standin
