/*
 * Whole-number quotients are taken in double precision and passed to the header's rounding
 * helpers, while the other functions shorten texts, convert a time and interpolate in whole
 * milliseconds.
 */
#include "framework/utils/numbers.h"

#include <algorithm>

#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace {

double Quotient(int dividend, int divisor) {
    if (divisor == 0) throw Fault("Division by zero");
    return static_cast<double>(dividend) / divisor;
}

}  // namespace

namespace Utils {

int DivisionCeiling(int dividend, int divisor) {
    return static_cast<int>(Ceiling(Quotient(dividend, divisor)));
}

int DivisionRound(int dividend, int divisor) {
    return static_cast<int>(Round(Quotient(dividend, divisor)));
}

std::string MathTruncate(std::string_view digits, int position) {
    std::string text(digits);
    // With position 2, "1234" becomes "1200"; a negative position, or one at or past the end,
    // leaves the text as it is.
    if (position > 0 && position < std::ssize(text)) std::fill(text.begin() + position, text.end(), '0');
    return text;
}

std::string ShortString(std::string_view text, int limit) {
    return Utf16Length(text) < limit ? std::string(text) : Utf16Cut(text, limit) + "..";
}

float MilliSecondsToSeconds(std::string_view milliseconds) {
    return static_cast<float>(TryParseInt(milliseconds).value_or(0) * 0.001);
}

float Interpolation(const std::vector<float>& points, float elapsed, float duration) {
    const int lines = static_cast<int>(points.size()) - 1;
    const int now = ClampedCast(elapsed * 1000);
    const int lineTime = CheckedDivide(ClampedCast(duration * 1000), lines);
    const int line = std::min(CheckedDivide(now, lineTime), lines - 1);
    const float from = points.at(line);
    return from + (points.at(line + 1) - from) * static_cast<float>(now - line * lineTime) / lineTime;
}

}  // namespace Utils
