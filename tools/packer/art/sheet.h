#pragma once

#include <vector>

#include "packer/art/library.h"
#include "packer/art/picture.h"

namespace packer {

// The sprites that an <art> sheet declares. Those without an atlas of their own choice get `atlas`.
std::vector<Picture> ReadSheet(const XmlFile& sheet, Library library, const std::string& atlas);

// A whole <svg> document as one sprite.
Picture ReadSvg(const XmlFile& svg, const Library& library, const std::string& name,
                const std::string& atlas);

}  // namespace packer
