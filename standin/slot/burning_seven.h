#pragma once

#include <cstdint>
#include <optional>

#include "standin/slot/machine.h"

namespace standin {

class Tables;

// The burning seven: each symbol has a burning partner that pays as it does, and results whose first three
// reels or more are wholly of burning symbols pay a multiple of the bet beside the lines.
namespace burning_seven {

constexpr int kGame = 35;
constexpr int kReels = 5;
constexpr int kRows = 3;

constexpr uint8_t kLastBurning = 18;

inline bool IsBurning(uint8_t key) {
    return key > 0 && key <= kLastBurning && key % 2 == 0;
}
// The keys with each burning symbol given its partner's.
Keys Normal(Keys keys);
// Now and then the keys of a paid spin with its first reels set alight, each symbol turned into its burning
// partner: the strips of paid spins hold too few burning symbols for a whole reel of them. None for the
// others.
std::optional<Keys> Ignited(RandomSource& random, Keys keys);
// The reels from the left that are all burning.
int BurningReels(const Keys& keys);
// In bets: the bonus-jackpot table's scale of 3, 4 or 5 burning reels.
int64_t BurningPay(Tables& tables, const Keys& keys);
// In the pay table's units, lines and burning reels together.
int64_t PayOf(const Machine& machine, Tables& tables, const Keys& keys);

}  // namespace burning_seven
}  // namespace standin
