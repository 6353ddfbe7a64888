#pragma once

#include <cstdint>
#include <optional>

#include "standin/slot/machine.h"

namespace standin {

// The jungle machine: a first reel all of Tarzans is staged by the client as a series of respins from the one
// result, during which its reels show no wild nor any key after it. Such a result therefore has none. The
// strips hold fewer Tarzans a reel than the reel has rows, so now and then a paid spin is given a whole first
// reel of them.
namespace jungle_king {

constexpr int kGame = 32;
constexpr uint8_t kTarzan = 1;
constexpr uint8_t kWild = 11;
constexpr int kRows = 4;
constexpr int kSeriesPerMille = 6;  // of paid spins

bool StartsSeries(const Keys& keys);
// The keys with a first reel of Tarzans, for so many paid spins in a thousand; none for the others, nor for
// keys that win a feature.
std::optional<Keys> SeriesOf(const Machine& machine, RandomSource& random, Keys keys);
// The keys of a result as the client can show them: in a series every wild or scatter gives way to a plain
// key that pays on the lines as it did; where the scatters win free spins, the series gives way instead.
Keys Showable(const Machine& machine, Keys keys);

}  // namespace jungle_king
}  // namespace standin
