#pragma once

#include "standin/slot/machine.h"

namespace standin::shoot_the_cannon {

constexpr int kGame = 27;

// In its free spins the cannon turns a reel that shows a wild, and no scatter, all wild.
Keys FireCannons(const Machine& machine, Keys keys);

}  // namespace standin::shoot_the_cannon
