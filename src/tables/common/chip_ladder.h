#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/big_integer.h"

// The chips of the card tables: 45 denominations from 50 to 5 x 10^23, alternately x2 and x5, each named
// like its icon in the atlas "Chips" ("Chips_50" .. "Chips_500cc"). Rung i's 3D chip is "Chip" + (i + 1).
namespace ChipLadder {

constexpr int kRungs = 45;

const std::vector<std::string>& Names();
const std::vector<BigInteger>& Values();
// "Chips_5K" is 5000: the first group suffix that the name holds, K to cc, stands for its zeros.
BigInteger ValueOfName(std::string_view name);

// An amount as chips, greedily from the largest rung down: counts[i] chips of Values()[i]. What is left
// below 50 makes no chip and stays in rest.
struct Chips {
    std::array<int, kRungs> counts{};
    BigInteger rest;
};
// A count that does not fit 32 bits is a fault.
Chips Split(const BigInteger& amount);

}  // namespace ChipLadder
