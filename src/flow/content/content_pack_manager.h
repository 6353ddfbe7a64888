#pragma once

#include "flow/content/resource_manager.h"

class Sprite;

// How the game gets at its content packs.
class ContentPackManager : public ContentPackLoader {
public:
    // `onDone` hears whether the pack loaded. It then stays loaded for as long as the scene, unless it is
    // unloaded before.
    static Routine LoadContentPackAsync(std::string name, Action<bool> onDone = nullptr) {
        return ResourceManager::LoadContentPackAsync(
            std::move(name), {NoOwner, [onDone](const Ref<LoadedContentPack>&, const std::string& error) {
                                  onDone(error.empty());
                              }});
    }
    // For a service that outlives the scenes: the pack stays loaded for the whole run.
    static Routine KeepContentPackAsync(std::string name) {
        return ResourceManager::LoadContentPackAsync(std::move(name), nullptr, ResourceManager::Holder::Run);
    }
    // Gives back, before the scene would, a reference that LoadContentPackAsync has taken in this scene.
    static void UnloadContentPack(const std::string& name) { ResourceManager::UnloadContentPack(name); }

    // From a pack that is already loaded. What is not there is a miss, except to TryLoadAsset.
    template <std::derived_from<Asset> T>
    static Ref<T> LoadAsset(std::string_view pack, std::string_view asset) {
        return ResourceManager::LoadAsset<T>(pack, asset);
    }

    template <std::derived_from<Asset> T>
    static Ref<T> TryLoadAsset(std::string_view pack, std::string_view asset) {
        return ResourceManager::TryLoadAsset<T>(pack, asset);
    }

    // Loads the pack first if need be. `onLoaded` is always called, with nothing on failure.
    template <std::derived_from<Asset> T>
    static Routine LoadAssetAsync(std::string pack, std::string asset, Action<Ref<T>> onLoaded) {
        return ResourceManager::LoadAssetAsync<T>(std::move(pack), std::move(asset), std::move(onLoaded));
    }

    template <std::derived_from<Asset> T>
    static std::vector<Ref<T>> LoadAllAssets(std::string_view pack) {
        return ResourceManager::LoadAllAssets<T>(pack);
    }

    static std::vector<Ref<Sprite>> LoadAllSpritesFromAtlas(std::string_view pack, std::string_view atlas) {
        return ResourceManager::LoadAllSpritesFromAtlas(pack, atlas);
    }
};
