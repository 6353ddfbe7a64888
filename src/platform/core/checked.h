#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

#include "platform/core/fault.h"

// Integer division for a divisor that comes from outside: zero, and the one quotient that overflows, throw a
// Fault.
template <std::integral A, std::integral B>
auto CheckedDivide(A dividend, B divisor) {
    using Result = decltype(dividend / divisor);
    if (divisor == 0) throw Fault("Division by zero");
    if constexpr (std::is_signed_v<Result>) {
        if (Result(divisor) == -1 && Result(dividend) == std::numeric_limits<Result>::min()) {
            throw Fault("Division overflows");
        }
    }
    return dividend / divisor;
}

// The remainder takes the dividend's sign.
template <std::integral A, std::integral B>
auto CheckedModulo(A dividend, B divisor) {
    using Result = decltype(dividend % divisor);
    if (divisor == 0) throw Fault("Division by zero");
    if constexpr (std::is_signed_v<Result>) {
        if (Result(divisor) == -1) return Result(0);
    }
    return dividend % divisor;
}

// Truncates toward zero and clamps to T's range; NaN gives 0. A plain cast is undefined for such values.
template <std::integral T = int>
T ClampedCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}
