#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <utility>

// A seed gives the same sequence on every machine, which the standard distributions do not promise.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    void Seed(uint64_t seed) { state_ = seed; }
    uint64_t NextBits();

    // From `min` up to, but without, `max`; `min` when the two are equal. With `max` below `min` it counts
    // down.
    int Range(int min, int max);
    int64_t Range(int64_t min, int64_t max);
    float Range(float min, float max);
    // From 0 up to, but without, 1.
    float Value();
    double NextDouble();

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[Range(0, count)]);
        }
    }

    // For tests: the next draws return exactly these. One outside the range asked for throws a Fault.
    void Script(std::initializer_list<double> draws) { script_.insert(script_.end(), draws); }

private:
    double TakeScripted(double min, double max);

    uint64_t state_;
    std::deque<double> script_;
};

// The game's one source of chance.
namespace Random {

RandomSource& Source();

// Does nothing once a test has pinned the seed.
void Seed(uint64_t seed);
void Pin(uint64_t seed);

inline int Range(int min, int max) {
    return Source().Range(min, max);
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline float Value() {
    return Source().Value();
}
inline void Script(std::initializer_list<double> draws) {
    Source().Script(draws);
}

template <class List>
void Shuffle(List& list) {
    Source().Shuffle(list);
}

}  // namespace Random
