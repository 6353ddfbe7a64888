#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/ref.h"

class Material;

namespace UI::SpriteLoadHelper {
enum class SPRITE_ATLAS : int32_t;
}

namespace Utils {

// NONE, with an error, unless a key has exactly that name.
UI::SpriteLoadHelper::SPRITE_ATLAS GetSlotIconAtlas(std::string_view atlasName);

// From the atlas's pack, which has to be loaded.
Ref<Material> GetSlotMaterial(std::string_view atlasName);

}  // namespace Utils
