#pragma once

#include <vector>

#include "packer/art/picture.h"
#include "packer/pack.h"

namespace packer {

// Lays the pictures of one atlas out on pages, and adds the pages and their description to the pack.
void AddAtlas(const std::vector<Picture>& pictures, Pack& pack, const Cache& cache);

}  // namespace packer
