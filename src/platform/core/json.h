#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/ordered_map.h"

// A JSON value. Copies are cheap and independent: arrays and objects are shared until one side changes them.
class Json {
public:
    // A whole number is Int32 when it fits 32 bits, and Double when it does not fit 64.
    enum class Kind { Null, Bool, Int32, Int64, Double, String, Array, Object };
    using Items = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    static constexpr int kMaxDepth = 100;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::integral T>
    Json(T value) : value_(static_cast<std::conditional_t<std::same_as<T, bool>, bool, int64_t>>(value)) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}

    // Json::Object({{"name", "Ann"}, {"scores", Json::Array({1, 2})}})
    static Json Array();
    static Json Array(Items items);
    static Json Object();
    static Json Object(Members members);

    // Parse throws a Fault that says what is wrong and where, after the `source` (a file name, say) if there
    // is one.
    static Json Parse(std::string_view text, std::string_view source = {});
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

    // On one line unless an indent is given.
    std::string Dump(int indent = -1) const;

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInteger() const { return kind() == Kind::Int32 || kind() == Kind::Int64; }
    bool isNumber() const { return isInteger() || kind() == Kind::Double; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Each throws a Fault for a value of another kind; numbers may widen.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Items& items() const;
    const Members& members() const;

    // The number of items or members; 0 for any other kind.
    int size() const;

    // These give null for what is not there, whatever this value's kind, so look-ups can be chained.
    const Json& operator[](int index) const;
    const Json& operator[](std::string_view name) const;

    // These throw a Fault for what is not there.
    const Json& at(int index) const;
    const Json& at(std::string_view name) const;

    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    const Json* Find(std::string_view name) const;
    // A member spelled exactly so is preferred.
    const Json* FindIgnoringCase(std::string_view name) const;

    // A null value becomes an array or an object on the first call.
    Json& Add(Json item);
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& out, const Json& value);

private:
    template <class T>
    const T& Get(std::string_view expected) const;
    template <class T>
    T& Unshared(std::string_view expected);

    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Items>,
                 std::shared_ptr<Members>>
        value_;
};
