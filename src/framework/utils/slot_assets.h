#pragma once

#include <string_view>

#include "platform/core/ref.h"

class Material;

namespace Utils {

// From the atlas's pack, which has to be loaded.
Ref<Material> GetSlotMaterial(std::string_view atlasName);

}  // namespace Utils
