#pragma once

#include "platform/core/json_record.h"

namespace standin {

// How many of the gifts that come with a rise of the smallest bet the player has taken. A veteran has them
// all.
struct BetRangeGifts {
    static constexpr std::string_view kName = "betRangeGifts";
    int taken = 0;
    JSON_FIELDS(taken)
};

}  // namespace standin
