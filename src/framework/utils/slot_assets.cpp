#include "framework/utils/slot_assets.h"

#include "flow/content/content_pack_manager.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/render/material.h"

namespace Utils {

Ref<Material> GetSlotMaterial(std::string_view atlasName) {
    return ContentPackManager::LoadAsset<Material>(Format("atlases/{0}", ToLower(atlasName)),
                                                   Format("{0}M", atlasName));
}

}  // namespace Utils
