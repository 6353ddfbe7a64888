#pragma once

#include "standin/slot/machine.h"

namespace standin {

// The genie's machine. The spin that wins free spins says which multipliers they play with: the greater set
// (free-spin index 2) or the lesser. Every winning free spin is multiplied by one of its set.
namespace lampof_ginie {

constexpr int kGame = 34;
constexpr int kLesserIndex = 1;
constexpr int kGreaterIndex = 2;
constexpr int kGreaterPerMille = 150;  // of the series

int DrawIndex(RandomSource& random);
// A multiplier of the set that the index names.
int DrawMultiplier(RandomSource& random, int index);
// Its mean, for the return.
double MeanMultiplier(int index);

}  // namespace lampof_ginie
}  // namespace standin
