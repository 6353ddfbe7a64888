#pragma once

#include <map>
#include <string>

namespace packer {

// Bytes by relative file name.
using FileSet = std::map<std::string, std::string>;

// Equal files always give equal bytes.
std::string Zip(const FileSet& files);

}  // namespace packer
