#pragma once

#include <optional>

#include "standin/slot/machine.h"

namespace standin {

// The Christmas machine: now and then a paid spin brings Santa's gold wilds, on a few cells that hold no
// scatter and no gift. The reply marks such a spin as free, which is how the client knows it.
namespace christmas_gifts {

constexpr int kGame = 20;
constexpr uint8_t kGoldWild = 12;
constexpr int kPerMille = 30;  // of paid spins
constexpr int kLeastCells = 2;
constexpr int kMostCells = 5;

// None for a spin without them.
std::optional<Keys> GoldWildsOf(const Machine& machine, RandomSource& random, Keys keys);

}  // namespace christmas_gifts
}  // namespace standin
