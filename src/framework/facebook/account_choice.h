#pragma once

#include <string>

#include "platform/core/big_integer.h"

struct AccountSummary {
    std::string name;
    int level = 0;
    BigInteger money;
};

// Asks a guest whether to go on with the other account that their Facebook user already has.
std::string AccountChoiceText(const AccountSummary& facebook, const AccountSummary& guest);
