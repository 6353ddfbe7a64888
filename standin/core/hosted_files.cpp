/*
 * Reads a hosted file by name, with a replacement taking precedence over the folder, even for a
 * file that does not exist there.
 */
#include "standin/core/hosted_files.h"

#include "platform/io/files.h"

namespace standin {

std::optional<std::string> HostedFiles::Read(const std::string& name) const {
    if (const auto replaced = replacements.find(name); replaced != replacements.end())
        return replaced->second;
    std::error_code unreadable;
    // The name is checked before the disk is touched, and the error code makes a failed lookup
    // count as no file instead of throwing.
    if (!Files::IsSafeName(name) || !std::filesystem::is_regular_file(folder / name, unreadable))
        return std::nullopt;
    return Files::ReadText(folder / name);
}

}  // namespace standin
