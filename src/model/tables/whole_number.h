#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

// A double as a whole number, cut toward zero and held within the type's range. For a signed type infinity
// gives the lowest value; for an unsigned one a negative number gives the bits of the signed result.
template <std::integral T>
T ToWholeNumber(double value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_unsigned_v<T>) {
        if (value < 0) return static_cast<T>(ToWholeNumber<std::make_signed_t<T>>(value));
    } else {
        if (std::isinf(value) || value <= static_cast<double>(Limits::min())) return Limits::min();
    }
    if (std::isnan(value)) return 0;
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}
