#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/digest.h"
#include "platform/io/http.h"
#include "platform/io/zip_archive.h"

// Gets one version of a pack: from the cache, or else from the first of its locations that has it.
// Bytes that do not match the hash are neither used nor cached, and a download is given up once it is longer
// than the pack's size, which no bytes of that hash are, or, for a size that is not known (0), than any pack.
class PackDownload {
public:
    static constexpr size_t kMaxUnknownSize = size_t{256} << 20;

    PackDownload(std::string name, Hash128 hash, std::deque<std::string> locations, size_t size = 0);

    // To be called once a frame until it gives the archive, or throws a Fault because no location is left.
    std::optional<ZipArchive> Poll();

    float progress() const { return request_ ? request_->progress() : 0; }

private:
    std::filesystem::path CacheFile() const;
    std::optional<ZipArchive> ReadCache() const;
    // Whether the bytes are in the cache now.
    bool WriteCache(std::string_view bytes) const;

    Ref<HttpRequest> Read(const std::string& location) const;

    std::string name_;
    Hash128 hash_;
    std::deque<std::string> locations_;
    size_t maxBytes_;
    Ref<HttpRequest> request_;
};
