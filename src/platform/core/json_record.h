#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"
#include "platform/core/ref.h"

// Lists a record's fields, once, for FromJson and ToJson:
//
//     struct Server {
//         std::string domain;
//         int port = 0;
//         JSON_FIELDS(domain, port)
//     };
//
// A field may be a number, bool, enumeration, text, BigInteger, Json or record, or an optional, Ref or vector
// of one. An enumeration that knows its names takes one of them too, in any case.
#define JSON_FIELDS(...)                  \
    static std::string_view JsonNames() { \
        return #__VA_ARGS__;              \
    }                                     \
    auto JsonFields() {                   \
        return std::tie(__VA_ARGS__);     \
    }                                     \
    auto JsonFields() const {             \
        return std::tie(__VA_ARGS__);     \
    }

template <class T>
concept JsonRecord = requires { T::JsonNames(); };

namespace JsonMapping {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

// Takes the first name off a comma-separated list.
std::string NextName(std::string_view& names);

// Servers write numbers as texts and texts as numbers, so each of these takes either.
std::string ReadText(const Json& json);
bool ReadBool(const Json& json);
double ReadDouble(const Json& json);
BigInteger ReadWhole(const Json& json, const BigInteger& min, const BigInteger& max);
BigInteger ReadWhole(const Json& json);

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(const Json& object, const std::string& name, T& field) {
    const Json* member = object.FindIgnoringCase(name);
    try {
        if (member) Read(*member, field);
    } catch (const Fault& fault) {
        throw Fault(name + ": " + fault.what());
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if (json.isNull()) return;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::same_as<T, BigInteger>) {
        value = ReadWhole(json);
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(
            ReadWhole(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()).ToInt64());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(ReadDouble(json));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const auto named = json.isString() ? ParseEnum<T>(json.AsString(), true) : std::nullopt) {
                value = *named;
                return;
            }
        }
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (kIs<T, std::optional>) {
        Read(json, value.emplace());
    } else if constexpr (kIs<T, Ref>) {
        value = New<std::remove_reference_t<decltype(*value)>>();
        Read(json, *value);
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const Json& item : json.items()) {
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        }
    } else {
        static_assert(JsonRecord<T>, "This type lists no JSON_FIELDS");
        if (!json.isObject()) throw Fault("Expected an object in JSON");
        std::string_view names = T::JsonNames();
        std::apply([&](auto&... fields) { (ReadMember(json, NextName(names), fields), ...); },
                   value.JsonFields());
    }
}

}  // namespace JsonMapping

// Members are matched to fields without regard to case. A member without a field is ignored; a field whose
// member is missing or null keeps its default. A value that does not suit its field throws a Fault that names
// the field.
template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonMapping::Read(json, value);
    return value;
}

// A BigInteger is written as a text, which no reader rounds.
template <class T>
Json ToJson(const T& value) {
    using JsonMapping::kIs;
    if constexpr (JsonRecord<T>) {
        Json object = Json::Object();
        std::string_view names = T::JsonNames();
        std::apply(
            [&](const auto&... fields) { (object.Set(JsonMapping::NextName(names), ToJson(fields)), ...); },
            value.JsonFields());
        return object;
    } else if constexpr (std::same_as<T, BigInteger>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (kIs<T, std::optional> || kIs<T, Ref>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (kIs<T, std::vector>) {
        Json array = Json::Array();
        for (const auto& element : value) array.Add(ToJson(element));
        return array;
    } else {
        return value;
    }
}
