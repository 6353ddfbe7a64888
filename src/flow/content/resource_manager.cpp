/*
 * Loads packs and assets through ContentPackLoader and keeps books on who must give back which
 * reference. Loads for a scene or the run enter the pack's name in a shared Holdings. On a scene
 * change BeginScene moves the old scene's names aside, the new scene loads, and ReleaseLeftScene
 * then gives the old references back. The synchronous lookups take no reference and only find
 * packs that are already loaded. The asynchronous ones wait by polling, and report failure through
 * an empty result.
 */
#include "flow/content/resource_manager.h"

#include <map>

#include "framework/log/debug.h"
#include "platform/assets/content_pack_manifest.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/render/sprite.h"

namespace {

// A snapshot of the loader's answer. With neither a pack nor an error, the load has not finished,
// or was never asked for.
struct PackState {
    Ref<LoadedContentPack> loaded;
    std::string error;
};

PackState StateOf(std::string_view pack) {
    PackState state;
    state.loaded = ContentPackLoader::GetLoadedContentPack(std::string(pack), state.error);
    return state;
}

// The packs that each holder has a reference to, once for each reference.
struct Holdings {
    using Names = std::vector<std::string>;
    // Nothing in this class takes a name out of this list again.
    Names run;
    Names scene;
    Names left;                         // by the scene that is being left
    std::map<std::string, Names> away;  // by the scenes that keep theirs while away
    std::string current;                // the scene whose are `scene`
    bool keepsCurrent = false;
};

Holdings& Held() {
    return Immortal<Holdings>();
}

// A reference for Caller is entered nowhere, so no scene change can find it; the caller has to end
// it with ReleaseContentPack.
void Hold(const std::string& name, ResourceManager::Holder holder) {
    using enum ResourceManager::Holder;
    ContentPackLoader::LoadContentPack(name);
    if (holder != Caller) (holder == Run ? Held().run : Held().scene).push_back(name);
}

void LogOutcome(std::string_view pack, const PackState& state) {
    Debug::LogFormat(state.loaded ? "Loading {0} bundle succeed!" : "Loading {0} bundle failed! | {1}", pack,
                     state.error);
}

}  // namespace

Routine ResourceManager::LoadContentPackAsync(std::string name,
                                              Action<Ref<LoadedContentPack>, std::string> onLoaded,
                                              Holder holder) {
    Debug::LogFormat("Loading {0} bundle", name);
    // The name is remapped first, so that the one entered in the books is also the one polled and
    // logged below.
    name = ContentPackLoader::RemapVariantName(name);
    Hold(name, holder);
    PackState state;
    // The condition refers to `name` and `state`, which live in the routine and so last through
    // the wait. Afterwards there is either a pack or a nonempty error.
    co_yield WaitUntil([&] {
        state = StateOf(name);
        // Every reference to it, this one's too, was given back before it came: it never will.
        if (!state.loaded && state.error.empty() && !ContentPackLoader::IsAskedFor(name))
            state.error = name + ": was unloaded";
        return state.loaded || !state.error.empty();
    });
    LogOutcome(name, state);
    onLoaded(state.loaded, state.error);
}

Routine ResourceManager::LoadContentPacksAsync(std::vector<std::string> names) {
    // One pack at a time, each held by the scene. A pack that fails is logged by its own load, and
    // the next is still tried.
    for (const std::string& name : names) co_yield LoadContentPackAsync(name);
}

void ResourceManager::UnloadContentPack(const std::string& name) {
    Holdings::Names& scene = Held().scene;
    // Only one entry goes for each call: with a, b, a held, unloading a leaves b, a, and the scene
    // still owes one reference to a.
    if (const auto held = std::ranges::find(scene, name); held != scene.end()) {
        scene.erase(held);
        return ContentPackLoader::UnloadContentPack(name);
    }
    // What the shell, a scene away or the scene being left holds is theirs, and stays.
    Debug::LogWarningFormat("{0} is unloaded, but was not loaded here", name);
    ReportMiss("reference to give back", Format("{0}, which {1} does not hold", name, Held().current));
}

void ResourceManager::ReleaseContentPack(const std::string& name) {
    ContentPackLoader::UnloadContentPack(name);
}

void ResourceManager::KeepForTheRun() {
    std::ranges::move(std::exchange(Held().scene, {}), std::back_inserter(Held().run));
}

// The destination has to be chosen before `current` and `keepsCurrent` are overwritten, as both
// still describe the scene being left. Names are appended, so what an earlier scene left
// unreleased is not lost.
void ResourceManager::BeginScene(std::string scene, bool keepsPacksWhileAway) {
    Holdings& held = Held();
    Holdings::Names& holder = held.keepsCurrent ? held.away[held.current] : held.left;
    std::ranges::move(std::exchange(held.scene, {}), std::back_inserter(holder));
    held.current = std::move(scene);
    held.keepsCurrent = keepsPacksWhileAway;
}

