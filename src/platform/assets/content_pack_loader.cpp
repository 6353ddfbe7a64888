/*
 * Keeps one slot for each pack that has been asked for, and takes it from downloading to arrived
 * to loaded. The public functions work on one shared `Loader`; its `Advance`, run each frame,
 * polls the manifest request and the downloads and links packs to their dependencies. The manifest
 * has to arrive before a pack can be fetched, since the hash, size and dependencies come from it.
 * Callers then poll `GetLoadedContentPack`, and match each load with an unload.
 */
#include "platform/assets/content_pack_loader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/assets/locations.h"
#include "platform/assets/pack_download.h"
#include "platform/core/console.h"
#include "platform/core/frame.h"
#include "platform/core/immortal.h"
#include "platform/core/memory.h"

namespace {

// A pack that has been asked for: it is downloading, has arrived or has failed.
struct Slot {
    int references = 0;
    std::vector<std::string> dependencies;
    std::optional<PackDownload> download;
    Ref<ContentPack> arrived;
    Ref<LoadedContentPack> loaded;  // once its dependencies have arrived too
    std::string error;
};

class Loader : public Object {
public:
    Loader() { Frame::At(Frame::Phase::Services).Add(this, &Loader::Advance); }

    Ref<ManifestOperation> FetchManifest() {
        if (source.empty()) return nullptr;
        // A call while a request is under way starts the request anew but keeps the operation, so
        // earlier callers see it finish too.
        if (!manifestRequest_) manifestOperation_ = New<ManifestOperation>();
        manifestRequest_ =
            Locations::Read(LocationsOf(std::string(ContentPackLoader::kPlatformName)).front());
        return manifestOperation_;
    }

    void Acquire(const std::string& name) {
        Slot& slot = slots[name];
        if (!slot.arrived && !slot.download) {
            const Hash128 hash = manifest ? manifest->GetContentPackHash(name) : Hash128();
            if (!hash.isValid()) {
                slot.error = fmt::format("{}: {}", name,
                                         manifest ? "is not in the manifest" : "no manifest is loaded");
                return;
            }
            slot.error.clear();
            // Unloading goes by this copy, which a manifest that arrives later does not change.
            slot.dependencies = manifest->GetAllDependencies(name);
            slot.download.emplace(name, hash, LocationsOf(name), manifest->GetContentPackSize(name));
        }
        ++slot.references;
    }

    void Release(const std::string& name) {
        const auto slot = slots.find(name);
        if (slot == slots.end() || --slot->second.references > 0) return;
        if (slot->second.arrived) slot->second.arrived->Unload();
        slots.erase(slot);
    }

    // The pack's name, then those of its dependencies.
    std::vector<std::string> WithDependencies(const std::string& name) const {
        std::vector<std::string> names = {name};
        if (const auto slot = slots.find(name); slot != slots.end())
            std::ranges::copy(slot->second.dependencies, std::back_inserter(names));
        return names;
    }

    std::string source;
    std::vector<ContentPackLoader::LocationHook> hooks;
    Ref<ContentPackManifest> manifest;
    std::map<std::string, Slot> slots;

private:
    std::deque<std::string> LocationsOf(const std::string& name) const {
        for (const auto& hook : hooks)
            if (const std::string base = hook(name); !base.empty()) return {base + name, source + name};
        return {source + name};
    }

    void Advance() {
        // The request is cleared before it is read, so a later `Initialize` gets an operation of
        // its own.
        if (manifestRequest_ && manifestRequest_->isDone())
            ReadManifest(*std::exchange(manifestRequest_, nullptr));
        for (auto& [name, slot] : slots)
            if (slot.download) AdvanceDownload(slot);
        // Linking comes after the downloads, so a pack whose last dependency arrives in this frame
        // is loaded in this frame.
        for (auto& [name, slot] : slots)
            if (slot.arrived && !slot.loaded) Link(slot);
    }

    void ReadManifest(const HttpRequest& request) {
        manifestOperation_->isDone = true;
        try {
            const std::string& location = request.message().url;
            if (request.failed()) throw FileError(location, request.error());
            // If this throws, the assignment does not happen and the previous manifest stays in
            // use.
            manifest = New<ContentPackManifest>(ZipArchive::FromBytes(ToBytes(request.body()), location));
        } catch (const Fault& error) {
            manifestOperation_->error = error.what();
            Console::Error(error.what());
        }
    }

    static void AdvanceDownload(Slot& slot) {
        try {
            auto archive = slot.download->Poll();
            if (!archive) return;
            slot.arrived = New<ContentPack>(std::move(*archive));
        } catch (const Fault& error) {
            slot.error = error.what();
        }
        // Reached on success and on failure alike; a slot left with neither a download nor a pack
        // is one that `Acquire` tries again.
        slot.download.reset();
    }

