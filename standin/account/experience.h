#pragma once

#include <optional>

#include "net/game/account.h"
#include "standin/core/account.h"

namespace standin {

struct Earnings {
    int64_t exp = 0;
    BigInteger comps;
    std::optional<CLGSUserLevelUpNt> levelUp;  // for the caller to send after its result
};

// Adds the experience and the comps that a bet earns, and pays for each level that is reached.
Earnings EarnFromBet(Account& account, const BigInteger& bet);

}  // namespace standin
