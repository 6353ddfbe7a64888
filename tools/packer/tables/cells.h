#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "packer/core/source.h"

namespace packer {

using Json = nlohmann::ordered_json;

// The words of a line up to a lone "#". Quotes and brackets keep a word together.
std::vector<std::string_view> SplitCells(const SourceLine& line);

Json ParseCell(Origin origin, std::string_view word, bool asText);

}  // namespace packer
