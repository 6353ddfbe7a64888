#pragma once

#include <array>
#include <cstdint>

#include "standin/slot/machine.h"

namespace standin {

// The angel and demon machine: a wing on a reel lights that reel's ball, and when the demon's five balls are
// lit the angel takes over for free spins. The spin's gauge tells the client: bit 0 is the angel's mode, bits
// 1 to 5 the lit balls of reels 0 to 4.
namespace angel_demon {

constexpr int kGame = 39;
constexpr int kFreeSpins = 6;
constexpr int kReels = 5;
constexpr uint8_t kDemonWing = 17;  // lands while the demon plays
constexpr uint8_t kAngelWing = 18;
constexpr uint8_t kAngelBigWild = 15;

struct Gauge {
    bool isAngel = false;
    std::array<bool, kReels> lit{};

    static Gauge Of(int bits);
    int bits() const;
    bool isFull() const;
};

// What a spin does to the gauge. The last free spin hands the machine back to the demon, with no ball lit.
struct Step {
    Gauge gauge;
    bool startsFreeSpins = false;
    bool endsFreeSpins = false;
};
Step Advance(Gauge gauge, const Keys& keys, bool isFree, bool isLastFree);

}  // namespace angel_demon
}  // namespace standin
