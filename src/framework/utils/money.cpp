/*
 * Turns big integers into display text, counts labels up and scales amounts by fractional rates.
 * Digits splits an amount into its sign and decimal digits. The formatters choose by digit count
 * between the full number and an abbreviated one, and Framed puts the caller's texts around the
 * result. GetMoneyStringWithColor picks a formatter by INCREASETYPE and puts the label's colour
 * tag in front. Counter takes its steps from the rate functions, which work in whole
 * ten-thousandths.
 */
#include "framework/utils/money.h"

#include <cmath>

#include "model/define/string_value.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"

namespace {

constexpr int kThousandDigits = 4;
constexpr int kMillionDigits = 7;
// Twelve digits start at 100,000,000,000; anything shorter is written out in the long form.
constexpr int kLongFormDigits = 12;
constexpr int kHighlightDigits = 13;
constexpr int kBigWinBets = 5;
// Four decimals of a rate survive as a whole number: 1.25 becomes 12,500.
constexpr int kRateScale = 10'000;

std::string Highlight(std::string_view text, bool canvas) {
    // The canvas form closes its tag, while the label form stays open.
    return Format(canvas ? "<color=#ff2285>{0}</color>" : "[ff2285][b]{0}", text);
}

// An amount's decimal text.
class Digits {
public:
    // The sign is held apart so that it doesn't count as a digit: -1234 has four.
    explicit Digits(const BigInteger& amount)
        : sign_(amount.sign() < 0 ? "-" : ""), digits_(BigInteger::Abs(amount).ToString()) {}

    int count() const { return static_cast<int>(digits_.size()); }
    std::string Plain() const { return sign_ + digits_; }
    std::string Grouped() const { return Utils::GetMoneyCommaString(Plain()); }

    // The first `kept` digits, with a point in place of the first comma, and the unit.
    std::string Abbreviated(int kept, bool color, bool canvas) const {
        std::string number = digits_.substr(0, kept);
        // `whole` is the number of digits before the first comma, from one to three. With four
        // kept, 12345678 has eight digits, so whole is 2 and the text "12.34". With three kept,
        // 123456789 has whole 3 and needs no point.
        if (const int whole = (count() - 1) % 3 + 1; whole < kept) number.insert(whole, ".");
        return sign_ + number + (color && count() >= kHighlightDigits ? Highlight(Unit(), canvas) : Unit());
    }

private:
    std::string Unit() const {
        if (count() < kMillionDigits) return "K";
        const auto& units = Define::StringValue::MONEYSTRING;
        // Seven to nine digits give index 0, ten to twelve index 1. Past the end of the units the
        // power of ten is written instead, so 35 digits give "e33".
        const int index = (count() - kMillionDigits) / 3;
        return index < std::ssize(units) ? units[index] : Format("e{0}", (count() - 1) / 3 * 3);
    }

    std::string sign_;
    std::string digits_;
};

std::string Framed(std::string_view text, std::string_view front, std::string_view back, bool emptyWhenZero) {
    // Zero is recognised by its text, and `front` and `back` stay even when the number is left
    // out.
    return Format("{0}{1}{2}", front, emptyWhenZero && text == "0" ? "" : text, back);
}

std::string LeadingColorTag(std::string_view text) {
    constexpr int kTagLength = 8;
    if (text.starts_with("[b]")) text.remove_prefix(3);
    const bool isTagged =
        Utf16Length(text) >= kTagLength && text[0] == '[' && text[1] != 'b' && text[2] != ']';
    return isTagged ? Utf16Cut(text, kTagLength) : "";
}

std::string TakeColorTag(UxLabel& label, bool canvas) {
    const Color tint = label.color();
    // Alpha is ignored, so a faded white label counts as white. Its colour, if it has one, is then
    // in the tag that an earlier call put into the text.
    if (tint.WithAlpha(1) == Color::White()) return LeadingColorTag(label.text());
    label.set_color(Color::White());
    const auto hex = [](float channel) { return ToLower(ToText(std::lrint(Clamp01(channel) * 255), "X2")); };
    // A tint of 1, 0.5 and 0 gives "[ff8000]" in label markup.
    return Format(canvas ? "<color=#{0}{1}{2}>" : "[{0}{1}{2}]", hex(tint.r), hex(tint.g), hex(tint.b));
}

std::string InForm(const BigInteger& amount, INCREASETYPE form, bool canvas,
                   const std::optional<BigInteger>& bet) {
    switch (form) {
        case INCREASETYPE::CHIP_SHORT:
            // Without a bet there is nothing to compare with, and the amount takes the plain short
            // form.
            if (bet) return Utils::GetMoneyString(amount, bet, "", "", false, canvas);
            [[fallthrough]];
        case INCREASETYPE::VORINS_SHORT:
        case INCREASETYPE::GEM_SHORT: return Utils::GetMoneyString(amount, "", "", false, canvas);
        case INCREASETYPE::VORINS_THREE_SHORT:
            return Utils::GetShortMoneyString(amount, "", "", false, canvas);
        case INCREASETYPE::CHIP_LONG:
        case INCREASETYPE::VORINS_LONG:
        case INCREASETYPE::CHIP_TOPBAR: return Utils::Get_LongMoneyString(amount, canvas);
    }
    // Reached for a value outside the enum, which gives an empty text.
    return {};
}

}  // namespace

