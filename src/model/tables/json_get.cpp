/*
 * Funnels the loose conversions into two paths: Whole for int and int64, and Double for fractions,
 * uint64 and truth values, which also backs Whole when the value is neither an integer nor a text.
 */
#include "model/tables/json_get.h"

#include "model/tables/whole_number.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace {

template <class T>
T Whole(const Json& jd, std::optional<T> (*tryParse)(std::string_view)) {
    // Integers skip the double, which holds every whole number only up to 2^53.
    if (jd.isInteger()) return static_cast<T>(jd.AsInt64());
    if (jd.isString()) return tryParse(jd.AsString()).value_or(0);
    return ToWholeNumber<T>(JsonGet::Double(jd));
}

}  // namespace

Json JsonGet::Get(std::string_view text) {
    return Json::Parse(text);
}

bool JsonGet::Bool(const Json& jd) {
    // The text "true" needs its own test because Double would make it 0; the text "2" counts as
    // true through Double.
    return (jd.isString() && ToLower(jd.AsString()) == "true") || Double(jd) > 0;
}

int JsonGet::Int(const Json& jd) {
    return Whole(jd, TryParseInt);
}

uint32_t JsonGet::Uint(const Json& jd) {
    // The low 32 bits are kept, so -1 becomes 4294967295.
    return static_cast<uint32_t>(Long(jd));
}

int64_t JsonGet::Long(const Json& jd) {
    return Whole(jd, TryParseInt64);
}

uint64_t JsonGet::Ulong(const Json& jd) {
    return ToWholeNumber<uint64_t>(Double(jd));
}

float JsonGet::Float(const Json& jd) {
    return static_cast<float>(Double(jd));
}

double JsonGet::Double(const Json& jd) {
    if (jd.isNumber()) return jd.AsDouble();
    if (jd.isBool()) return jd.AsBool() ? 1 : 0;
    return jd.isString() ? TryParseDouble(jd.AsString()).value_or(0) : 0;
}

std::optional<std::string> JsonGet::String(const Json& jd) {
    if (jd.isNull()) return std::nullopt;
    return jd.isString() ? jd.AsString() : jd.Dump();
}
