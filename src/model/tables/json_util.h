#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

// Reads table cells and web replies, whose numbers may be written as whole numbers, fractions or texts.
// Fractions round half to even, null is 0, and a text that is not such a number throws a Fault.
namespace JsonUtil {

int get_int(const Json& jd);
uint32_t get_uint(const Json& jd);
int64_t get_long(const Json& jd);
uint64_t get_ulong(const Json& jd);
float get_float(const Json& jd);
double get_double(const Json& jd);
bool get_bool(const Json& jd);

// None for null; "1" or "0" for a truth value. An array throws a Fault.
std::optional<std::string> get_string(const Json& jd);

// These throw a Fault unless `jd` is an object. The array getters give none when it lacks the member.
bool Has(const Json& jd, std::string_view key);
std::optional<std::vector<int>> arr_int(const Json& jd, std::string_view name);
std::optional<std::vector<uint32_t>> arr_uint(const Json& jd, std::string_view name);
std::optional<std::vector<int64_t>> arr_long(const Json& jd, std::string_view name);
std::optional<std::vector<uint64_t>> arr_ulong(const Json& jd, std::string_view name);
std::optional<std::vector<float>> arr_float(const Json& jd, std::string_view name);
std::optional<std::vector<bool>> arr_bool(const Json& jd, std::string_view name);
std::optional<std::vector<std::optional<std::string>>> arr_string(const Json& jd, std::string_view name);

}  // namespace JsonUtil
