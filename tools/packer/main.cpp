/*
 * Builds a source folder into an output folder, or leaves the output alone when it is up to date.
 * Run compares the stamp kept there with one made from the content, the tool and the files
 * present. If they differ, it builds through the cache and Publish makes the folder match the
 * result. Any exception that main catches ends in status 1, wrong usage in 2.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "packer/art/rasterizer.h"
#include "packer/build.h"

namespace packer {
namespace {

// Holds the fingerprint of the last build, then the names of its files, a line each.
constexpr std::string_view kStamp = ".packed";

fs::path CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path root = cache && *cache ? fs::path(cache)
                    : home          ? fs::path(home) / ".cache"
                                    : fs::temp_directory_path();
    return root / "ViduvEdizu" / "packer";
}

// Hashing the running executable makes every changed build of the tool outdate earlier stamps.
std::string ToolVersion() {
    return Fingerprint().Add(ReadFile("/proc/self/exe").value()).Add(RasterizerVersion()).ToString();
}

std::string Stamp(const std::string& fingerprint, const std::vector<std::string>& names) {
    return fmt::format("{}\n{}\n", fingerprint, fmt::join(names, "\n"));
}

// Climbs from the file through its parents until a folder is not empty, which makes the removal
// fail. It also stops when the name runs out, so `folder` itself stays.
void RemoveWithEmptyFolders(const fs::path& folder, fs::path name) {
    std::error_code notEmpty;
    for (; !name.empty() && !notEmpty; name = name.parent_path()) fs::remove(folder / name, notEmpty);
}

void Publish(const FileSet& files, const fs::path& folder, const std::string& fingerprint) {
    // An interrupted run must not pass for the build before it.
    WriteFile(folder / kStamp, "");
    // Stale files go first, so that a name that was a file can become a folder.
    for (const std::string& name : ListFiles(folder))
        if (!files.contains(name)) RemoveWithEmptyFolders(folder, name);
    for (const auto& [name, bytes] : files)
        if (ReadFile(folder / name) != bytes) WriteFile(folder / name, bytes);
    WriteFile(folder / kStamp, Stamp(fingerprint, ListFiles(folder)));
}

void Run(const fs::path& sourceFolder, const fs::path& outputFolder) {
    auto stamp = ReadFile(outputFolder / kStamp);
    std::vector<std::string> present = ListFiles(outputFolder);
    // Publish deletes what is not in the build, so a folder without a stamp must be empty.
    if (!stamp && !present.empty())
        throw std::runtime_error(outputFolder.string() + " holds files that the packer did not write");

    Content content(sourceFolder);
    std::string toolVersion = ToolVersion();
    std::string fingerprint = Fingerprint(content.fingerprint()).Add(toolVersion).ToString();
    // A file added or missing changes the list of names and so also leads to a build.
    if (stamp == Stamp(fingerprint, present)) return;

    Cache cache(CacheFolder(), toolVersion);
    Publish(Build(content, cache), outputFolder, fingerprint);
    cache.Prune();
}

}  // namespace
}  // namespace packer

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: packer SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        packer::Run(argv[1], argv[2]);
        return 0;
    } catch (const packer::SourceError& error) {
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "packer: error: {}\n", error.what());
    }
    return 1;
}
