/*
 * Converts JSON cells strictly: each whole-number getter passes its own text parser to Whole,
 * get_float narrows get_double, and get_bool falls back on get_int. The array getters hand the
 * matching single getter to Each, so an element follows the same rules as a lone value.
 */
#include "model/tables/json_util.h"

#include "framework/log/debug.h"
#include "model/tables/whole_number.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"

namespace {

template <class T>
T Whole(const Json& jd, T (*parse)(std::string_view)) {
    // Integers are taken before the general number test, because a double holds every whole number
    // only up to 2^53.
    if (jd.isInteger()) return static_cast<T>(jd.AsInt64());
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (jd.isNumber()) return ToWholeNumber<T>(std::nearbyint(jd.AsDouble()));
    return jd.isString() ? parse(jd.AsString()) : 0;
}

// A missing member gives no vector, while an empty array gives an empty one.
template <class T>
std::optional<std::vector<T>> Each(const Json& jd, std::string_view name, T (*get)(const Json&)) {
    if (!JsonUtil::Has(jd, name)) return std::nullopt;
    std::vector<T> values;
    for (const Json& item : jd[name].items()) values.push_back(get(item));
    return values;
}

}  // namespace

int JsonUtil::get_int(const Json& jd) {
    return Whole(jd, ParseInt);
}

uint32_t JsonUtil::get_uint(const Json& jd) {
    return Whole(jd, ParseUInt);
}

int64_t JsonUtil::get_long(const Json& jd) {
    return Whole(jd, ParseInt64);
}

uint64_t JsonUtil::get_ulong(const Json& jd) {
    // Null is logged but still gives 0.
    if (jd.isNull()) Debug::Log("get - is_null");
    return Whole(jd, ParseUInt64);
}

float JsonUtil::get_float(const Json& jd) {
    return static_cast<float>(get_double(jd));
}

double JsonUtil::get_double(const Json& jd) {
    if (jd.isNumber()) return jd.AsDouble();
    return jd.isString() ? ParseDouble(jd.AsString()) : 0;
}

bool JsonUtil::get_bool(const Json& jd) {
    // Whole has no branch for truth values and would make true 0, so they are tested first.
    return jd.isBool() ? jd.AsBool() : get_int(jd) != 0;
}

std::optional<std::string> JsonUtil::get_string(const Json& jd) {
    if (jd.isNull()) return std::nullopt;
    if (jd.isBool()) return jd.AsBool() ? "1" : "0";
    // Integers have to be caught before the last line, which sends the remaining numbers through a
    // double and takes anything else as a text.
    if (jd.isInteger() || jd.isObject()) return jd.Dump();
    return jd.isNumber() ? ToText(jd.AsDouble()) : jd.AsString();
}

bool JsonUtil::Has(const Json& jd, std::string_view key) {
    return jd.members().contains(std::string(key));
}

std::optional<std::vector<int>> JsonUtil::arr_int(const Json& jd, std::string_view name) {
    return Each(jd, name, get_int);
}

std::optional<std::vector<uint32_t>> JsonUtil::arr_uint(const Json& jd, std::string_view name) {
    return Each(jd, name, get_uint);
}

std::optional<std::vector<int64_t>> JsonUtil::arr_long(const Json& jd, std::string_view name) {
    return Each(jd, name, get_long);
}

std::optional<std::vector<uint64_t>> JsonUtil::arr_ulong(const Json& jd, std::string_view name) {
    return Each(jd, name, get_ulong);
}

std::optional<std::vector<float>> JsonUtil::arr_float(const Json& jd, std::string_view name) {
    return Each(jd, name, get_float);
}

std::optional<std::vector<bool>> JsonUtil::arr_bool(const Json& jd, std::string_view name) {
    return Each(jd, name, get_bool);
}

std::optional<std::vector<std::optional<std::string>>> JsonUtil::arr_string(const Json& jd,
                                                                            std::string_view name) {
    return Each(jd, name, get_string);
}
