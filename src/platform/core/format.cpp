/*
 * Fills the items of a format string with arguments. FormatWith scans the text and hands what
 * stands between braces to ItemText, which picks the argument, has it write itself with the
 * pattern and pads the result. A bad item comes back as nullopt, and FormatWith turns that into
 * the Fault.
 */
#include "platform/core/format.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/big_integer.h"
#include "platform/core/date_time.h"
#include "platform/core/decimal.h"
#include "platform/core/fault.h"
#include "platform/core/text.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 1000;

// NaN and the infinities ignore the pattern, as they have no digits to lay out.
std::string RealText(double value, int significantDigits, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Decimal::OfReal(value, significantDigits).ToText(pattern);
}

// A negative number shows the two's complement of its own size.
std::string HexText(uint64_t bits, int bytes, std::string_view pattern) {
    // Signed values arrive sign-extended to 64 bits, so the mask cuts them to their own size: for
    // one byte, ~0 >> 56 is 0xff, and -1 prints as "ff". `bytes` must be 1 to 8, or the shift is
    // undefined.
    const std::string digits = fmt::format("{:x}", bits & (~uint64_t{0} >> (64 - 8 * bytes)));
    const int width = TryParseInt(pattern.substr(1)).value_or(0);
    return PadLeft(pattern[0] == 'X' ? ToUpper(digits) : digits, width, '0');
}

// `item` is what stands between the braces.
std::optional<std::string> ItemText(std::string_view item, std::span<const FormatArgument> arguments) {
    std::string_view pattern;
    // The colon is split off first, so that a comma in the pattern, as in "0:#,##0", is not taken
    // for the start of a width.
    if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
        pattern = item.substr(colon + 1);
        item = item.substr(0, colon);
    }
    const size_t comma = item.find(',');
    const std::optional<uint32_t> index = TryParseUInt(item.substr(0, comma));
    const std::optional<int> width =
        comma == std::string_view::npos ? 0 : TryParseInt(item.substr(comma + 1));
    // No comma means width 0, while an unreadable width is nullopt and rejects the item. The limit
    // bounds the padding that one item can ask for.
    if (!index || *index >= arguments.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        return std::nullopt;
    }
    std::string text = arguments[*index].ToText(pattern);
    if (*width == 0) return text;
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

// The kind of the stored value decides how the pattern is used; text, and so also a bool, ignores
// it.
std::string FormatArgument::ToText(std::string_view pattern) const {
    struct Writer {
        std::string_view pattern;

        std::string operator()(Whole whole) const {
            if (Decimal::StandardLetter(pattern) == 'X') return HexText(whole.bits, whole.bytes, pattern);
            // The bits are read back as signed where the argument was, or -1 would show as
            // 18446744073709551615.
            return WholeText(whole.isSigned ? std::to_string(static_cast<int64_t>(whole.bits))
                                            : std::to_string(whole.bits));
        }
        std::string operator()(float value) const { return RealText(value, kFloatDigits, pattern); }
        std::string operator()(double value) const { return RealText(value, kDoubleDigits, pattern); }
        std::string operator()(std::string_view text) const { return std::string(text); }
        std::string operator()(const BigInteger* value) const { return WholeText(value->ToString()); }
        std::string operator()(const DateTime* value) const { return value->ToString(pattern); }

        std::string WholeText(std::string digits) const {
            // Without a pattern the digits pass through unchanged and skip Decimal.
            return pattern.empty() ? digits : Decimal::OfWhole(digits).ToText(pattern);
        }
    };
    // With any pattern an enumerator is written as its number instead of its name.
    if (!name_.empty() && pattern.empty()) return name_;
    return std::visit(Writer{pattern}, value_);
}

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            // Adds one brace and steps over its twin. In "{{{0}}}" the outer pairs become single
            // braces around the item.
            text += format[i++];
        } else {
            const size_t close = format.find('}', i);
            // A lone "}" and a "{" that is never closed both end in the Fault below.
            const bool isItem = character == '{' && close != std::string_view::npos;
            const auto item =
                isItem ? ItemText(format.substr(i + 1, close - i - 1), arguments) : std::nullopt;
            if (!item) {
                throw Fault(fmt::format("The format \"{}\" is malformed, or wants more than {} arguments",
                                        format, arguments.size()));
            }
            text += *item;
            // Goes on after the closing brace, so braces within an argument's text are not read as
            // items.
            i = close;
        }
    }
    return text;
}
