#pragma once

#include <string>
#include <string_view>

// A number as decimal digits: the form in which Format rounds and lays out numbers of every type.
class Decimal {
public:
    // From digits with an optional leading "-".
    static Decimal OfWhole(std::string_view text);
    // The value must be finite.
    static Decimal OfReal(double value, int significantDigits);

    // The letter, in upper case, of a pattern such as "n0"; 0 for a picture.
    static char StandardLetter(std::string_view pattern);

    std::string ToText(std::string_view pattern) const;

private:
    // Keeps the first `count` digits; halves round away from zero.
    void RoundToDigits(int count);
    void RoundToDecimals(int decimals) { RoundToDigits(point_ + decimals); }
    void Normalize();

    char DigitAt(int index) const;
    std::string WholePart(int minDigits, bool grouped) const;
    std::string Fraction(int minDigits) const;
    std::string Sign() const { return negative_ ? "-" : ""; }

    std::string Fixed(int decimals, bool grouped);
    std::string General(int significantDigits);
    std::string Picture(std::string_view picture);

    // The value is 0.<digits> times ten to the power of `point_`. No zeros lead or trail; zero has no digits.
    std::string digits_;
    int point_ = 0;
    bool negative_ = false;
    // 0 for a whole number, which is exact.
    int significantDigits_ = 0;
};
