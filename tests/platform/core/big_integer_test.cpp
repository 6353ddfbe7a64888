/*
 * Checks BigInteger and the checked arithmetic helpers against results known by other means. The
 * compiler's 128-bit integers serve as the reference on both sides of the 64-bit limit, where
 * values stop fitting inline. The remaining tests pin down which input is refused and which
 * conversions fault or clamp.
 */
#include "platform/core/big_integer.h"

#include <gtest/gtest.h>

#include "platform/core/checked.h"

namespace {

// Goes through decimal text, since the values may exceed 64 bits.
BigInteger Wide(__int128 value) {
    return BigInteger::Parse(fmt::format("{}", value));
}

TEST(BigIntegerTest, AgreesWith128BitArithmeticAcrossTheInlineLimit) {
    const __int128 max = INT64_MAX;
    // 3'037'000'500 squared is just above INT64_MAX, so two small factors give a wide product. The
    // largest products stay near 2^126 and still fit the reference type.
    const __int128 values[] = {0,   1,       -1,      7,    -7,       3'037'000'500,
                               max, max + 1, max + 9, -max, -max - 1, -max - 2};
    for (const __int128 a : values) {
        for (const __int128 b : values) {
            SCOPED_TRACE(fmt::format("{} and {}", a, b));
            EXPECT_EQ((Wide(a) + Wide(b)).ToString(), fmt::format("{}", a + b));
            EXPECT_EQ(Wide(a) - Wide(b), Wide(a - b));
            EXPECT_EQ(Wide(a) * Wide(b), Wide(a * b));
            EXPECT_TRUE((Wide(a) <=> Wide(b)) == (a <=> b));
            // Dividing the reference value by zero would be undefined behaviour.
            if (b == 0) continue;
            EXPECT_EQ(Wide(a) / Wide(b), Wide(a / b));
            EXPECT_EQ(Wide(a) % Wide(b), Wide(a % b));
        }
    }
}

TEST(BigIntegerTest, ParsesOnlyWholeDecimalNumbers) {
    EXPECT_EQ(BigInteger::Parse(" +0012 "), 12);
    EXPECT_EQ(BigInteger::Parse("-1000000000000000000000000"), -BigInteger::Pow(10, 24));
    for (const char* text :
         {"", "-", "1.0", "1,000", "1 2", "+-1", "0x10", "1e30", "99999999999999999999 9"}) {
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
    }
}

TEST(BigIntegerTest, ConvertsOrFaults) {
    const BigInteger huge = BigInteger::Pow(10, 30);
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(huge.ToDouble(), 1e30);
    EXPECT_EQ((huge - huge + 5).ToInt(), 5);
    EXPECT_THROW(huge.ToInt64(), Fault);
    // 2^31 is one more than an int can hold.
    EXPECT_THROW(BigInteger(int64_t{1} << 31).ToInt(), Fault);
    EXPECT_THROW(huge / 0, Fault);
    EXPECT_THROW(BigInteger::FromDouble(NAN), Fault);
    EXPECT_THROW(BigInteger::Pow(10, INT32_MAX), Fault);
}

TEST(CheckedTest, FaultsOrClampsWhereTheProcessorWouldTrap) {
    EXPECT_EQ(CheckedDivide(-7, 2), -3);
    EXPECT_THROW(CheckedDivide(1, 0), Fault);
    EXPECT_THROW(CheckedDivide(INT32_MIN, -1), Fault);
    EXPECT_THROW(CheckedModulo(1, 0), Fault);
    // The remainder is mathematically 0, so it is returned, whereas the matching quotient does not
    // fit and faults.
    EXPECT_EQ(CheckedModulo(INT64_MIN, -1), 0);
    // 2^63 is one above INT64_MAX, and a plain cast of it would be undefined.
    EXPECT_EQ(ClampedCast<int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(ClampedCast(NAN), 0);
}

}  // namespace
