#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// In the player's data folder, the one place where a desktop lets the game write.
std::string PathForDocumentsFile(std::string_view fileName);
// In the installed content; its folder itself for an empty path.
std::string PathForEditorAssetsDirectory(std::string_view path);
std::string PathForTableDataDirectory(std::string_view path);

// Empty without parts.
std::string PathCombine(const std::vector<std::string>& parts);
// At slashes of both kinds.
std::vector<std::string> PathSplit(std::string_view path);

// A failure to read or write throws a FileError.
void CreateDirectory(std::string_view path);
void FileSave(std::string_view path, std::string_view text);
// None when there is no such file.
std::optional<std::string> FileLoad(std::string_view path);

}  // namespace Utils
