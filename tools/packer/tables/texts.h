#pragma once

#include <string>
#include <vector>

#include "packer/core/source.h"

namespace packer {

// The localization table: a header, then rows of key, Korean, English, Chinese and Japanese.
std::string CompileTexts(const std::vector<SourceFile>& files);

}  // namespace packer