namespace Utils {

std::string GetMoneyCommaString(std::string_view digits) {
    std::string text(digits);
    const int first = digits.starts_with('-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid. Stopping above `first` puts
    // no comma right behind a minus sign: "-123456" becomes "-123,456".
    for (auto at = std::ssize(digits) - 3; at > first; at -= 3) text.insert(at, ",");
    return text;
}

std::string GetMoneyCommaString(const BigInteger& amount) {
    return GetMoneyCommaString(amount.ToString());
}

std::string GetMoneyString(const BigInteger& amount, std::string_view front, std::string_view back,
                           bool emptyWhenZero, bool canvas, bool color) {
    const Digits digits(amount);
    // Six digits are still grouped in full; from seven on, four are kept.
    return Framed(digits.count() < kMillionDigits ? digits.Grouped() : digits.Abbreviated(4, color, canvas),
                  front, back, emptyWhenZero);
}

std::string GetMoneyString(const BigInteger& amount, const std::optional<BigInteger>& bet,
                           std::string_view front, std::string_view back, bool emptyWhenZero, bool canvas) {
    const Digits digits(amount);
    if (digits.count() < kMillionDigits) return Framed(digits.Grouped(), front, back, emptyWhenZero);
    // The unit gets no highlight of its own, because the whole number is coloured below.
    const std::string text = digits.Abbreviated(4, false, canvas);
    if (canvas) return Framed(Highlight(text, canvas), front, back, emptyWhenZero);
    const std::string black = "[000000][b]";
    // The limit itself counts as big: with a bet of 1,000,000 the highlight starts at 5,000,000.
    // Without a bet the amount is black.
    const bool isBig = bet && *bet * kBigWinBets <= amount;
    // The black tag at the end stops the open highlight from running on into `back`.
    return Framed((isBig ? Highlight(text, canvas) : black + text) + black, front, back, emptyWhenZero);
}

std::string GetShortMoneyString(const BigInteger& amount, std::string_view front, std::string_view back,
                                bool emptyWhenZero, bool canvas) {
    const Digits digits(amount);
    return Framed(digits.count() < kThousandDigits ? digits.Plain() : digits.Abbreviated(3, true, canvas),
                  front, back, emptyWhenZero);
}

std::string GetMoneyStringOfNaliasWheel(const BigInteger& amount, std::string_view front,
                                        std::string_view back, bool emptyWhenZero, bool canvas) {
    const Digits digits(amount);
    // Differs from the short form in writing numbers of up to six digits in full, without commas.
    return Framed(digits.count() < kMillionDigits ? digits.Plain() : digits.Abbreviated(3, true, canvas),
                  front, back, emptyWhenZero);
}

std::string Get_LongMoneyString(const BigInteger& amount, bool canvas, bool color) {
    const Digits digits(amount);
    return digits.count() < kLongFormDigits ? digits.Grouped() : digits.Abbreviated(10, color, canvas);
}

std::string GetMoneyStringWithColor(Handle<UxLabel> label, const BigInteger& amount, INCREASETYPE form,
                                    bool canvas, std::string_view front, std::string_view back,
                                    const std::optional<BigInteger>& bet) {
    // The tag has to be taken before the caller replaces the label's text, since it may be stored
    // there. This call can also turn the label white, but it doesn't set the text.
    const std::string tag = label ? TakeColorTag(*label, canvas) : "";
    return tag + Framed(InForm(amount, form, canvas, bet), front, back, false);
}

Routine Counter(BigInteger total, float duration, Handle<UxLabel> label) {
    return Counter(0, std::move(total), duration, label);
}

Routine Counter(BigInteger start, BigInteger total, float duration, Handle<UxLabel> label) {
    // A duration under a ten-thousandth of a second would make RateDivide fail, so the label goes
    // straight to the total.
    if (duration * kRateScale >= 1) {
        const BigInteger perSecond = RateDivide(total - start, duration);
        BigInteger shown = start;
        // From 0 to 1000 in 2 seconds makes 500 a second, so a frame of 0.1 seconds adds 50. When
        // the total is not above the start, the loop is skipped.
        for (float elapsed = 0; shown < total && elapsed < duration; elapsed += Clock::deltaTime()) {
            shown += RateMultiplication(perSecond, Clock::deltaTime());
            label->set_text(Get_LongMoneyString(shown));
            co_yield NextFrame;
        }
    }
    // Cut fractions can leave the steps short, so the exact total is written at the end.
    label->set_text(Get_LongMoneyString(total));
}

BigInteger RateMultiplication(const BigInteger& amount, double rate) {
    // Multiplying before dividing keeps the fraction: 200 at 0.5 is 200 * 5000 / 10000, or 100.
    return amount * BigInteger::FromDouble(rate * kRateScale) / kRateScale;
}

BigInteger RateMultiplicationF(const BigInteger& amount, float rate) {
    // Through the rate's seven-digit text, since the float nearest to 1.06 lies just below it.
    const std::string text = ToText(rate, "F12");
    // Cuts the text behind the fourth decimal and drops the point, so 1.06 becomes "10600" and 100
    // gives 106. RateMultiplication would cut the same float to 10599 and give 105.
    return amount * BigInteger::Parse(Replace(text.substr(0, text.find('.') + 5), ".", "")) / kRateScale;
}

BigInteger RateDivide(const BigInteger& amount, float rate) {
    // Both sides are scaled by the same factor: 1000 by 2.5 is 10,000,000 / 25,000, or 400. A rate
    // too small to leave a whole number makes the divisor zero.
    return amount * kRateScale / BigInteger::FromDouble(rate * kRateScale);
}

}  // namespace Utils
