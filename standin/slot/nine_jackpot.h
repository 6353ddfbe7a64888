#pragma once

#include <array>
#include <cstdint>

#include "standin/slot/machine.h"

namespace standin {

// The nine-cell machine: its bucks pay nothing alone, but five or more in one spin win the jackpot of their
// count, a multiple of the bet. The bucks wild counts among them.
namespace nine_jackpot {

constexpr int kGame = 40;
constexpr uint8_t kBucks = 7;
constexpr uint8_t kBucksWild = 8;
constexpr int kFirstJackpot = 5;
constexpr std::array<int, 5> kJackpots = {10, 25, 50, 100, 1000};

int BucksOf(const Keys& keys);
// In bets.
int JackpotOf(const Keys& keys);
// The outcome as the machine pays it: the jackpot in the place of the bucks' own pays.
Outcome Paid(const Machine& machine, Outcome outcome);

}  // namespace nine_jackpot
}  // namespace standin
