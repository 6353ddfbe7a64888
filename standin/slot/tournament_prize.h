#pragma once

#include "platform/core/json_record.h"

namespace standin {

// What a player has won in tournaments and not collected yet.
struct TournamentPrize {
    static constexpr std::string_view kName = "tournamentPrize";

    BigInteger chips;

    JSON_FIELDS(chips)
};

}  // namespace standin
