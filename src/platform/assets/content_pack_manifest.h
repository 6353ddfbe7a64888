#pragma once

#include <string>
#include <vector>

#include "platform/core/digest.h"
#include "platform/core/ordered_map.h"
#include "platform/io/zip_archive.h"

// The packs that a content host offers.
class ContentPackManifest {
public:
    // Reads the manifest pack. Throws a Fault when it is damaged, or a name in it would leave the cache
    // folder.
    explicit ContentPackManifest(const ZipArchive& pack);

    std::vector<std::string> GetAllContentPacks() const { return packs_.Keys(); }
    // Direct and indirect. None for a pack that is not listed.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    // Not valid for a pack that is not listed.
    Hash128 GetContentPackHash(const std::string& name) const;
    // In bytes; 0 for a pack that is not listed, or whose size the manifest does not give.
    size_t GetContentPackSize(const std::string& name) const;

private:
    struct Entry {
        Hash128 hash;
        std::vector<std::string> dependencies;
        size_t size = 0;
    };

    OrderedMap<std::string, Entry> packs_;
};
