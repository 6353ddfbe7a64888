/*
 * Keeps an index, from name to hash, of the packs installed with the app. Initialize fills it
 * once, from the index resource if that names any pack, and otherwise by reading each pack and its
 * manifest from the built-in folder. The lookups read that shared index, so until it is filled
 * they answer as if no pack were built in.
 */
#include "flow/content/built_in_content_pack_manager.h"

#include <map>
#include <utility>

#include "framework/log/debug.h"
#include "platform/assets/content_pack_loader.h"
#include "platform/assets/locations.h"
#include "platform/assets/pack_download.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/immortal.h"
#include "platform/core/json.h"

namespace {

struct BuiltInIndex {
    // Also the mark that Initialize has been called, since the path it is given is never empty.
    std::string folder;
    std::map<std::string, std::string> _contentPacks;  // pack name to hash
};

BuiltInIndex& Index() {
    return Immortal<BuiltInIndex>();
}

void ReadIndexResource() {
    const auto resource = Resources::TryLoad<TextAsset>("ContentPacks/contentPacks");
    const std::optional<Json> json = resource ? Json::TryParse(resource->text) : std::nullopt;
    if (!json || !json->isObject()) return;
    for (const auto& [name, hash] : json->members()) {
        // A value that is not text is passed over without giving up the rest of the index.
        if (hash.isString()) Index()._contentPacks.emplace(name, hash.AsString());
    }
}

// Empty when the text names none.
std::string HashIn(const std::string& manifestText) {
    constexpr std::string_view kLabel = "Hash: ";
    const size_t label = manifestText.find(kLabel);
    if (label == std::string::npos) return {};
    const size_t start = label + kLabel.size();
    // For "Hash: abc" and a line break, start is 6 and the break is at 9, which gives "abc".
    // Without a break the count is huge and substr stops at the end of the text.
    return manifestText.substr(start, manifestText.find('\n', start) - start);
}

Routine LookFor(std::string name) {
    Debug::Log("---------------------  BuiltInContentPackManager Initialize : " + name);
    // Declared outside the loop because the second pass leaves the manifest in it, to be read for
    // its hash below. The pack itself is read only to prove that it is there.
    Ref<HttpRequest> file;
    // The pack itself may be as long as any pack; its manifest is a short text.
    for (const auto& [fileName, maxBytes] : {std::pair{name, PackDownload::kMaxUnknownSize},
                                             std::pair{name + ".manifest", HttpMessage::kMaxReplyBytes}}) {
        const std::string location = BuiltInContentPackManager::GetContentPackPath(fileName);
        file = Locations::Read(location, maxBytes);
        co_yield file->Completion();
        if (!file->failed()) continue;
        Debug::LogFormat("===> Create Resources/ContentPacks/contentPacks.json WWW ERROR -> {0}, error : {1}",
                         location, file->error());
        co_return;
    }
    if (const std::string hash = HashIn(file->body()); !hash.empty())
        Index()._contentPacks.emplace(name, hash);
}

}  // namespace

Routine BuiltInContentPackManager::Initialize(std::vector<std::string> names) {
    if (!Index().folder.empty()) co_return;
    // Set before the first wait, so a second call made meanwhile returns at once, without waiting
    // for the index to be filled.
    Index().folder = GetContentPackPath("");
    ReadIndexResource();
    if (!Index()._contentPacks.empty()) co_return;
    for (const std::string& name : names) {
        if (!Contains(name)) co_yield LookFor(name);
    }
}

bool BuiltInContentPackManager::Contains(const std::string& name) {
    return Index()._contentPacks.contains(name);
}

std::string BuiltInContentPackManager::GetContentPackHash(const std::string& name) {
    return Contains(name) ? Index()._contentPacks.at(name) : "";
}

int BuiltInContentPackManager::GetAllContentPacksCount() {
    return static_cast<int>(Index()._contentPacks.size());
}

std::string BuiltInContentPackManager::GetContentPackPath(std::string_view name) {
    const std::string folder = Locations::streamingFolder();
    // Adds a slash only where the folder lacks one. An empty name leaves the path ending in a
    // slash, which is how Initialize gets the folder itself.
    return Format("{0}{1}ContentPacks/{2}/{3}", folder, folder.ends_with('/') ? "" : "/",
                  ContentPackLoader::kPlatformName, name);
}

const std::string& BuiltInContentPackManager::contentPackManifestURL() {
    return Index().folder;
}
