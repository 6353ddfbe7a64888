/*
 * Draws numbers from a 64-bit state, or from a queue of scripted draws for as long as that queue
 * has entries. The ranged and fractional draws check the queue first, and a scripted draw leaves
 * the state untouched. NextBits ignores the queue. The Random functions share a single
 * RandomSource, which Seed leaves alone once Pin has run.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/immortal.h"

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated sequences.
uint64_t RandomSource::NextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    return static_cast<int>(Range(int64_t{min}, int64_t{max}));
}

int64_t RandomSource::Range(int64_t min, int64_t max) {
    if (!script_.empty()) {
        // The last value that can be drawn, one step inside `max`: 5 for Range(0, 6), 1 for
        // Range(6, 0), and `min` itself when the two are equal.
        const int64_t last = max + (max < min) - (max > min);
        return std::llround(TakeScripted(static_cast<double>(min), static_cast<double>(last)));
    }
    const uint64_t count = max < min ? min - max : max - min;
    // The high half of the 128-bit product scales the bits to 0 up to count - 1 without a
    // division. A count of 0 gives step 0, yet still uses up a draw.
    const auto step = static_cast<int64_t>(static_cast<__uint128_t>(NextBits()) * count >> 64);
    return max < min ? min - step : min + step;
}

float RandomSource::Range(float min, float max) {
    if (!script_.empty()) return static_cast<float>(TakeScripted(min, max));
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    if (!script_.empty()) return static_cast<float>(TakeScripted(0, 1));
    // A float holds 24 significant bits, so the top 24 convert exactly and the largest result is 1
    // - 2^-24; more bits could round up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

double RandomSource::NextDouble() {
    if (!script_.empty()) return TakeScripted(0, 1);
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

// Callers must have checked that the script is not empty. Both limits are allowed, in either
// order, and a rejected draw is used up too.
double RandomSource::TakeScripted(double min, double max) {
    const double draw = script_.front();
    script_.pop_front();
    if (draw < std::min(min, max) || draw > std::max(min, max)) {
        throw Fault(fmt::format("The scripted draw {} is not between {} and {}", draw, min, max));
    }
    return draw;
}

namespace Random {
namespace {

struct State {
    RandomSource source;
    bool pinned = false;
};

}  // namespace

RandomSource& Source() {
    return Immortal<State>().source;
}

void Seed(uint64_t seed) {
    if (!Immortal<State>().pinned) Source().Seed(seed);
}

void Pin(uint64_t seed) {
    // Seeds the source directly, as Seed would ignore a second Pin.
    Source().Seed(seed);
    Immortal<State>().pinned = true;
}

}  // namespace Random
