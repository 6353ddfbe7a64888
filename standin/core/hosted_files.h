#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace standin {

// What the content host serves: the packer's "host" folder, by names such as "packs/Linux/tables".
struct HostedFiles {
    // None for a file that is not there, and for a name that leads out of the folder.
    std::optional<std::string> Read(const std::string& name) const;

    std::filesystem::path folder;
    // Served in place of the files of these names.
    std::map<std::string, std::string> replacements{};
};

}  // namespace standin
