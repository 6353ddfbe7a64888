/*
 * Holds a JSON value as a variant in which arrays and objects sit behind shared pointers. Readers
 * return references into that storage and throw a Fault or give null for a mismatch, depending on
 * the method. Add and Set first go through Unshared, which keeps a change from reaching other
 * copies.
 */
#include "platform/core/json.h"

#include <array>
#include <ostream>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/names.h"

namespace {

// Indexed by Json::Kind, so the order must match that enumeration.
constexpr std::array<std::string_view, 8> kKindNames = {
    "null",          "a truth value", "an integer", "a 64-bit integer",
    "a real number", "a text",        "an array",   "an object"};

Fault WrongKind(const Json& value, std::string_view expected) {
    return Fault(fmt::format("Expected {} in JSON, but found {}", expected,
                             kKindNames[static_cast<int>(value.kind())]));
}

// Failed look-ups return a reference to this one value. It is never destroyed, so the reference
// stays valid.
const Json& Null() {
    static const Json& null = *new Json();
    return null;
}

}  // namespace

template <class T>
const T& Json::Get(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw WrongKind(*this, expected);
}

// Gives a T that belongs to this value alone. A null becomes an empty T, another kind throws, and
// a T shared with other copies is cloned first. The clone is shallow: nested arrays and objects
// stay shared until they are changed themselves.
template <class T>
T& Json::Unshared(std::string_view expected) {
    if (isNull()) value_ = std::make_shared<T>();
    const auto& shared = Get<std::shared_ptr<T>>(expected);
    if (shared.use_count() > 1) value_ = std::make_shared<T>(*shared);
    return *std::get<std::shared_ptr<T>>(value_);
}

Json Json::Array() {
    return Array(Items());
}

Json Json::Array(Items items) {
    Json array;
    array.value_ = std::make_shared<Items>(std::move(items));
    return array;
}

Json Json::Object() {
    return Object(Members());
}

Json Json::Object(Members members) {
    Json object;
    object.value_ = std::make_shared<Members>(std::move(members));
    return object;
}

Json::Kind Json::kind() const {
    // In the order of the variant's alternatives. Integers are stored as int64_t, and their size
    // picks the kind: 2147483647 is Int32, 2147483648 is Int64.
    constexpr Kind kByAlternative[] = {Kind::Null,   Kind::Bool,  Kind::Int64, Kind::Double,
                                       Kind::String, Kind::Array, Kind::Object};
    const auto* whole = std::get_if<int64_t>(&value_);
    return whole && std::in_range<int>(*whole) ? Kind::Int32 : kByAlternative[value_.index()];
}

bool Json::AsBool() const {
    return Get<bool>("a truth value");
}

int Json::AsInt() const {
    if (kind() != Kind::Int32) throw WrongKind(*this, "a 32-bit integer");
    return static_cast<int>(AsInt64());
}

int64_t Json::AsInt64() const {
    return Get<int64_t>("an integer");
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded here.
    return isInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Items& Json::items() const {
    return *Get<std::shared_ptr<Items>>("an array");
}

const Json::Members& Json::members() const {
    return *Get<std::shared_ptr<Members>>("an object");
}

int Json::size() const {
    return static_cast<int>(isArray() ? items().size() : isObject() ? members().size() : 0);
}

const Json& Json::operator[](int index) const {
    // The kind is tested first because items() throws for anything but an array.
    return isArray() && index >= 0 && index < size() ? items()[index] : Null();
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member ? *member : Null();
}

const Json& Json::at(int index) const {
    // A negative index becomes a huge size_t, so one comparison covers both ends. For another
    // kind, items() has already thrown.
    if (static_cast<size_t>(index) < items().size()) return items()[index];
    throw Fault(fmt::format("A JSON array of {} has no item {}", size(), index));
}

const Json& Json::at(std::string_view name) const {
    if (const Json* member = members().Find(std::string(name))) return *member;
    throw Fault(fmt::format("A JSON object has no member \"{}\"", name));
}

const Json* Json::Find(std::string_view name) const {
    return isObject() ? members().Find(std::string(name)) : nullptr;
}

const Json* Json::FindIgnoringCase(std::string_view name) const {
    if (!isObject()) return nullptr;
    if (const Json* exact = Find(name)) return exact;
    for (const auto& [key, value] : members()) {
        if (SameName(key, name)) return &value;
    }
    return nullptr;
}

Json& Json::Add(Json item) {
    // `item` is a copy that holds its own share, so adding an array to itself clones the storage
    // first and makes no cycle.
    Unshared<Items>("an array").push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view name, Json value) {
    Unshared<Members>("an object")[std::string(name)] = std::move(value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Comparing the variants would compare the shared pointers, and equal contents in separate
    // storage would differ.
    if (isArray() && other.isArray()) return items() == other.items();
    if (isObject() && other.isObject()) return members() == other.members();
    // Values of different alternatives are unequal, so the integer 1 does not equal the real
    // number 1.0.
    return value_ == other.value_;
}

std::ostream& operator<<(std::ostream& out, const Json& value) {
    return out << value.Dump();
}
