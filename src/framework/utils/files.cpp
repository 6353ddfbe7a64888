/*
 * Builds paths below the app's data and content folders, joins and splits path texts, and passes
 * file work on to Files.
 */
#include "framework/utils/files.h"

#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"

namespace Utils {

std::string PathForDocumentsFile(std::string_view fileName) {
    return Files::SafeJoin(AppPaths::dataFolder(), fileName);
}

std::string PathForEditorAssetsDirectory(std::string_view path) {
    return path.empty() ? AppPaths::contentFolder() : AppPaths::contentFolder() / path;
}

std::string PathForTableDataDirectory(std::string_view path) {
    return path.empty() ? AppPaths::contentFolder() : AppPaths::contentFolder() / "ResourcesTable" / path;
}

std::string PathCombine(const std::vector<std::string>& parts) {
    std::filesystem::path path;
    for (const std::string& part : parts) {
        // An empty part would leave a trailing slash. An absolute part replaces all that was
        // joined before it, as the path operator does.
        if (!part.empty()) path /= part;
    }
    return path;
}

std::vector<std::string> PathSplit(std::string_view path) {
    // Backslashes are turned first, so one split handles both kinds: "a\b/c" gives "a", "b" and
    // "c".
    return Split(Replace(path, "\\", "/"), '/');
}

void CreateDirectory(std::string_view path) {
    Files::MakeFolders(path);
}

void FileSave(std::string_view path, std::string_view text) {
    Files::Write(path, text);
}

std::optional<std::string> FileLoad(std::string_view path) {
    // A missing file is an ordinary result here, while a failing read still throws.
    return Files::Exists(path) ? std::optional(Files::ReadText(path)) : std::nullopt;
}

}  // namespace Utils
