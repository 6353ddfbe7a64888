/*
 * Works out the four folders, each from the path its setter stored or else from a default computed
 * on every call. The defaults are chained: the cache follows the data folder and the content
 * follows the app folder, so setting one moves the other too unless that has its own path. Setting
 * an empty path brings the default back.
 */
#include "platform/io/app_paths.h"

#include <cstdlib>

#include "platform/core/immortal.h"

namespace fs = std::filesystem;

namespace AppPaths {
namespace {

// Empty while the default holds.
struct Chosen {
    fs::path data;
    fs::path cache;
    fs::path app;
    fs::path content;
};

// getenv returns null for an unset variable, and a path cannot be built from null.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path dataFolder() {
    if (const fs::path& chosen = Immortal<Chosen>().data; !chosen.empty()) return chosen;
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME=/home/me the result is
    // /home/me/.local/share/ViduvEdizu.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "ViduvEdizu";
}

void set_dataFolder(fs::path folder) {
    Immortal<Chosen>().data = std::move(folder);
}

fs::path cacheFolder() {
    const fs::path& chosen = Immortal<Chosen>().cache;
    return chosen.empty() ? dataFolder() / "Cache" : chosen;
}

void set_cacheFolder(fs::path folder) {
    Immortal<Chosen>().cache = std::move(folder);
}

fs::path appFolder() {
    const fs::path& chosen = Immortal<Chosen>().app;
    return chosen.empty() ? fs::read_symlink("/proc/self/exe").parent_path() : chosen;
}

void set_appFolder(fs::path folder) {
    Immortal<Chosen>().app = std::move(folder);
}

fs::path contentFolder() {
    const fs::path& chosen = Immortal<Chosen>().content;
    // From /opt/game/bin this gives /opt/game/content. The ".." is resolved in the text alone, so
    // the folder need not exist.
    return chosen.empty() ? (appFolder() / "../content").lexically_normal() : chosen;
}

void set_contentFolder(fs::path folder) {
    Immortal<Chosen>().content = std::move(folder);
}

}  // namespace AppPaths
