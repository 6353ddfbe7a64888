#include "slot/machines/ridodir_adir_rules.h"

#include <gmock/gmock.h>

namespace {

using namespace RidodirAdirRules;

TEST(RidodirAdirRules, TheLastRespinRevealsAJewelWhileAnyIsLeft) {
    const struct {
        int unrevealed, drawn;
        bool isLast;
        int revealed;
    } cases[] = {
        {3, 0, false, 0},  // an earlier respin may show none
        {3, 0, true, 1},   // the last one may not
        {3, 2, true, 2},  {1, 3, false, 1}, {0, 0, true, 0}, {0, 2, false, 0},
    };
    for (const auto& [unrevealed, drawn, isLast, revealed] : cases)
        EXPECT_EQ(JewelsToReveal(unrevealed, drawn, isLast), revealed)
            << unrevealed << " " << drawn << " " << isLast;
}

TEST(RidodirAdirRules, ASeriesInFreeSpinsRestartsTheCounterOnlyWhenNoRespinIsLeft) {
    EXPECT_TRUE(RestartsCounter(false, 3, 3));
    EXPECT_TRUE(RestartsCounter(false, 1, 3));
    EXPECT_FALSE(RestartsCounter(true, 1, 3)) << "the respin game's first series counts on";
    EXPECT_TRUE(RestartsCounter(true, 3, 3)) << "else it would end after its first stop";
    EXPECT_TRUE(RestartsCounter(true, 0, 0)) << "a room entered in the added-wild game";
}

TEST(RidodirAdirRules, OnlyASeriesHoldsAndAFullWindowIsHeldOnTheLastRespin) {
    EXPECT_TRUE(HoldsAfterStop(true, 1, 3, false));
    EXPECT_FALSE(HoldsAfterStop(true, 3, 3, false));
    EXPECT_TRUE(HoldsAfterStop(true, 3, 3, true)) << "its banners and the board's jewels";
    // The respin game counts 1 of 3 from its start, yet a free spin of fewer than six jewels is no series.
    EXPECT_FALSE(HoldsAfterStop(false, 1, 3, false));
    EXPECT_FALSE(HoldsAfterStop(false, 1, 3, true));
}

}  // namespace
