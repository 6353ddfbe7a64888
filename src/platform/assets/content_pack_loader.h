#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/content_pack.h"
#include "platform/assets/content_pack_manifest.h"
#include "platform/core/action.h"

struct LoadedContentPack {
    Ref<ContentPack> contentPack;
};

struct ManifestOperation {
    bool isDone = false;
    std::string error;
};

// Fetches content packs through the cache, and keeps them for as long as they are referenced. Downloads
// advance at the start of each frame. Main thread only.
class ContentPackLoader {
public:
    // The folder of this platform's packs, on the content host and among the built-in files.
    static constexpr std::string_view kPlatformName = "Linux";

    // Gives the base location for a pack's name, or an empty text to leave the choice to others.
    using LocationHook = Callback<std::string(std::string)>;

    // The packs lie in the platform's folder below `url`.
    static void SetSourceContentPackURL(std::string url);
    static const std::string& baseDownloadingURL();

    // The first hook that answers wins. Should its location not have the manifest's version of the pack, the
    // source is tried after all.
    static std::vector<LocationHook>& overrideBaseDownloadingURL();

    // Fetches the manifest, never from the cache. Empty while there is no source.
    static Ref<ManifestOperation> Initialize();
    // Empty until it has arrived.
    static Ref<ContentPackManifest> manifest();

    // Counts a reference to the pack and each of its dependencies, and starts fetching those that are neither
    // loaded nor loading. So a pack that failed is tried again.
    static void LoadContentPack(const std::string& name);
    static void UnloadContentPack(const std::string& name);
    // The packs stay loaded.
    static void UnloadUnusedAssets();
    // The references held to each pack that is loaded, loading or has failed.
    static std::map<std::string, int> References();
    // Whether the pack is loaded, loading or has failed: not once its last reference has been given back.
    static bool IsAskedFor(const std::string& name);

    // Empty until the pack and its dependencies are loaded; `error` is empty unless one of them failed.
    static Ref<LoadedContentPack> GetLoadedContentPack(const std::string& name, std::string& error);

    // From 0 to 1, over the pack and its dependencies.
    static float GetDownloadProgress(const std::string& name);

    // Our packs have no variants.
    static std::string RemapVariantName(std::string name) { return name; }

    // Loads the pack, as LoadContentPack does, and then the asset. Empty while there is no manifest.
    static Ref<AssetRequest> LoadAssetAsync(const std::string& pack, const std::string& asset,
                                            const std::type_info& type);
};
