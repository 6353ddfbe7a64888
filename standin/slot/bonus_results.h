#pragma once

#include <optional>

#include "net/records/slot_records.h"
#include "platform/core/big_integer.h"
#include "platform/core/random.h"
#include "standin/slot/machine.h"

namespace standin {

class Tables;

// What a bonus game is to show, and its win: the server's decision, drawn from the tables. `variant` is 1 for
// a bonus that extend-bonus symbols won; `trigger` holds the keys of the spin that won it.
struct BonusDraw {
    int game = 0;
    BigInteger bet;
    int variant = 0;
    Keys trigger;
    std::optional<int> wheelValue{};  // for a test, where the game is a wheel
};

// None for a game whose bonus is not drawn here.
std::optional<RESULT_SLOT_BONUS> DrawBonusResult(Tables& tables, const BonusDraw& draw, RandomSource& random);

}  // namespace standin
