/*
 * Fetches a pack through repeated calls of Poll: the first tries the cache and otherwise starts a
 * download, and later ones look at that download and move on to the next location when it fails or
 * its hash is wrong. The cached file is named after its hash, in a folder for the pack, so two
 * versions never share a file.
 */
#include "platform/assets/pack_download.h"

#include "platform/assets/locations.h"
#include "platform/core/console.h"
#include "platform/io/app_paths.h"

PackDownload::PackDownload(std::string name, Hash128 hash, std::deque<std::string> locations, size_t size)
    : name_(std::move(name)),
      hash_(hash),
      locations_(std::move(locations)),
      maxBytes_(size > 0 ? size : kMaxUnknownSize) {}

std::optional<ZipArchive> PackDownload::Poll() {
    if (!request_) {
        if (auto cached = ReadCache()) return cached;
        request_ = Read(locations_.at(0));
    }
    while (request_->isDone()) {
        const std::string& bytes = request_->body();
        if (!request_->failed() && Hash128::Of(bytes) == hash_) {
            // From the cache, the entries are read as they are needed and the download need not be kept.
            if (WriteCache(bytes)) return ZipArchive::Open(CacheFile(), name_);
            return ZipArchive::FromBytes(ToBytes(bytes), name_);
        }
        // The front of the list is always the location that request_ reads, so the last one stays
        // there for the error to name.
        if (locations_.size() == 1)
            throw FileError(locations_[0],
                            request_->failed() ? request_->error() : "does not match its hash");
        locations_.pop_front();
        request_ = Read(locations_[0]);
    }
    return std::nullopt;
}

Ref<HttpRequest> PackDownload::Read(const std::string& location) const {
    return Locations::Read(location, maxBytes_);
}

std::filesystem::path PackDownload::CacheFile() const {
    return Files::SafeJoin(AppPaths::cacheFolder() / "ContentPacks", name_) / hash_.ToString();
}

std::optional<ZipArchive> PackDownload::ReadCache() const try {
    if (!Files::Exists(CacheFile())) return std::nullopt;
    Hashing hashing;
    Files::ReadInBlocks(CacheFile(), [&](ByteView block) { hashing.Add(block); });
    // Caught below, so a damaged file is logged like an unreadable one and Poll goes on to
    // download.
    if (hashing.Finish() != hash_) throw FileError(CacheFile(), "does not match its hash");
    return ZipArchive::Open(CacheFile(), name_);
} catch (const FileError& error) {
    Console::Warning(error.what());
    return std::nullopt;
}

bool PackDownload::WriteCache(std::string_view bytes) const try {
    const std::filesystem::path file = CacheFile();
    Files::Write(file, bytes);
    // Older versions go only after the new file is written. Files whose names are not hashes are
    // kept.
    for (const auto& other : Files::List(file.parent_path()))
        if (other != file && Hash128::TryParse(other.filename().string())) Files::Delete(other);
    return true;
} catch (const FileError& error) {
    // The pack serves this run all the same.
    Console::Warning(error.what());
    return false;
}
