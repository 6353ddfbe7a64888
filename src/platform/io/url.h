#pragma once

#include <string>
#include <string_view>

namespace Url {

// What stands before the first colon, in lower case; empty without one.
std::string Scheme(std::string_view url);
// Whether the address starts with "http://" or "https://".
bool IsWeb(std::string_view url);

}  // namespace Url
