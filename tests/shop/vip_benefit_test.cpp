#include <gtest/gtest.h>

#include "shop/vip/window_vip_benefit.h"

namespace {

// The strip moves the player's column into view: not at all for the first two, and never past the last.
TEST(VipBenefit, TheStripShowsThePlayersColumn) {
    const struct {
        int myTier;
        int columns;
        float view;
        float shift;
    } cases[] = {
        {0, 9, 874, 0},    {1, 9, 874, 0},     {2, 9, 874, 0},   {3, 9, 874, 132}, {5, 9, 874, 568},
        {9, 9, 874, 1088}, {12, 9, 874, 1088}, {4, 5, 940, 150}, {3, 3, 940, 0},
    };
    for (const auto& [myTier, columns, view, shift] : cases) {
        SCOPED_TRACE(myTier);
        EXPECT_EQ(WINDOW_VIPBenefit::ScrollShift(myTier, columns, view), shift);
    }
}

}  // namespace
