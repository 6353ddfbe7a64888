/*
 * Draws the wild's landing offset 400 times for each kind of spin, so that every possible value
 * turns up and a 0 would show.
 */
#include "slot/machines/reel_rio_carnival.h"

#include <set>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(ReelRioCarnival, LandsItsWildOneOrTwoRowsOffEitherWayAndFromAboveWhenHurried) {
    std::set<int> drawn, skipped;
    for (int i = 0; i < 400; ++i) {
        drawn.insert(ReelRioCarnival::DrawNudge(false));
        skipped.insert(ReelRioCarnival::DrawNudge(true));
    }
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 1, 2));
    EXPECT_THAT(skipped, ElementsAre(1, 2));
}

}  // namespace
