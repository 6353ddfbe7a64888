#pragma once

#include "model/db.h"
#include "model/db/game.h"

// What kind of room the game connection is for.
namespace RoomType {

inline bool IsBlackjack() {
    return DB::Game().connectGameType.value() == 2;
}
inline bool IsSlot() {
    return DB::Game().connectGameType.value() == 3;
}
inline bool IsBaccarat() {
    return DB::Game().connectGameType.value() == 4;
}
inline bool IsCouple() {
    return DB::Game().matchingSlot.value();
}

}  // namespace RoomType
