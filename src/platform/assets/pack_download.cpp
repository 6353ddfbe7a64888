#include "platform/assets/pack_download.h"

#include "platform/assets/locations.h"
#include "platform/core/console.h"
#include "platform/io/app_paths.h"

PackDownload::PackDownload(std::string name, Hash128 hash, std::deque<std::string> locations)
    : name_(std::move(name)), hash_(hash), locations_(std::move(locations)) {}

std::optional<ZipArchive> PackDownload::Poll() {
    if (!request_) {
        if (auto cached = ReadCache()) return cached;
        request_ = Locations::Read(locations_.at(0));
    }
    while (request_->isDone()) {
        const std::string& bytes = request_->body();
        if (!request_->failed() && Hash128::Of(bytes) == hash_) {
            auto archive = ZipArchive::FromBytes(ToBytes(bytes), name_);
            WriteCache(bytes);
            return archive;
        }
        if (locations_.size() == 1)
            throw FileError(locations_[0],
                            request_->failed() ? request_->error() : "does not match its hash");
        locations_.pop_front();
        request_ = Locations::Read(locations_[0]);
    }
    return std::nullopt;
}

std::filesystem::path PackDownload::CacheFile() const {
    return Files::SafeJoin(AppPaths::cacheFolder() / "ContentPacks", name_) / hash_.ToString();
}

std::optional<ZipArchive> PackDownload::ReadCache() const try {
    if (!Files::Exists(CacheFile())) return std::nullopt;
    Bytes bytes = Files::ReadBytes(CacheFile());
    if (Hash128::Of(bytes) != hash_) throw FileError(CacheFile(), "does not match its hash");
    return ZipArchive::FromBytes(std::move(bytes), name_);
} catch (const FileError& error) {
    Console::Warning(error.what());
    return std::nullopt;
}

void PackDownload::WriteCache(std::string_view bytes) const try {
    const std::filesystem::path file = CacheFile();
    Files::Write(file, bytes);
    for (const auto& other : Files::List(file.parent_path()))
        if (other != file && Hash128::TryParse(other.filename().string())) Files::Delete(other);
} catch (const FileError& error) {
    // The pack serves this run all the same.
    Console::Warning(error.what());
}
