/*
 * Reads numbers with std::from_chars, which ignores the locale. One template does the work for all
 * the types: the TryParse functions return nothing for a text that does not fit, and the Parse
 * functions throw a Fault that quotes it.
 */
#include "platform/core/parse.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/core/fault.h"

namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // For " 42 " the first character kept is at 1 and the last at 2, so the length is 2 + 1 - 1 =
    // 2.
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and fails, where
    // dropping it would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end means something was left over, as with "12a", or "1.5" read as an
    // int. A number too large for T sets ec.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    if (std::is_floating_point_v<T> && !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text, const char* expected) {
    if (const auto value = TryParse<T>(text)) return *value;
    throw Fault("\"" + std::string(text) + "\" is not " + expected);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a 32-bit integer");
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}

int64_t ParseInt64(std::string_view text) {
    return Parse<int64_t>(text, "a 64-bit integer");
}

std::optional<uint32_t> TryParseUInt(std::string_view text) {
    return TryParse<uint32_t>(text);
}

uint32_t ParseUInt(std::string_view text) {
    return Parse<uint32_t>(text, "an unsigned 32-bit integer");
}

std::optional<uint64_t> TryParseUInt64(std::string_view text) {
    return TryParse<uint64_t>(text);
}

uint64_t ParseUInt64(std::string_view text) {
    return Parse<uint64_t>(text, "an unsigned 64-bit integer");
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a number");
}
