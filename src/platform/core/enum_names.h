#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Declares a scoped enumeration that knows its names:  NAMED_ENUM(Suit, uint8_t, CLUBS = 1, HEARTS, ...);
// A value is given as a number or as an earlier name. Inside a class, use NAMED_MEMBER_ENUM.
#define NAMED_ENUM(Name, Underlying, ...) \
    DECLARE_NAMED_ENUM_([[maybe_unused]], Name, Underlying, #__VA_ARGS__, __VA_ARGS__)
#define NAMED_MEMBER_ENUM(Name, Underlying, ...) \
    DECLARE_NAMED_ENUM_(friend, Name, Underlying, #__VA_ARGS__, __VA_ARGS__)
#define DECLARE_NAMED_ENUM_(lead, Name, Underlying, text, ...) \
    enum class Name : Underlying { __VA_ARGS__ };              \
    lead constexpr const char* EnumeratorList(Name) {          \
        return text;                                           \
    }                                                          \
    static_assert(true)

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumeratorList(value); };

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int64_t value;
    };

    explicit EnumTable(std::string_view enumeratorList);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable* const table = new EnumTable(EnumeratorList(E{}));
        return *table;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* Find(int64_t value) const;
    const Entry* Find(std::string_view name, bool ignoreCase) const;
    std::string NameOf(int64_t value) const;

private:
    std::vector<Entry> entries_;
    std::unordered_map<int64_t, size_t> indexByValue_;
};

// The first name with that value, or else the value in decimal.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
bool IsNamed(E value) {
    return EnumTable::Of<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumTable::Entry* entry = EnumTable::Of<E>().Find(name, ignoreCase);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<E>().entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}