// Must run after the new scene has loaded. Say A keeps its packs and holds x: leaving for B files
// x under A in `away`. Back in A, its load takes a second reference to x, and only then is the
// filed one given back, so x never drops to none in between.
void ResourceManager::ReleaseLeftScene() {
    Holdings& held = Held();
    Holdings::Names names = std::exchange(held.left, {});
    if (const auto own = held.away.find(held.current); own != held.away.end()) {
        std::ranges::move(own->second, std::back_inserter(names));
        held.away.erase(own);
    }
    if (names.empty()) return;
    for (const std::string& name : names) ContentPackLoader::UnloadContentPack(name);
    // One sweep after all the references are gone, and none when nothing was given back.
    ContentPackLoader::UnloadUnusedAssets();
}

// Starts no load: a pack that is still loading counts as not loaded. `isOptional` only spares the
// miss report; the warning is logged either way.
Ref<ContentPack> ResourceManager::PackFor(std::string_view pack, std::string_view asset, bool isOptional) {
    Debug::LogFormat("{0} : {1}", pack, asset);
    const PackState state = StateOf(pack);
    Debug::LogFormat("{0} : {1} : {2}", pack, asset, state.error);
    if (state.loaded) return state.loaded->contentPack;

    Debug::LogWarningFormat("There is no loaded contentPack with name \"{0}\"", pack);
    if (!isOptional) ReportMiss("asset", Format("{0} of the pack {1}, which is not loaded", asset, pack));
    return nullptr;
}

Routine ResourceManager::AwaitAsset(std::string pack, std::string asset, AssetType type,
                                    Action<Ref<Asset>> onLoaded) {
    const Ref<AssetRequest> operation = ContentPackLoader::LoadAssetAsync(pack, asset, *type.info);
    // Entered before the wait, so if the scene changes meanwhile, the name moves with those of the
    // scene that asked. Without a request nothing is entered.
    if (operation) Held().scene.push_back(pack);
    if (!operation) {
        Debug::LogWarningFormat(
            "ResourceLoadSystem : operation is null : contentPackName = {0} : assetName = {1}", pack, asset);
        onLoaded(nullptr);
        co_return;
    }
    co_yield WaitUntil([&] { return operation->isDone(); });
    // A missing asset is only logged here; `onLoaded` is still called, with null, so its caller is
    // not left waiting.
    if (!operation->asset<Asset>()) {
        Debug::LogWarningFormat(
            "ResourceLoadSystem : stageObject is null : contentPackName = {0} : assetName = {1}", pack,
            asset);
    }
    onLoaded(operation->asset<Asset>());
}

Assets ResourceManager::AllAssets(std::string_view pack, const std::type_info& type) {
    if (pack.empty()) {
        Debug::Log("LoadAllAssets<T>(contentPackName) | contentPackName is null!");
    } else if (const PackState state = StateOf(pack); state.loaded) {
        return state.loaded->contentPack->LoadAllAssets(type);
    } else {
        Debug::Log("LoadAllAssets<T>(contentPackName) | content pack not loaded!");
    }
    return {};
}

// The load takes a reference for the current scene, which keeps it after this routine ends.
Routine ResourceManager::AwaitSubAssets(std::string pack, std::string asset, AssetType type,
                                        Action<Assets> onLoaded) {
    const std::string typeName = TypeName(*type.info);
    co_yield LoadContentPackAsync(pack);
    // The load was given no callback, so its outcome is asked for again here.
    const PackState state = StateOf(pack);
    if (!state.loaded) {
        Debug::LogErrorFormat("LoadAllAsset<{0}> failed! | {1}", typeName, state.error);
        Debug::LogErrorFormat("LoadAllAsset<{0}> failed! | contentPackRequest is null!", typeName);
        onLoaded({});
        co_return;
    }
    // The request holds the pack and copies of the name and type itself, and so needs none of this
    // routine's locals.
    const auto request = New<AssetRequest>([source = state.loaded->contentPack, asset, type] {
        return source->LoadAssetWithSubAssets(*type.info, asset);
    });
    co_yield WaitUntil([&] { return request->isDone(); });
    const Assets assets = request->allAssets<Asset>();
    if (assets.empty())
        Debug::LogErrorFormat("LoadAllAsset<{0}> failed! | contentPackRequest.allAssets is null!", typeName);
    onLoaded(assets);
}

// The pack has to be loaded already: the log line speaks of loading, but this only looks the pack
// up.
std::vector<Ref<Sprite>> ResourceManager::LoadAllSpritesFromAtlas(std::string_view pack,
                                                                  std::string_view atlas) {
    if (pack.empty() || atlas.empty()) {
        Debug::Log(pack.empty() ? "LoadAllAssets<T>(contentPackName, assetNeme) | contentPackName is null!"
                                : "LoadAllAssets<T>(contentPackName, assetNeme) | assetNeme is null!");
        return {};
    }
    const PackState state = StateOf(pack);
    LogOutcome(pack, state);
    if (!state.loaded) return {};
    return state.loaded->contentPack->LoadAssetWithSubAssets<Sprite>(atlas);
}

std::vector<std::string> ResourceManager::GetAllContentPacks() {
    const auto manifest = ContentPackLoader::manifest();
    return manifest ? manifest->GetAllContentPacks() : std::vector<std::string>();
}

// Without a manifest the list is empty too, so a caller cannot tell that from a pack with no
// dependencies.
std::vector<std::string> ResourceManager::GetAllDependencies(const std::string& name) {
    const auto manifest = ContentPackLoader::manifest();
    return manifest ? manifest->GetAllDependencies(name) : std::vector<std::string>();
}
