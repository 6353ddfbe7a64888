/*
 * Writes numbers out of a string of decimal digits and the position of the point, so that rounding
 * works on the digits that are shown. ToText chooses between a standard letter and a picture;
 * Fixed, General and Picture then round, and join the sign, WholePart and Fraction. Those three
 * change the object, so ToText runs them on a copy.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/parse.h"

Decimal Decimal::OfWhole(std::string_view text) {
    Decimal number;
    number.negative_ = text.starts_with('-');
    number.digits_ = text.substr(number.negative_);
    // "-1200" starts as digits "1200" with the point at 4; Normalize leaves "12" and the same
    // point, 0.12 times ten to the fourth.
    number.point_ = static_cast<int>(number.digits_.size());
    number.Normalize();
    return number;
}

Decimal Decimal::OfReal(double value, int significantDigits) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponent = text.find('e');
    Decimal number;
    number.negative_ = value < 0;
    number.digits_ = text[0] + text.substr(2, exponent - 2);
    // Scientific notation has one digit before the point and this form has none, hence the 1.
    // 1234.5 to five digits is 1.2345e+03: digits "12345", point 4.
    number.point_ = ParseInt(text.substr(exponent + 1)) + 1;
    number.significantDigits_ = significantDigits;
    number.Normalize();
    return number;
}

char Decimal::StandardLetter(std::string_view pattern) {
    // One letter and at most two digits, so "N0" is standard while "0.0" is a picture.
    const bool isStandard = !pattern.empty() && pattern.size() <= 3 &&
                            std::isalpha(static_cast<unsigned char>(pattern[0])) &&
                            pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
    return isStandard ? static_cast<char>(std::toupper(pattern[0])) : 0;
}

std::string Decimal::ToText(std::string_view pattern) const {
    if (pattern.empty()) pattern = "G";
    Decimal number = *this;
    const char letter = StandardLetter(pattern);
    if (letter == 0) return number.Picture(pattern);

    const std::optional<int> count = TryParseInt(pattern.substr(1));
    switch (letter) {
        case 'D':
            // A real number has no D form and falls through to the Fault.
            if (significantDigits_ != 0) break;
            return Sign() + WholePart(std::max(count.value_or(1), 1), false);
        case 'F': return number.Fixed(count.value_or(2), false);
        // An empty optional compares less than 0, so both "G" and "G0" use the number's own
        // precision.
        case 'G': return number.General(count > 0 ? *count : significantDigits_);
        case 'N': return number.Fixed(count.value_or(2), true);
        // Moving the point multiplies by 100 exactly: 0.256 gives "25.60 %".
        case 'P': number.point_ += 2; return number.Fixed(count.value_or(2), true) + " %";
    }
    throw Fault(fmt::format("\"{}\" is no pattern for this type of number", pattern));
}

void Decimal::RoundToDigits(int count) {
    // `count` may be zero or negative for small values. DigitAt then gives '0' below the first
    // digit, so 0.004 rounds to zero at no decimals.
    const bool roundUp = DigitAt(count) >= '5';
    digits_.resize(std::clamp(count, 0, static_cast<int>(digits_.size())));
    if (roundUp) {
        // Nines that carry become trailing zeros and are simply dropped: 1.96 to one decimal goes
        // from "19" to "1" to "2". If only nines were left, as in 9.96, the result is "1" with the
        // point one further, 10.
        digits_.erase(digits_.find_last_not_of('9') + 1);
        if (digits_.empty()) {
            digits_ = "1";
            ++point_;
        } else {
            ++digits_.back();
        }
    }
    Normalize();
}

void Decimal::Normalize() {
    digits_.erase(digits_.find_last_not_of('0') + 1);
    // Zero loses its sign, so -0.001 prints as "0.00" with two decimals.
    if (digits_.empty()) {
        point_ = 0;
        negative_ = false;
    }
}

char Decimal::DigitAt(int index) const {
    // Zeros on both sides of the stored digits supply the padding for WholePart and Fraction.
    return index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[index] : '0';
}

std::string Decimal::WholePart(int minDigits, bool grouped) const {
    std::string text;
    for (int left = std::max(point_, minDigits); left > 0; --left) {
        text += DigitAt(point_ - left);
        // `left` counts this digit too, so a comma follows when a multiple of three remain:
        // 1234567 gets them at 7 and 4.
        if (grouped && left > 1 && left % 3 == 1) text += ',';
    }
    return text;
}

std::string Decimal::Fraction(int minDigits) const {
    // All stored digits are shown, even beyond `minDigits`, so callers round first. With none to
    // show, the point goes too.
    const int count = std::max(minDigits, static_cast<int>(digits_.size()) - point_);
    std::string text = count > 0 ? "." : "";
    for (int i = 0; i < count; ++i) text += DigitAt(point_ + i);
    return text;
}

std::string Decimal::Fixed(int decimals, bool grouped) {
    RoundToDecimals(decimals);
    return Sign() + WholePart(1, grouped) + Fraction(decimals);
}

std::string Decimal::General(int significantDigits) {
    if (significantDigits > 0) RoundToDigits(significantDigits);
    std::string exponent;
    // 0.0001 has its point at -3 and stays plain; 0.00001 becomes "1E-05".
    if (significantDigits > 0 && (point_ > significantDigits || point_ < -3)) {
        exponent = fmt::format("E{:+03}", point_ - 1);
        point_ = 1;
    }
    return Sign() + WholePart(1, false) + Fraction(0) + exponent;
}

std::string Decimal::Picture(std::string_view picture) {
    constexpr size_t kNone = std::string_view::npos;
    const size_t start = std::min(picture.find_first_of("0#."), picture.size());
    // Only the first run of placeholders is filled in; the text around it is copied.
    const size_t end = std::min(picture.find_first_not_of("0#.,", start), picture.size());
    if (start == end) return std::string(picture);

    const std::string_view places = picture.substr(start, end - start);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    // Places from the first '0' on are always shown, so "0,000" asks for four digits and "#" for
    // none, which leaves zero blank.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    const int minDigits = static_cast<int>(padded.size() - std::ranges::count(padded, ','));
    const int minDecimals = static_cast<int>(fraction.rfind('0') + 1);

    // The sign itself is printed with the surrounding text.
    if (picture.find('%') != kNone) point_ += 2;
    RoundToDecimals(static_cast<int>(fraction.size()));
    return fmt::format("{}{}{}{}{}", Sign(), picture.substr(0, start),
                       WholePart(minDigits, whole.find(',') != kNone), Fraction(minDecimals),
                       picture.substr(end));
}