    void Link(Slot& slot) const {
        std::vector<Ref<ContentPack>> packs;
        for (const std::string& name : slot.dependencies) {
            const auto needed = slots.find(name);
            // It is enough that a dependency has arrived; waiting for it to be loaded would block
            // packs that need each other for ever. A missing one is looked for again next frame.
            if (needed == slots.end() || !needed->second.arrived) return;
            packs.push_back(needed->second.arrived);
        }
        slot.arrived->set_dependencies(std::move(packs));
        slot.loaded = New<LoadedContentPack>(slot.arrived);
    }

    Ref<HttpRequest> manifestRequest_;
    Ref<ManifestOperation> manifestOperation_;
};

Loader& TheLoader() {
    return Immortal<Loader>();
}

}  // namespace

void ContentPackLoader::SetSourceContentPackURL(std::string url) {
    // "packs" and "packs/" both give "packs/Linux/", so a pack's name can be appended directly.
    if (!url.ends_with('/')) url += '/';
    TheLoader().source = fmt::format("{}{}/", url, kPlatformName);
}

const std::string& ContentPackLoader::baseDownloadingURL() {
    return TheLoader().source;
}

std::vector<ContentPackLoader::LocationHook>& ContentPackLoader::overrideBaseDownloadingURL() {
    return TheLoader().hooks;
}

Ref<ManifestOperation> ContentPackLoader::Initialize() {
    return TheLoader().FetchManifest();
}

Ref<ContentPackManifest> ContentPackLoader::manifest() {
    return TheLoader().manifest;
}

void ContentPackLoader::LoadContentPack(const std::string& name) {
    Loader& loader = TheLoader();
    loader.Acquire(name);
    // `Acquire` leaves a slot even when it fails, so `at` finds one. The list holds indirect
    // dependencies too, so no recursion is needed.
    for (const std::string& dependency : std::vector(loader.slots.at(name).dependencies))
        loader.Acquire(dependency);
}

void ContentPackLoader::UnloadContentPack(const std::string& name) {
    // The names are a copy, since releasing the pack may erase the slot that lists its
    // dependencies.
    for (const std::string& each : TheLoader().WithDependencies(name)) TheLoader().Release(each);
}

void ContentPackLoader::UnloadUnusedAssets() {
    for (const auto& [name, slot] : TheLoader().slots)
        if (slot.arrived) slot.arrived->UnloadUnusedAssets();
    Memory::ReturnFreed();
}

std::map<std::string, int> ContentPackLoader::References() {
    std::map<std::string, int> references;
    for (const auto& [name, slot] : TheLoader().slots) references.emplace(name, slot.references);
    return references;
}

bool ContentPackLoader::IsAskedFor(const std::string& name) {
    return TheLoader().slots.contains(name);
}

Ref<LoadedContentPack> ContentPackLoader::GetLoadedContentPack(const std::string& name, std::string& error) {
    const Loader& loader = TheLoader();
    error.clear();
    const auto own = loader.slots.find(name);
    // No slot and no error: `IsAskedFor` tells this from a pack still on its way.
    if (own == loader.slots.end()) return nullptr;
    if (own->second.loaded) return own->second.loaded;
    // The pack's own error comes first, then the first among its dependencies; if there is none,
    // the pack is still coming.
    for (const std::string& each : loader.WithDependencies(name)) {
        const auto slot = loader.slots.find(each);
        error = slot != loader.slots.end() ? slot->second.error : each + ": was unloaded";
        if (!error.empty()) break;
    }
    return nullptr;
}

float ContentPackLoader::GetDownloadProgress(const std::string& name) {
    const Loader& loader = TheLoader();
    const std::vector<std::string> names = loader.WithDependencies(name);
    float sum = 0;
    for (const std::string& each : names) {
        const auto slot = loader.slots.find(each);
        if (slot == loader.slots.end()) continue;
        // Packs count alike whatever their size: one arrived, one half fetched and one failed give
        // (1 + 0.5 + 0) / 3 = 0.5.
        sum += slot->second.arrived ? 1 : slot->second.download ? slot->second.download->progress() : 0;
    }
    return sum / names.size();
}

Ref<AssetRequest> ContentPackLoader::LoadAssetAsync(const std::string& pack, const std::string& asset,
                                                    const std::type_info& type) {
    if (!manifest()) return nullptr;
    // The request does not give this reference back; that takes an `UnloadContentPack`.
    LoadContentPack(pack);
    // The names are copied because the request outlives this call; a `type_info` lasts as long as
    // the program.
    return New<AssetRequest>([pack, asset, type = &type]() -> std::optional<Assets> {
        std::string error;
        if (const auto loaded = GetLoadedContentPack(pack, error)) {
            const Ref<Asset> found = loaded->contentPack->LoadAsset(*type, asset);
            return found ? Assets{found} : Assets();
        }
        // A pack that failed or was unloaded ends the request without assets instead of leaving it
        // waiting.
        const bool isComing = error.empty() && IsAskedFor(pack);
        return isComing ? std::nullopt : std::optional(Assets());
    });
}
