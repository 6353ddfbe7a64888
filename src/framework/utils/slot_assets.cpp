/*
 * Both look-ups work from the atlas name alone: one parses it as an enumeration key, the other
 * derives a pack and a material name from it.
 */
#include "framework/utils/slot_assets.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "ui/sprite_load_helper.h"

namespace Utils {

UI::SpriteLoadHelper::SPRITE_ATLAS GetSlotIconAtlas(std::string_view atlasName) {
    using UI::SpriteLoadHelper::SPRITE_ATLAS;
    const std::optional<SPRITE_ATLAS> key = ParseEnum<SPRITE_ATLAS>(atlasName);
    if (!key) Debug::LogErrorFormat("{0} is not a member of the SPRITE_ATLAS enumeration.", atlasName);
    return key.value_or(SPRITE_ATLAS::NONE);
}

Ref<Material> GetSlotMaterial(std::string_view atlasName) {
    // "Fruit" asks for "FruitM" in "atlases/fruit": the pack name is in lower case, but the asset
    // keeps the caller's spelling.
    return ContentPackManager::LoadAsset<Material>(Format("atlases/{0}", ToLower(atlasName)),
                                                   Format("{0}M", atlasName));
}

}  // namespace Utils
