#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A whole number of any size, for money. Values that fit 64 bits allocate nothing.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) : small_(static_cast<int64_t>(value)) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(int64_t)) {
            if (small_ < 0) *this = Parse(std::to_string(value));
        }
    }

    // Truncates toward zero. Throws a Fault for infinity and NaN.
    static BigInteger FromDouble(double value);

    // Decimal digits with an optional sign and surrounding white space. Parse throws a Fault on anything
    // else.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);

    static BigInteger Abs(const BigInteger& value) { return value.sign() < 0 ? -value : value; }
    static BigInteger Pow(const BigInteger& base, int exponent);

    int sign() const { return (small_ > 0) - (small_ < 0); }
    bool isZero() const { return small_ == 0; }
    bool fitsInt64() const { return !large_; }

    // Both throw a Fault when the value does not fit.
    int ToInt() const;
    int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    std::string ToString() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Division truncates toward zero and the remainder takes the dividend's sign. A zero divisor throws a
    // Fault.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }

private:
    struct Large;

    // The value itself, or only its sign while `large_` is set.
    int64_t small_ = 0;
    std::shared_ptr<const Large> large_;
};

template <>
struct std::hash<BigInteger> {
    size_t operator()(const BigInteger& value) const {
        return value.fitsInt64() ? hash<int64_t>()(value.ToInt64()) : hash<string>()(value.ToString());
    }
};
