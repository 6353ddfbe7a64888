#pragma once

#include <cstdint>
#include <vector>

#include "standin/slot/machine.h"

namespace standin {

// The cabaret machine: each jewel carries a multiple of the bet, one for each jewel of the keys and in their
// order. Six or more pay all of theirs, and a window full of them the grand jackpot besides. Its free spins
// are of the kind that the player picks with the first of them: jewels land six at a time, or wilds are
// added.
namespace ridodir_adir {

constexpr int kGame = 44;
constexpr uint8_t kWild = 10;
constexpr uint8_t kScatter = 11;
constexpr uint8_t kJewel = 12;
constexpr int kJewelsThatPay = 6;
constexpr int kGrand = 500;
constexpr int kRespinGame = 1;
constexpr int kAddedWilds = 2;

std::vector<int> DrawValues(RandomSource& random, int count);
// In bets.
int64_t JewelPay(const Keys& keys, const std::vector<int>& values);
// The free spins of the picked kind, from keys that the strips gave.
Keys ForFreeGame(Keys keys, int kind, RandomSource& random);

}  // namespace ridodir_adir
}  // namespace standin
