#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/checked.h"

namespace Utils {

inline int Ceiling(float number) {
    return ClampedCast(std::ceil(number));
}
inline int64_t Ceiling(double number) {
    return ClampedCast<int64_t>(std::ceil(number));
}

// Downward, also below zero.
inline int Truncate(float number) {
    return ClampedCast(std::floor(number));
}
inline int64_t Truncate(double number) {
    return ClampedCast<int64_t>(std::floor(number));
}

// Halves go up.
inline int64_t Round(double number) {
    return number - std::floor(number) >= 0.5 ? Ceiling(number) : Truncate(number);
}
inline int Round(float number) {
    return ClampedCast(static_cast<double>(Round(double{number})));
}

// Dividing whole numbers by zero throws a Fault.
int DivisionCeiling(int dividend, int divisor);
inline int DivisionCeiling(float dividend, float divisor) {
    return Ceiling(dividend / divisor);
}
inline double DivisionCeiling(double dividend, double divisor) {
    return std::ceil(dividend / divisor);
}

// Halves go up, but to the even neighbour for doubles.
int DivisionRound(int dividend, int divisor);
inline int DivisionRound(float dividend, float divisor) {
    return Round(dividend / divisor);
}
inline double DivisionRound(double dividend, double divisor) {
    return std::nearbyint(dividend / divisor);
}

// Toward zero, but downward for floats.
inline int DivisionTruncate(int dividend, int divisor) {
    return CheckedDivide(dividend, divisor);
}
inline int DivisionTruncate(float dividend, float divisor) {
    return Truncate(dividend / divisor);
}
inline double DivisionTruncate(double dividend, double divisor) {
    return std::trunc(dividend / divisor);
}

// Zeroes the digits after the first `position`, unless that is 0.
std::string MathTruncate(std::string_view digits, int position);

// A text of `limit` characters or more is cut there, and gets two dots.
std::string ShortString(std::string_view text, int limit);

// 0 for anything but a whole number.
float MilliSecondsToSeconds(std::string_view milliseconds);

// The value after `elapsed` seconds on straight lines through `points`, which are spread evenly over
// `duration`. The last line goes on past the end. Throws a Fault unless a line lasts a millisecond or more.
float Interpolation(const std::vector<float>& points, float elapsed, float duration);

}  // namespace Utils
