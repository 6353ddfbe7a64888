/*
 * Reads single Json values as text, bool, double or BigInteger, whichever way the sender wrote
 * them, and splits the field list for the record templates. A text that holds no number, a
 * fraction where a whole number is needed, or a number out of range ends in a Fault.
 */
#include "platform/core/json_record.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/text.h"

namespace JsonMapping {

std::string NextName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma after it: for "port" the min removes 4 characters, not 5, and
    // leaves the list empty.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

std::string ReadText(const Json& json) {
    return json.isNumber() || json.isBool() ? json.Dump() : json.AsString();
}

bool ReadBool(const Json& json) {
    const std::string text = ToLower(ReadText(json));
    if (text == "true" || text == "false") return text == "true";
    // Any other text has to be a number: "0" is false, "1" and "0.5" are true, and "yes" throws.
    return ParseDouble(text) != 0;
}

double ReadDouble(const Json& json) {
    return json.isString() ? ParseDouble(json.AsString()) : json.AsDouble();
}

BigInteger ReadWhole(const Json& json) {
    if (json.isString()) return BigInteger::Parse(json.AsString());
    if (json.isInteger()) return json.AsInt64();
    const double number = json.AsDouble();
    // 3.0 passes, 2.5 throws, and so does NaN, which equals nothing.
    if (number != std::trunc(number)) throw Fault(Format("{0} is not a whole number", number));
    return BigInteger::FromDouble(number);
}

BigInteger ReadWhole(const Json& json, const BigInteger& min, const BigInteger& max) {
    BigInteger number = ReadWhole(json);
    if (number < min || number > max) throw Fault(Format("{0} is out of range", number));
    return number;
}

}  // namespace JsonMapping
