#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/digest.h"
#include "platform/io/http.h"
#include "platform/io/zip_archive.h"

// Gets one version of a pack: from the cache, or else from the first of its locations that has it.
// Bytes that do not match the hash are neither used nor cached.
class PackDownload {
public:
    PackDownload(std::string name, Hash128 hash, std::deque<std::string> locations);

    // To be called once a frame until it gives the archive, or throws a Fault because no location is left.
    std::optional<ZipArchive> Poll();

    float progress() const { return request_ ? request_->progress() : 0; }

private:
    std::filesystem::path CacheFile() const;
    std::optional<ZipArchive> ReadCache() const;
    // Whether the bytes are in the cache now.
    bool WriteCache(std::string_view bytes) const;

    std::string name_;
    Hash128 hash_;
    std::deque<std::string> locations_;
    Ref<HttpRequest> request_;
};
