#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/big_integer.h"
#include "standin/slot/machine.h"

namespace standin {

// The piggy bank machine. Pigs on each of the first three reels give every pig on the screen a multiplier,
// one for each pig in the order of the keys, and the spin pays the bet times their sum, in tenths. The bank's
// gauge rises with the bonus symbols that land short of three, is full with three, which win the pig wheel,
// and empties when the wheel has been played.
namespace dodar_izira {

constexpr int kGame = 37;
constexpr uint8_t kPig = 11;
constexpr int kReelsThatMultiply = 3;
constexpr int kFullGauge = 100;
constexpr int kGaugeOfABonusSymbol = 10;
constexpr int kFullestShortOfTheBonus = 90;

bool Multiplies(const Keys& keys, int rows);
// One for each pig of the keys.
std::vector<int> DrawMultipliers(RandomSource& random, const Keys& keys);
// Nothing unless the keys multiply.
BigInteger PigWin(const Keys& keys, int rows, const std::vector<int>& multipliers, const BigInteger& bet);
// What a spin with so many bonus symbols leaves of the gauge.
int GaugeAfter(int gauge, int bonuses);

}  // namespace dodar_izira
}  // namespace standin
