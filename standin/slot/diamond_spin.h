#pragma once

#include <optional>

#include "standin/slot/machine.h"

namespace standin {

// The diamond machine: a diamond in the middle of the second reel wins a respin. The middles of the first two
// reels turn wild, the third is drawn again, and the respin pays its lines times a multiple from 2 to 5.
namespace diamond_spin {

constexpr int kGame = 22;
constexpr uint8_t kWild = 5;
constexpr uint8_t kDiamond = 6;
constexpr uint8_t kBlank = 8;
constexpr int kLeastMultiple = 2;
constexpr int kMostMultiple = 5;

struct Respin {
    Keys keys;
    int multiple = 0;
    int64_t pay = 0;  // in the pay table's units, multiplied
};

// None for keys that win no respin.
std::optional<Respin> RespinOf(const Machine& machine, const Keys& keys, RandomSource& random);

}  // namespace diamond_spin
}  // namespace standin
