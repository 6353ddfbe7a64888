#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

// Reads loosely typed JSON. Unlike JsonUtil these never fail: fractions are cut, and what makes no sense as
// the type asked for is 0 or false.
namespace JsonGet {

// Throws a Fault when the text is not JSON.
Json Get(std::string_view text);

// True for "true" in any case, and for a number above 0.
bool Bool(const Json& jd);
int Int(const Json& jd);
uint32_t Uint(const Json& jd);
int64_t Long(const Json& jd);
uint64_t Ulong(const Json& jd);
float Float(const Json& jd);
double Double(const Json& jd);
std::optional<std::string> String(const Json& jd);

}  // namespace JsonGet
