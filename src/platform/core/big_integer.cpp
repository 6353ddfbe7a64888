/*
 * Keeps a number in one of two forms: inline in small_ when it fits 64 bits, otherwise as a shared
 * GMP number with only its sign in small_. The operators try 64-bit arithmetic first and fall back
 * to Large::Apply when an operand is large or the result overflows. GMP results pass through
 * Large::Make, which goes back to the inline form whenever it can. Comparison and hashing depend
 * on that, as equal values then have the same form.
 */
#include "platform/core/big_integer.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <gmp.h>

#include "platform/core/fault.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

static_assert(sizeof(long) == sizeof(int64_t), "GMP's `si` functions take a long");

struct BigInteger::Large {
    Large() { mpz_init(number); }
    explicit Large(const BigInteger& value) : Large() {
        value.large_ ? mpz_set(number, value.large_->number) : mpz_set_si(number, value.small_);
    }
    // A copy would share the same GMP memory, and both destructors would free it.
    Large(const Large&) = delete;
    ~Large() { mpz_clear(number); }

    // Lets `compute` fill in a number, and keeps it inline if it fits.
    template <class Compute>
    static BigInteger Make(Compute compute) {
        auto large = std::make_shared<Large>();
        compute(large->number);
        if (mpz_fits_slong_p(large->number)) return mpz_get_si(large->number);
        // Only the sign, -1 or 1. Zero fits a long and has returned above, so small_ is never 0
        // beside large_, and sign() and isZero() need not look at large_.
        BigInteger result = mpz_sgn(large->number);
        result.large_ = std::move(large);
        return result;
    }

    static BigInteger Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& a,
                            const BigInteger& b) {
        // The two widened temporaries live until the end of this full expression, so their numbers
        // outlast the operation.
        return Make([&](mpz_ptr result) { operation(result, Large(a).number, Large(b).number); });
    }

    mpz_t number;
};

namespace {

bool BothSmall(const BigInteger& a, const BigInteger& b) {
    return a.fitsInt64() && b.fitsInt64();
}

// The lowest 64-bit value divided by -1 does not fit, and traps.
bool DividesInline(const BigInteger& a, const BigInteger& b) {
    if (b.isZero()) throw Fault("Division by zero");
    return BothSmall(a, b) && b.ToInt64() != -1;
}

}  // namespace

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) throw Fault("Infinity and NaN are not whole numbers");
    return Large::Make([&](mpz_ptr result) { mpz_set_d(result, value); });
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw Fault("\"" + std::string(text) + "\" is not a whole number");
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    if (const auto small = TryParseInt64(text)) return *small;
    std::string digits = Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    // Just one sign has been removed, so "+-5" and a lone "-" fail here, and mpz_set_str is given
    // nothing but digits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return Large::Make([&](mpz_ptr result) {
        mpz_set_str(result, digits.c_str(), 10);
        if (negative) mpz_neg(result, result);
    });
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    // GMP ends the process when it runs out of memory.
    constexpr size_t kMaxBits = 1 << 24;
    const Large wide(base);
    // One bit less than the base's length, times the exponent, is a lower bound for the length of
    // the result. For base 10, of 4 bits, it allows exponents up to 5592405; for 0, 1 and -1 it is
    // 0, so they take any exponent that is not negative.
    if (exponent < 0 || (mpz_sizeinbase(wide.number, 2) - 1) * exponent > kMaxBits) {
        throw Fault("The exponent " + std::to_string(exponent) + " is out of range");
    }
    return Large::Make([&](mpz_ptr result) { mpz_pow_ui(result, wide.number, exponent); });
}

int BigInteger::ToInt() const {
    if (large_ || small_ != static_cast<int>(small_)) throw Fault(ToString() + " does not fit 32 bits");
    return static_cast<int>(small_);
}

int64_t BigInteger::ToInt64() const {
    if (large_) throw Fault(ToString() + " does not fit 64 bits");
    return small_;
}

double BigInteger::ToDouble() const {
    if (!large_) return static_cast<double>(small_);
    // Through text, because GMP's own conversion truncates where this one rounds.
    return TryParseDouble(ToString()).value_or(sign() * std::numeric_limits<double>::infinity());
}

std::string BigInteger::ToString() const {
    if (!large_) return std::to_string(small_);
    // GMP's digit count may be one too high, and the 2 extra bytes are for a minus sign and the
    // terminator, so the text is cut at the first zero byte.
    std::string text(mpz_sizeinbase(large_->number, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, large_->number);
    text.resize(text.find('\0'));
    return text;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (int64_t sum; BothSmall(a, b) && !__builtin_add_overflow(a.small_, b.small_, &sum)) return sum;
    return BigInteger::Large::Apply(mpz_add, a, b);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    if (int64_t rest; BothSmall(a, b) && !__builtin_sub_overflow(a.small_, b.small_, &rest)) return rest;
    return BigInteger::Large::Apply(mpz_sub, a, b);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    if (int64_t product; BothSmall(a, b) && !__builtin_mul_overflow(a.small_, b.small_, &product))
        return product;
    return BigInteger::Large::Apply(mpz_mul, a, b);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // DividesInline throws on a zero divisor whatever the sizes, before GMP, which would end the
    // process, can see it.
    return DividesInline(a, b) ? a.small_ / b.small_ : BigInteger::Large::Apply(mpz_tdiv_q, a, b);
}

// Both ways truncate alike, so the size of the operands does not change the rule: -7 % 2 is -1.
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    return DividesInline(a, b) ? a.small_ % b.small_ : BigInteger::Large::Apply(mpz_tdiv_r, a, b);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (BothSmall(a, b)) return a.small_ <=> b.small_;
    // Here only a is large, so it lies outside the 64-bit range and its sign decides: 2^70 is
    // above every inline b, and -2^70 below.
    if (!b.large_) return a.sign() <=> 0;
    if (!a.large_) return 0 <=> b.sign();
    return mpz_cmp(a.large_->number, b.large_->number) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}
