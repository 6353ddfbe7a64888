#pragma once

#include <cstdint>

#include "standin/slot/machine.h"

namespace standin {

// The jungle machine: a first reel all of Tarzans is staged by the client as a series of respins from the one
// result, during which its reels show no wild nor any key after it. Such a result therefore has none.
namespace jungle_king {

constexpr int kGame = 32;
constexpr uint8_t kTarzan = 1;
constexpr uint8_t kWild = 11;
constexpr int kRows = 4;

bool StartsSeries(const Keys& keys);
// The keys of a result as the client can show them: in a series every wild or scatter gives way to a plain
// key that pays on the lines as it did; where the scatters win free spins, the series gives way instead.
Keys Showable(const Machine& machine, Keys keys);

}  // namespace jungle_king
}  // namespace standin
