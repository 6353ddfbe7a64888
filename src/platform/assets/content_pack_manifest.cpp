/*
 * Turns the JSON list inside the manifest pack into entries by name, checking each pack's name,
 * hash and size before it is added, so that a bad one throws from the constructor. The lookups
 * fall back to an empty entry for an unlisted name.
 */
#include "platform/assets/content_pack_manifest.h"

#include <fmt/format.h>

#include "platform/core/json.h"

ContentPackManifest::ContentPackManifest(const ZipArchive& pack) {
    const Json list = Json::Parse(pack.ReadText("manifest.json"), pack.name());
    for (const Json& item : list.items()) {
        const std::string& name = item.at("name").AsString();
        if (!Files::IsSafeName(name))
            throw FileError(pack.name(), fmt::format("\"{}\" cannot name a pack", name));
        // A hash that cannot be parsed becomes the invalid one, so the check below refuses both.
        Entry entry{.hash = Hash128::TryParse(item.at("hash").AsString()).value_or(Hash128())};
        if (!entry.hash.isValid()) throw FileError(pack.name(), fmt::format("\"{}\" has no hash", name));
        for (const Json& dependency : item.at("dependencies").items())
            entry.dependencies.push_back(dependency.AsString());
        // An older manifest gives no size.
        if (const Json& size = item["size"]; !size.isNull()) {
            // Zero is accepted. A negative number is refused because the cast would turn -1 into
            // the largest `size_t`.
            if (!size.isInteger() || size.AsInt64() < 0)
                throw FileError(pack.name(), fmt::format("\"{}\" has no size in bytes", name));
            entry.size = static_cast<size_t>(size.AsInt64());
        }
        packs_.Add(name, std::move(entry));
    }
}

std::vector<std::string> ContentPackManifest::GetAllDependencies(const std::string& name) const {
    return packs_.GetOr(name).dependencies;
}

Hash128 ContentPackManifest::GetContentPackHash(const std::string& name) const {
    return packs_.GetOr(name).hash;
}

size_t ContentPackManifest::GetContentPackSize(const std::string& name) const {
    return packs_.GetOr(name).size;
}
