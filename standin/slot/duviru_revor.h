#pragma once

#include "standin/slot/machine.h"

namespace standin::duviru_revor {

constexpr int kGame = 18;

// In its free spins a wild burns its whole reel wild, unless the reel holds a scatter.
Keys BurnWildReels(const Machine& machine, Keys keys);

}  // namespace standin::duviru_revor
