#pragma once

#include <array>

#include "standin/slot/machine.h"

namespace standin {

// Golden Vegas. Its coins pay by their number, five or more, in place of each its own: as many bets as the
// guide beside the reels says, ten's for more than ten. Each coin that lands raises the gauge of the gold
// box, which three bonus symbols fill and the bonus game empties.
namespace dozive_zazor {

constexpr int kGame = 38;
constexpr uint8_t kCoin = 12;
constexpr int kLeastCoins = 5;
constexpr std::array<int, 6> kBetsForCoins{10, 25, 50, 100, 300, 1000};
constexpr int kGaugePerCoin = 3;
constexpr int kMostGauge = 99;  // without a bonus
constexpr int kFullGauge = 100;

// In bets.
int CoinPay(const Keys& keys);
int NextGauge(int gauge, const Keys& keys, bool winsBonus);

}  // namespace dozive_zazor
}  // namespace standin
