#pragma once

#include <vector>

#include "standin/slot/machine.h"

namespace standin::god_of_thunder {

constexpr int kGame = 47;
constexpr int kMiniSlots = 4;

// Free spins play four machines at once. The first draw is the spin's own; a reel that it fills with wilds is
// wild in the other three too, since the machine sends that wild over to them.
std::vector<Outcome> DrawMiniSlots(const Machine& machine, RandomSource& random, const Outcome& first,
                                   SpinMode mode);

}  // namespace standin::god_of_thunder
