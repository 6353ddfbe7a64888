/*
 * Downloads file_size.json from the platform's folder on the patch server and answers questions
 * about pack sizes from it. The listing is replaced only once the whole text has been accepted, so
 * a failed fetch leaves it as it was, at first empty.
 */
#include "flow/content/patch_size_list.h"

#include "framework/log/debug.h"
#include "platform/assets/content_pack_loader.h"
#include "platform/assets/locations.h"
#include "platform/core/json_record.h"

namespace {

constexpr int kAttempts = 3;

std::string InPlatformFolder(std::string_view name) {
    return Format("{0}/{1}", ContentPackLoader::kPlatformName, name);
}

struct SizeListFile {
    bool is_popup = false;
    std::vector<int64_t> sizes;
    std::vector<std::string> names;
    JSON_FIELDS(is_popup, sizes, names)
};

}  // namespace

Routine PatchSizeList::Fetch(std::string patchServerURL) {
    if (!patchServerURL.ends_with('/')) patchServerURL += '/';
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Ref<HttpRequest> request = Locations::Read(patchServerURL + InPlatformFolder("file_size.json"));
        co_yield request->Completion();
        // Status 0 means that no reply came, and only that is tried again. A failure with a
        // status, such as 404, is an answer and ends the attempts.
        const bool isUnanswered = request->failed() && request->status() == 0;
        if (isUnanswered) continue;
        try {
            listing_ = Read(request->body());
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
        co_return;
    }
}

PatchSizeList::Listing PatchSizeList::Read(std::string_view text) {
    const auto file = FromJson<SizeListFile>(Json::Parse(text, "file_size.json"));
    // The loop below takes a size for each name by position, so 3 names with 2 sizes would read
    // past the end. Surplus sizes are ignored.
    if (file.sizes.size() < file.names.size()) throw Fault("file_size.json: a name has no size");
    Listing listing{.is_popup = file.is_popup};
    // For a name listed twice, emplace keeps the first size.
    for (size_t i = 0; i < file.names.size(); ++i) listing.file_sizes.emplace(file.names[i], file.sizes[i]);
    return listing;
}

int64_t PatchSizeList::SizeOf(const std::string& pack) const {
    const auto found = listing_.file_sizes.find(InPlatformFolder(pack));
    return found == listing_.file_sizes.end() ? 0 : found->second;
}
