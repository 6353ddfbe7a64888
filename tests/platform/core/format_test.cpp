/*
 * Checks number formatting by pattern, composite formatting and strict parsing. ToText writes one
 * value by a pattern, and Format applies such patterns to numbered items within a text. The
 * parsers accept surrounding white space but otherwise need the whole text to be a number in
 * range.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include "platform/core/big_integer.h"
#include "platform/core/date_time.h"
#include "platform/core/fault.h"

namespace {

NAMED_ENUM(Suit, int, Clubs, Hearts);
enum class Unnamed : char { Seven = 7 };

TEST(FormatTest, WritesNumbersByPattern) {
    // Halves round away from zero, judged on the decimal digits: 2.675f is stored slightly below
    // 2.675 and still gives 2.68. A negative value that rounds to zero loses its sign. In custom
    // patterns a 0 forces a digit and a # does not, so zero under "#,###" is empty text.
    const std::pair<std::string, std::string_view> cases[] = {
        {ToText(1234567, "N0"), "1,234,567"},
        {ToText(-123456, "n0"), "-123,456"},
        {ToText(999.995, "N2"), "1,000.00"},
        {ToText(BigInteger::Pow(10, 21) + 1, "N0"), "1,000,000,000,000,000,000,001"},
        {ToText(INT64_MIN), "-9223372036854775808"},
        {ToText(UINT64_MAX), "18446744073709551615"},
        {ToText(-5, "D2"), "-05"},
        {ToText(100, "D2"), "100"},
        {ToText(0, "D"), "0"},
        {ToText(2.5, "F0"), "3"},
        {ToText(2.675f, "F2"), "2.68"},
        {ToText(-0.004, "F"), "0.00"},
        {ToText(0.005, "F"), "0.01"},
        {ToText(0.456f, "P0"), "46 %"},
        {ToText(0, "P0"), "0 %"},
        {ToText(255, "X4"), "00FF"},
        {ToText(int16_t{-1}, "x"), "ffff"},
        {ToText(7, "00"), "07"},
        {ToText(0, "#,##0"), "0"},
        {ToText(0, "#,###"), ""},
        {ToText(-1234, "##,##"), "-1,234"},
        {ToText(1.5, "0.##"), "1.5"},
        {ToText(1.999, "0.##"), "2"},
        {ToText(3, "x0.0#"), "x3.0"},
        {ToText(0.125, "0.#%"), "12.5%"},
        {ToText(0.1f), "0.1"},
        {ToText(1 / 3.0f), "0.3333333"},
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(0.0), "0"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(9999999.0f), "9999999"},
        {ToText(12345678.0f), "1.234568E+07"},
        {ToText(-INFINITY, "N0"), "-Infinity"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(ToText(1.5, "D2"), Fault);
}

TEST(FormatTest, FillsItemsOfEveryType) {
    // Doubled braces stand for single ones, and inserted text is not scanned again, so the
    // argument "{0}" comes out as it is.
    EXPECT_EQ(Format("{1}{0}{1} {{{2:D2}}}", 'a', std::string("{0}"), 3), "{0}a{0} {03}");
    // A positive width aligns right and a negative one left. Width counts characters, not bytes:
    // "né" takes two places of four.
    EXPECT_EQ(Format("[{0,4}|{1,-3}|{2,6:N0}]", "né", 1, 1000), "[  né|1  | 1,000]");
    // Both the char-based enumeration without names and the uint8_t print as numbers, not as
    // characters.
    EXPECT_EQ(Format("{0} {1} {1:D} {2} {3}", true, Suit::Hearts, Unnamed::Seven, uint8_t{65}),
              "True Hearts 1 7 65");
    EXPECT_EQ(Format("{0}{1}", std::optional<std::string>(), std::optional<int>(4)), "4");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 3, 9, 7, 5)), "07:05");
    EXPECT_EQ(Format("plain"), "plain");
    // Only item 0 exists here, so {1} faults along with the malformed items and the excessive
    // width.
    for (const char* format : {"{1}", "{0", "}", "{}", "{-1}", "{name}", "{0,}", "{0,2000000000}"}) {
        EXPECT_THROW(Format(format, 1), Fault) << format;
    }
}

TEST(ParseTest, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseDouble("-1.5e3"), -1500);
    EXPECT_EQ(ParseFloat(".25"), 0.25f);
    // The last text is one above INT32_MAX.
    for (const char* text : {"", " ", "+", "+-1", "1.0", "12a", "1 2", "2147483648"}) {
        EXPECT_FALSE(TryParseInt(text)) << text;
    }
    for (const char* text : {"nan", "inf", "1e999", "1.5f"}) EXPECT_FALSE(TryParseDouble(text)) << text;
    EXPECT_THROW(ParseUInt("-1"), Fault);
}

}  // namespace
