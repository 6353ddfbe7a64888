#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/content_pack.h"
#include "platform/assets/content_pack_loader.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"

class Sprite;

// The routines and checks around the engine's pack loader. Whatever fails is logged and gives an empty
// result.
//
// Each load takes a reference to its pack, and the reference belongs to the scene of the time: it is given
// back once the next scene has loaded, so that what both use stays loaded in between. A scene that keeps its
// packs while away holds them until it has loaded again. What the shell loads, and what a service asks to
// keep, lasts the whole run. A caller that outlives scenes, such as a download, may hold a reference of its
// own instead, which no scene change gives back.
class ResourceManager {
public:
    enum class Holder { Scene, Run, Caller };

    // `onLoaded` gets the pack or else an error.
    static Routine LoadContentPackAsync(std::string name,
                                        Action<Ref<LoadedContentPack>, std::string> onLoaded = nullptr,
                                        Holder holder = Holder::Scene);
    static Routine LoadContentPacksAsync(std::vector<std::string> names);
    // Gives back, before the scene would, a reference that a load of the scene of the time has taken. One
    // that the scene does not hold is a miss, and no other holder's reference is taken instead.
    static void UnloadContentPack(const std::string& name);
    // Gives back a reference that a load for `Holder::Caller` has taken.
    static void ReleaseContentPack(const std::string& name);

    // For the scene manager: what is held now is the shell's, and is kept.
    static void KeepForTheRun();
    // From now on loads belong to the scene of this name. What the scene before holds...
    static void BeginScene(std::string scene, bool keepsPacksWhileAway);
    // ...is given back once that one has loaded, unless it keeps its packs while away. Then it is given back
    // when it has loaded again, as is the scene's own from its last visit.
    static void ReleaseLeftScene();

    template <std::derived_from<Asset> T>
    static Ref<T> LoadAsset(std::string_view pack, std::string_view asset) {
        const Ref<ContentPack> loaded = PackFor(pack, asset, false);
        return loaded ? loaded->LoadAsset<T>(asset) : nullptr;
    }

    template <std::derived_from<Asset> T>
    static Ref<T> TryLoadAsset(std::string_view pack, std::string_view asset) {
        const Ref<ContentPack> loaded = PackFor(pack, asset, true);
        return loaded ? loaded->TryLoadAsset<T>(asset) : nullptr;
    }

    template <std::derived_from<Asset> T>
    static Routine LoadAssetAsync(std::string pack, std::string asset, Action<Ref<T>> onLoaded) {
        return AwaitAsset(std::move(pack), std::move(asset), {&typeid(T)},
                          {NoOwner, [onLoaded](const Ref<Asset>& loaded) { onLoaded(loaded.As<T>()); }});
    }

    // One after the other; then one reference to the pack is given up.
    template <std::derived_from<Asset> T>
    static Routine LoadAssetsAsync(std::string pack, std::vector<std::string> assets,
                                   Action<std::string, Ref<T>> onLoaded) {
        for (const std::string& name : assets) {
            co_yield LoadAssetAsync<T>(
                pack, name, {NoOwner, [onLoaded, name](const Ref<T>& asset) { onLoaded(name, asset); }});
        }
        UnloadContentPack(pack);
    }

    template <std::derived_from<Asset> T>
    static std::vector<Ref<T>> LoadAllAssets(std::string_view pack) {
        return AssetsAs<T>(AllAssets(pack, typeid(T)));
    }

    // An asset's sub-assets, such as an atlas's sprites.
    template <std::derived_from<Asset> T>
    static Routine LoadAllAssetsAsync(std::string pack, std::string asset,
                                      Action<std::vector<Ref<T>>> onLoaded) {
        return AwaitSubAssets(std::move(pack), std::move(asset), {&typeid(T)},
                              {NoOwner, [onLoaded](const Assets& loaded) { onLoaded(AssetsAs<T>(loaded)); }});
    }

    static std::vector<Ref<Sprite>> LoadAllSpritesFromAtlas(std::string_view pack, std::string_view atlas);

    // Both are empty until the manifest has arrived.
    static std::vector<std::string> GetAllContentPacks();
    static std::vector<std::string> GetAllDependencies(const std::string& name);

private:
    struct AssetType {
        const std::type_info* info;  // lives as long as the program
    };

    static Ref<ContentPack> PackFor(std::string_view pack, std::string_view asset, bool isOptional);
    static Assets AllAssets(std::string_view pack, const std::type_info& type);
    static Routine AwaitAsset(std::string pack, std::string asset, AssetType type,
                              Action<Ref<Asset>> onLoaded);
    static Routine AwaitSubAssets(std::string pack, std::string asset, AssetType type,
                                  Action<Assets> onLoaded);
};
