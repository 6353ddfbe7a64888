#pragma once

#include <utility>

#include "platform/core/json_record.h"

namespace standin {

// The once-only rewards that a player has taken, as Common's GF_ bits.
struct GameFlags {
    static constexpr std::string_view kName = "gameFlags";

    int taken = 0;

    // False when it had been taken before.
    bool Take(int flag) { return (std::exchange(taken, taken | flag) & flag) == 0; }

    JSON_FIELDS(taken)
};

}  // namespace standin
