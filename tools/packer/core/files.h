#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);

// Readers see the old bytes or the new, never a part. Creates the folders; throws on failure.
void WriteFile(const fs::path& path, std::string_view bytes);

// The sorted, relative names of all files below a folder, hidden ones and editors' backups left out.
std::vector<std::string> ListFiles(const fs::path& folder);

}  // namespace packer
