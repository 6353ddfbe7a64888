/*
 * Get returns a stored result if it is intact, and otherwise makes and stores it. It renews the
 * file's time on each use, which is what Prune judges age by.
 */
#include "packer/core/cache.h"

#include <chrono>

namespace packer {
namespace {

constexpr size_t kHashLength = 32;
constexpr std::chrono::days kKeepUnused{7};

}  // namespace

Cache::Cache(fs::path folder, std::string toolVersion)
    : folder_(std::move(folder)), toolVersion_(std::move(toolVersion)) {}

std::string Cache::Get(Fingerprint inputs, const std::function<std::string()>& make) const {
    // The version goes into a copy, as `inputs` is passed by value. Results of another tool
    // version are thus never found.
    std::string key = inputs.Add(toolVersion_).ToString();
    fs::path path = folder_ / key.substr(0, 2) / key;

    // A stored result ends with its own hash.
    if (auto stored = ReadFile(path); stored && stored->size() >= kHashLength) {
        std::string hash = stored->substr(stored->size() - kHashLength);
        stored->resize(stored->size() - kHashLength);
        // A cut or damaged file fails this test and is made anew. An empty result is valid and is
        // stored as its hash alone.
        if (Hash(*stored) == hash) {
            std::error_code ignored;
            fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
            return std::move(*stored);
        }
    }

    std::string result = make();
    try {
        WriteFile(path, result + Hash(result));
    } catch (const std::runtime_error&) {
        // The next run makes it again.
    }
    return result;
}

void Cache::Prune() const try {
    auto now = fs::file_time_type::clock::now();
    fs::path stamp = folder_ / ".pruned";
    if (fs::exists(stamp) && now - fs::last_write_time(stamp) < std::chrono::days(1)) return;
    // Written before the work, so that packers started meanwhile turn back. Its leading dot keeps
    // it out of ListFiles and so from being deleted.
    WriteFile(stamp, "");
    for (const std::string& name : ListFiles(folder_))
        if (now - fs::last_write_time(folder_ / name) > kKeepUnused) fs::remove(folder_ / name);
} catch (const std::runtime_error&) {
    // The folder is read-only, or another packer is pruning it too.
}

}  // namespace packer
