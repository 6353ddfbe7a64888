#pragma once

#include <string>

#include "packer/art/bitmap.h"
#include "packer/art/picture.h"

namespace packer {

Bitmap Rasterize(const Picture& picture);

// Changes when the libraries that decide the pixels do.
std::string RasterizerVersion();

}  // namespace packer
