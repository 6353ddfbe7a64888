/*
 * Reads, replaces and lists files; a failed read gives an empty optional, a failed write an
 * exception.
 */
#include "packer/core/files.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace packer {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies in the target's folder because a rename cannot cross file systems. The
    // thread's id keeps parallel writers apart, and the dot hides the draft from ListFiles.
    fs::path draft = path.parent_path() / fmt::format(".draft-{}", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    // Closing flushes the last bytes, so a full disk shows up in the test below, before the old
    // file is replaced.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            names.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no fixed order.
    std::ranges::sort(names);
    return names;
}

}  // namespace packer
