#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/bytes.h"

class ZipArchive;

namespace ProcZip {

// The first entry of that name, in any case, or none. A damaged entry throws a FileError.
std::optional<Bytes> FindEntry(const ZipArchive& archive, std::string_view name);

// The first entry of that name, in any case. A missing or damaged archive or entry, or one larger than a
// table can be, is logged and gives none.
std::optional<Bytes> LoadFile(const std::filesystem::path& zip, std::string_view name);

}  // namespace ProcZip

// The table archive that was last downloaded, kept in the player's data folder.
namespace ProcTable {

inline constexpr std::string_view TABLE_FOLDER = "Table";
inline constexpr std::string_view TABLE_NAME = "table.dat";
// Many times the largest table there is; an entry that states more is damage, and is not unpacked.
inline constexpr uint64_t kLargestTable = 4 << 20;

// Throws a FileError when the archive cannot be written, and then leaves the stored one as it was.
void SaveTable(ByteView data);
std::optional<Bytes> LoadTable(std::string_view name);
void RemoveTables();

}  // namespace ProcTable
