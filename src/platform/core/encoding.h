#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

std::string ToBase64(ByteView bytes);
// White space is skipped; padding is required.
std::optional<Bytes> FromBase64(std::string_view text);

// Writes lower case and reads either.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

// Escapes all but letters, digits and "-._~", so the result is safe anywhere in an address or a form body.
std::string PercentEncode(std::string_view text);
// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);
// As PercentDecode, with "+" read as a space.
std::string FormDecode(std::string_view text);
