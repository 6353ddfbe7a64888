#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/enum_names.h"
#include "platform/core/parse.h"

class BigInteger;
class DateTime;

// One argument of Format. It refers to its value, so it lives no longer than the call.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T value) : value_(Whole{static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T)}) {}
    FormatArgument(bool value) : FormatArgument(value ? "True" : "False") {}
    FormatArgument(const char& value) : value_(std::string_view(&value, 1)) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(const char* value) : value_(std::string_view(value)) {}
    FormatArgument(std::string_view value) : value_(value) {}
    FormatArgument(const std::string& value) : value_(std::string_view(value)) {}
    FormatArgument(const BigInteger& value) : value_(&value) {}
    FormatArgument(const DateTime& value) : value_(&value) {}
    FormatArgument(const void*) = delete;

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : "") {}

    // An enumerator shows its name if it has one, else its number.
    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E value) : FormatArgument(+static_cast<std::underlying_type_t<E>>(value)) {
        if constexpr (NamedEnum<E>) name_ = EnumName(value);
    }

    std::string ToText(std::string_view pattern) const;

private:
    struct Whole {
        uint64_t bits;
        bool isSigned;
        int bytes;
    };

    std::variant<Whole, float, double, std::string_view, const BigInteger*, const DateTime*> value_;
    std::string name_;
};

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments);

// Fills the items "{index[,width][:pattern]}" of a format; "{{" and "}}" stand for braces. A negative width
// pads on the right. A malformed format, or an index without an argument, throws a Fault.
//
// Number patterns, the same in every language: D, F, G, N, P and X with an optional digit count ("N0" gives
// 1,234), or a picture of 0 # , . % and literal text ("00", "#,##0", "0.##"). A float has 7 significant
// digits and a double 15; halves round away from zero. For date patterns see DateTime::ToString.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
    return FormatWith(format, arguments);
}

template <class T>
std::string ToText(const T& value, std::string_view pattern = {}) {
    return FormatArgument(value).ToText(pattern);
}
