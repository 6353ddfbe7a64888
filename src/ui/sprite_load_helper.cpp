/*
 * Finds sprites by name and keeps what it has read. Get2DSpriteFromAtlas turns a key into a pack
 * through PackOf and caches that atlas's sprites, GetItemAtlas looks icons up in one index over
 * several atlases, and KeptAssets lists both caches. SlotUpdateImage builds on the sprite lookup
 * to dress a machine's picture.
 */
#include "ui/sprite_load_helper.h"

#include <map>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/slot_assets.h"
#include "model/tables/slot_records.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/core/immortal.h"
#include "platform/core/names.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_2d_sprite.h"

namespace UI::SpriteLoadHelper {
namespace {

constexpr std::string_view kItemIconPack = "atlases/itemicon";
constexpr std::string_view kItemIconAtlases[] = {"Blueprint_MaleItemIcon1",   "Blueprint_MaleItemIcon2",
                                                 "Blueprint_MaleItemIcon3",   "Blueprint_MaleItemIcon4",
                                                 "Blueprint_FemaleItemIcon1", "Blueprint_FemaleItemIcon2",
                                                 "Blueprint_FemaleItemIcon3", "Blueprint_FemaleItemIcon4"};

using ItemIndex = std::map<std::string, Ref<SpriteAtlas>, std::less<>>;

// An empty entry in either cache counts as not read yet, so a load that yields nothing is tried
// again at the next request.
struct Caches {
    std::map<SPRITE_ATLAS, std::vector<Ref<Sprite>>> sprites;
    ItemIndex itemAtlases;
};

// Maps each icon name to the atlas that holds it. Atlases that fail to load are skipped. When two
// atlases hold the same name, emplace keeps the first in the order of kItemIconAtlases and the
// repeat is logged.
ItemIndex IndexItemIcons() {
    ItemIndex index;
    for (const std::string_view name : kItemIconAtlases) {
        const auto atlas = ContentPackManager::TryLoadAsset<SpriteAtlas>(kItemIconPack, name);
        if (!atlas) continue;
        for (const Ref<Sprite>& sprite : atlas->sprites) {
            if (!index.emplace(sprite->name, atlas).second) Debug::LogError("containkey - " + sprite->name);
        }
    }
    return index;
}

}  // namespace

std::string PackOf(SPRITE_ATLAS atlas) {
    switch (atlas) {
        using enum SPRITE_ATLAS;
        case Game_UI:
        case Emoticon_Animation_2:
        case CLOSET:
        case Lobby_UI:
        case Slot_UI:
        case Onetime_UI:
        case Buy_UI:
        case TierCard_UI:
        // The pack is the key's own name in lower case: Lobby_UI gives "atlases/lobby_ui".
        case SlotIcon: return "atlases/" + ToLower(EnumName(atlas));
        case Game_UI_Slot: return "slot/common/game_ui_slot";
        case BaccaratUI: return "patch/baccarat/baccaratui";
        case Drink: return "ui/windows/window_drink";
        case Inbox_UI: return "ui/windows/window_inbox";
        case TodoList_UI: return "ui/windows/window_todolist";
        case VIPBenefit_UI: return "ui/windows/window_vipbenefit";
        case Ranking_UI: return "ui/windows/window_ranking";
        case Friends_UI: return "ui/windows/window_friends";
        case CoupleSlots_UI: return "ui/windows/window_mettingroom";
        case Guild_UI:
        case GuildRank_UI: return "ui/windows/window_guild";
        case Quest_UI: return "ui/windows/window_quest";
        case ClanClass_UI: return "ui/windows/window_clan";
        // NONE and TableIcon end here, and the empty name makes Get2DSpriteFromAtlas return null
        // without a load.
        default: return {};
    }
}

Ref<Sprite> Get2DSpriteFromAtlas(SPRITE_ATLAS atlas, std::string_view spriteName) {
    // A new key gets an empty list here. The reference stays valid if other keys are added,
    // because std::map does not move its elements.
    std::vector<Ref<Sprite>>& sprites = Immortal<Caches>().sprites[atlas];
    if (sprites.empty()) {
        const std::string pack = PackOf(atlas);
        if (pack.empty()) return nullptr;
        sprites = ContentPackManager::LoadAllSpritesFromAtlas(pack, EnumName(atlas));
        if (sprites.empty()) Debug::LogWarning(R"([ Check the "ATALS" or "SPRITE" name!! ])");
    }
    for (const Ref<Sprite>& sprite : sprites) {
        if (SameName(sprite->name, spriteName)) return sprite;
    }
    return nullptr;
}

Ref<SpriteAtlas> GetItemAtlas(std::string_view itemIndex) {
    ItemIndex& index = Immortal<Caches>().itemAtlases;
    // A single icon in the index stops a rebuild, so the pack has to be loaded before the first
    // lookup.
    if (index.empty()) index = IndexItemIcons();
    if (const auto found = index.find(itemIndex); found != index.end()) return found->second;
    Debug::LogErrorFormat("GetItemAtlas Have No item_idx - {0}", itemIndex);
    return nullptr;
}

std::vector<Ref<Asset>> KeptAssets() {
    std::vector<Ref<Asset>> kept;
    for (const auto& [atlas, sprites] : Immortal<Caches>().sprites)
        kept.insert(kept.end(), sprites.begin(), sprites.end());
    // The index has one entry for each icon, so an atlas with 40 indexed icons appears 40 times in
    // the result.
    for (const auto& [name, atlas] : Immortal<Caches>().itemAtlases) kept.push_back(atlas);
    return kept;
}

void SlotUpdateImage(const Ref<SlotButtonInfo>& info, Handle<Node> image) {
    if (!info || !image) return;
    const auto widget = Utils::GetComponent<Ux2DSprite>(image);
    const std::string& atlasName = info->imageAssetName;
    if (!widget || info->imageContentPackName.empty() || atlasName.empty() || info->imageSpriteName.empty())
        return;

    widget->set_sprite2D(Get2DSpriteFromAtlas(Utils::GetSlotIconAtlas(atlasName), info->imageSpriteName));
    // A missing sprite is only logged: the node still gets its material and is made active.
    if (!widget->sprite2D()) {
        Debug::LogErrorFormat("UpdateImage(SlotInfo) | sprite is null! | {0}, {1}, {2}",
                              info->imageContentPackName, atlasName, info->imageSpriteName);
    }

    // The shader goes with the material, so each picture gets a copy of the one that all machines share.
    const Ref<Material> shared = Utils::GetSlotMaterial(atlasName);
    // When there is no shared material, a fresh one carries the shader name.
    const auto material = shared ? New<Material>(*shared) : New<Material>();
    material->set_shaderName(info->open ? "Unlit/Transparent Colored" : "Unlit/GrayScale");
    widget->set_material(material);
    image->SetActive(true);
}

}  // namespace UI::SpriteLoadHelper
