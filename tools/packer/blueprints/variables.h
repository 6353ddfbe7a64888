#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/source.h"

namespace packer::blueprints {

// A template's parameters and the counters of the repeats around an element.
using Variables = std::map<std::string, std::string, std::less<>>;

// Fills in every "{...}" of an attribute's text, as docs/blueprints.md describes. Mistakes are reported at
// `origin`.
std::string Substitute(std::string_view text, const Variables& variables, Origin origin);

// The items of "1..6", "6..1", "Ann Bob" or "Ann 3, Bob 5".
std::vector<std::string> RepeatItems(std::string_view text, Origin origin);

// Whether the text of an `if` holds: "a=b", "a!=b", or anything but "", "0" and "false".
bool Holds(std::string_view condition);

}  // namespace packer::blueprints
