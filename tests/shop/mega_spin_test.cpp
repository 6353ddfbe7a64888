#include <gtest/gtest.h>

#include "shop/store/window_mega_spin.h"

namespace {

// The bet shown for a mega spin: the nearest of the table's, the greater of two as near, none past 10^13.
TEST(MegaSpinBet, IsTheNearestBetOfTheTable) {
    const std::vector<BigInteger> bets{BigInteger(100), BigInteger(200), BigInteger(500)};
    const struct {
        int64_t amount;
        int64_t shown;
    } cases[] = {
        {100, 100}, {140, 100}, {150, 200}, {160, 200},
        {349, 200}, {350, 500}, {500, 500}, {900, 900},  // past the greatest bet, the amount itself
        {40, 100},                                       // below the smallest, the smallest
    };
    for (const auto& [amount, shown] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(WINDOW_MegaSpin::NearBet(BigInteger(amount), bets), BigInteger(shown));
    }
    EXPECT_EQ(WINDOW_MegaSpin::NearBet(BigInteger::Parse("20000000000000"), bets),
              BigInteger::Parse("10000000000000"));
    EXPECT_EQ(WINDOW_MegaSpin::NearBet(BigInteger::Parse("9000000000000"), bets),
              BigInteger::Parse("9000000000000"));
}

}  // namespace
