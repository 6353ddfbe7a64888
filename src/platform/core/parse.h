#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Strict decimal parsing: an optional sign, the number and nothing else but surrounding white space. A value
// out of the type's range does not parse. Floating-point texts may have a fraction and an exponent.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<uint32_t> TryParseUInt(std::string_view text);
std::optional<uint64_t> TryParseUInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, throwing a Fault that quotes the text.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
uint32_t ParseUInt(std::string_view text);
uint64_t ParseUInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
