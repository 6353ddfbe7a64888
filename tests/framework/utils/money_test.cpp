/*
 * Checks how amounts of chips become text, how rates are applied to them and how a label counts up
 * to a total. Most tests compare finished strings, including the colour markup for labels or
 * canvas. The counter runs as a job and needs frames to pass.
 */
#include "framework/utils/money.h"

#include <gtest/gtest.h>

#include "framework/jobs/job.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "support/frames.h"

namespace {

using namespace Utils;

Handle<UxLabel> NewLabel() {
    return Node::Create("Label")->AddComponent<UxLabel>();
}

TEST(Money, EachFormCutsDigitsAndPicksItsUnit) {
    // Digits are cut, not rounded: 999999 becomes 999K. After T the units are doubled letters, one
    // for every three digits, so 10^18 is bb and 10^90 is zz; beyond that an exponent is written.
    // The long form writes out every digit up to eleven of them and keeps ten from there on.
    const struct {
        std::string amount, four, three, wheel, longForm;
    } cases[] = {
        {"0", "0", "0", "0", "0"},
        {"999", "999", "999", "999", "999"},
        {"1000", "1,000", "1.00K", "1000", "1,000"},
        {"10000", "10,000", "10.0K", "10000", "10,000"},
        {"999999", "999,999", "999K", "999999", "999,999"},
        {"1000000", "1.000M", "1.00M", "1.00M", "1,000,000"},
        {"123456789", "123.4M", "123M", "123M", "123,456,789"},
        {"12345678901", "12.34B", "12.3B", "12.3B", "12,345,678,901"},
        {"123456789012", "123.4B", "123B", "123B", "123.4567890B"},
        {"1999999999999", "1.999*T", "1.99*T", "1.99*T", "1.999999999*T"},
        {"18446744073709551616", "18.44*bb", "18.4*bb", "18.4*bb", "18.44674407*bb"},
        {std::string(93, '7'), "777.7*zz", "777*zz", "777*zz", "777.7777777*zz"},
        {std::string(94, '7'), "7.777*e93", "7.77*e93", "7.77*e93", "7.777777777*e93"},
        {"-123456", "-123,456", "-123K", "-123456", "-123,456"},
    };
    // Units from T upwards carry red markup, shortened here to a star to keep the table readable.
    const auto starred = [](const std::string& text) { return Replace(text, "[ff2285][b]", "*"); };
    for (const auto& expected : cases) {
        const auto amount = BigInteger::Parse(expected.amount);
        EXPECT_EQ(starred(GetMoneyString(amount)), expected.four);
        EXPECT_EQ(starred(GetShortMoneyString(amount)), expected.three);
        EXPECT_EQ(starred(GetMoneyStringOfNaliasWheel(amount)), expected.wheel);
        EXPECT_EQ(starred(Get_LongMoneyString(amount)), expected.longForm);
    }
}

TEST(Money, OptionsFrameAndColourTheText) {
    const BigInteger trillion = 1'000'000'000'000;
    const BigInteger bet = 1'000'000;
    // The last argument leaves out a zero but keeps the frame around it.
    EXPECT_EQ(GetMoneyString(0, "(", ")", true), "()");
    EXPECT_EQ(GetShortMoneyString(0, "(", ")"), "(0)");
    EXPECT_EQ(GetMoneyString(trillion, "", "", false, true), "1.000<color=#ff2285>T</color>");
    EXPECT_EQ(Get_LongMoneyString(trillion, false, false), "1.000000000T");
    // Five times the bet is enough for red; one chip less stays black.
    EXPECT_EQ(GetMoneyString(5'000'000, bet), "[ff2285][b]5.000M[000000][b]");
    EXPECT_EQ(GetMoneyString(4'999'999, bet), "[000000][b]4.999M[000000][b]");
    EXPECT_EQ(GetMoneyString(4'999'999, bet, "", "", false, true), "<color=#ff2285>4.999M</color>");
    // This amount is 999,999 times the bet and still gets no colour, being below a million.
    EXPECT_EQ(GetMoneyString(999'999, BigInteger(1)), "999,999");
}

TEST(Money, ALabelsTintMovesIntoItsTextAndStaysThere) {
    const auto label = NewLabel();
    // The blue of 0.04 becomes 10 of 255, written 0a.
    label->set_color({1, 0, 0.04f, 0.5f});
    // The call also resets the label to white, so its result must go back into the label or the
    // tint is lost. The next call finds the colour in the text.
    label->set_text(GetMoneyStringWithColor(label, 1'234'567, INCREASETYPE::CHIP_SHORT));
    EXPECT_EQ(label->text(), "[ff000a]1.234M");
    EXPECT_EQ(label->color(), Color::White());
    EXPECT_EQ(GetMoneyStringWithColor(label, 1'234'567, INCREASETYPE::CHIP_TOPBAR, false, "+", "!"),
              "[ff000a]+1,234,567!");

    // The colour is found behind another tag, and that other tag is not carried over.
    label->set_text("[b][3bc1ff]12");
    EXPECT_EQ(GetMoneyStringWithColor(label, 1234, INCREASETYPE::VORINS_THREE_SHORT), "[3bc1ff]1.23K");
    // A tag that is cut off counts as no colour, and an unknown type leaves the number out, so
    // just the frame remains.
    label->set_text("[3bc1");
    EXPECT_EQ(GetMoneyStringWithColor(label, 1234, INCREASETYPE{7}, false, "<", ">"), "<>");
}

TEST(Money, RatesKeepFourDecimalsBeyond64Bits) {
    const BigInteger huge = BigInteger::Pow(10, 30);
    // Most hundredths have no exact float. Unless the rate is brought to four decimals first, the
    // error would show in an amount of 31 digits.
    for (int percent = 1; percent <= 1000; ++percent) {
        ASSERT_EQ(RateMultiplicationF(huge, percent / 100.f), huge / 100 * percent) << percent;
    }
    EXPECT_EQ(RateMultiplicationF(3, 2500.f), 7500);
    // The fifth decimal is cut, not rounded: 0.12349 counts as 0.1234.
    EXPECT_EQ(RateMultiplication(huge, 0.12349), huge / 10'000 * 1234);
    EXPECT_EQ(RateDivide(huge, 0.5f), huge * 2);
    // Cut to four decimals this rate is zero, and dividing by it must throw.
    EXPECT_THROW(RateDivide(huge, 0.00005f), Fault);
}

TEST(Money, CounterAlwaysEndsOnTheTotal) {
    const auto label = NewLabel();
    Job::Make(Counter(1000, 2000, 1, label));
    RunSeconds(0.5);
    EXPECT_NEAR(ParseInt(Replace(label->text(), ",", "")), 1500, 30);
    RunSeconds(0.6);
    EXPECT_EQ(label->text(), "2,000");

    // Five chips in a second are less than one per frame at usual frame rates. The counter must
    // still arrive and its job must end.
    const auto tooSmallToGain = Job::Make(Counter(5, 1, label));
    RunSeconds(1.1);
    EXPECT_EQ(label->text(), "5");
    EXPECT_FALSE(tooSmallToGain->isRunning());

    // A negative duration shows the total at once, before any frame has run.
    Job::Make(Counter(77, -0.5f, label));
    EXPECT_EQ(label->text(), "77");
}

}  // namespace
