/*
 * Pins down the rounding, text and interpolation helpers with single calls, above all where the
 * number types differ or a value lies on a limit.
 */
#include "framework/utils/numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace Utils;

TEST(Numbers, EachTypeRoundsItsOwnWay) {
    EXPECT_EQ(Round(2.5f), 3);
    // A double half goes to the even neighbour, so -2.5 gives -2 and 2.5 below gives 2, while the
    // float 2.5 gives 3.
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Truncate(-0.5f), -1);
    EXPECT_EQ(DivisionCeiling(7, 2), 4);
    EXPECT_EQ(DivisionCeiling(-7, 2), -3);
    EXPECT_EQ(DivisionRound(5, 2), 3);
    EXPECT_EQ(DivisionRound(2.5, 1.0), 2);
    EXPECT_EQ(DivisionTruncate(-7, 2), -3);
    // Floats are cut downwards, from -3.5 to -4; integers are cut towards zero, to -3.
    EXPECT_EQ(DivisionTruncate(-7.f, 2.f), -4);
    EXPECT_THROW(DivisionCeiling(1, 0), Fault);
}

TEST(Numbers, TextsAreCutAndRead) {
    EXPECT_EQ(MathTruncate("123456", 2), "120000");
    EXPECT_EQ(MathTruncate("123456", 0), "123456");
    EXPECT_EQ(MathTruncate("12", 5), "12");
    EXPECT_EQ(ShortString("abc", 4), "abc");
    // A text exactly as long as the limit already gets the dots, though nothing was cut.
    EXPECT_EQ(ShortString("abcd", 4), "abcd..");
    EXPECT_EQ(ShortString("가나다라", 2), "가나..");
    EXPECT_EQ(MilliSecondsToSeconds("1500"), 1.5f);
    // The text must be a whole number; otherwise the result is zero.
    EXPECT_EQ(MilliSecondsToSeconds("1.5"), 0);
}

TEST(Numbers, InterpolationFollowsItsLinesAndExtendsTheLast) {
    const std::vector<float> points{0, 10, 6};
    EXPECT_FLOAT_EQ(Interpolation(points, 0.5f, 2), 5);
    EXPECT_FLOAT_EQ(Interpolation(points, 1.5f, 2), 8);
    // Beyond the last point its line goes on: from 6 at position 2 it falls by 4 to 2.
    EXPECT_FLOAT_EQ(Interpolation(points, 3, 2), 2);
    EXPECT_THROW(Interpolation({1}, 0, 2), Fault);
}

}  // namespace
