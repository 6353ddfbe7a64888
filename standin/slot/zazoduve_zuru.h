#pragma once

#include "standin/slot/machine.h"

namespace standin {

// Zazoduve Zuru: three wheels on the middle line spin the cash wheel. In such a spin the wilds of the first
// two reels may stand in for their wheels, and those that multiply multiply the wheel's prizes too.
namespace zazoduve_zuru {

constexpr int kGame = 46;
constexpr uint8_t kWheel = 10;
constexpr uint8_t kFirstWild = 6;
constexpr uint8_t kLastWild = 9;
constexpr int kStandInChance = 35;  // in a hundred, for each of the first two reels

// The bars pay so many times what the table gives them, three alike on a line: the triple bar 20, the double
// 12 and the single 8, as the machine's pay table shows them.
constexpr uint8_t kBar = 12;
constexpr uint8_t kTripleBar = 14;
constexpr int kBarTimes[] = {8, 12, 20};  // from the bar up
Outcome Paid(const Machine& machine, Outcome outcome);

// A wheel on the last reel's middle cell, and on each of the others a wheel or a wild.
bool WinsBonus(const Keys& keys, int rows);
// The keys of a spin that wins the bonus, with some of the first two wheels turned into wilds.
Keys StandInWilds(RandomSource& random, Keys keys, int rows);

}  // namespace zazoduve_zuru
}  // namespace standin
