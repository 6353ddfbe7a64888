#pragma once

#include <string>
#include <string_view>

#include "packer/art/parameters.h"

namespace packer {

// The value of what stands between a pair of braces in an art sheet or a table.
std::string EvaluateFormula(std::string_view formula, const Parameters& parameters);

}  // namespace packer
