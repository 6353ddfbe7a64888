#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/utils/money_forms.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class UxLabel;

// Amounts as text. Digits are cut, never rounded. Units from "T" up are highlighted, and in label markup the
// highlight stays open for whatever follows; `canvas` asks for <color> tags instead.
namespace Utils {

// "1,234,567"
std::string GetMoneyCommaString(std::string_view digits);
std::string GetMoneyCommaString(const BigInteger& amount);

// "123,456", "1.234M"
std::string GetMoneyString(const BigInteger& amount, std::string_view front = {}, std::string_view back = {},
                           bool emptyWhenZero = false, bool canvas = false, bool color = true);
// The same, but from a million up it is highlighted whole when it is five bets or more, and else black.
std::string GetMoneyString(const BigInteger& amount, const std::optional<BigInteger>& bet,
                           std::string_view front = {}, std::string_view back = {},
                           bool emptyWhenZero = false, bool canvas = false);
// "123", "1.23K", "123M"
std::string GetShortMoneyString(const BigInteger& amount, std::string_view front = {},
                                std::string_view back = {}, bool emptyWhenZero = false, bool canvas = false);
// "123456", "1.23M"
std::string GetMoneyStringOfNaliasWheel(const BigInteger& amount, std::string_view front = {},
                                        std::string_view back = {}, bool emptyWhenZero = false,
                                        bool canvas = false);
// "12,345,678,901", "123.4567890B"
std::string Get_LongMoneyString(const BigInteger& amount, bool canvas = false, bool color = true);

// The text for `label`, which may be empty. A tinted label is turned white, so that the highlight shows, and
// its colour moves into a tag at the front of the text, from where later calls carry it over.
std::string GetMoneyStringWithColor(Handle<UxLabel> label, const BigInteger& amount, INCREASETYPE form,
                                    bool canvas = false, std::string_view front = {},
                                    std::string_view back = {}, const std::optional<BigInteger>& bet = {});

// Counts the label up in the long form. It shows `total` after `duration` seconds at the latest.
Routine Counter(BigInteger total, float duration, Handle<UxLabel> label);
Routine Counter(BigInteger start, BigInteger total, float duration, Handle<UxLabel> label);

// Rates count to four decimals. The first cuts what the double holds, the second the rate as it is written.
BigInteger RateMultiplication(const BigInteger& amount, double rate);
BigInteger RateMultiplicationF(const BigInteger& amount, float rate);
// Throws a Fault for a rate below 0.0001.
BigInteger RateDivide(const BigInteger& amount, float rate);

}  // namespace Utils
