#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/fault.h"

// Reads "<file>: <reason>".
class FileError : public Fault {
public:
    FileError(const std::filesystem::path& file, std::string_view reason);
};

// Whatever fails here throws a FileError. Writing makes the folders that are missing.
namespace Files {

bool Exists(const std::filesystem::path& path);
Bytes ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);
// A block at a time, so that a large file need not be in memory at once.
void ReadInBlocks(const std::filesystem::path& file, const std::function<void(ByteView block)>& take);

// All or nothing: a failure or a crash leaves the old content in place.
void Write(const std::filesystem::path& file, ByteView content);
void Write(const std::filesystem::path& file, std::string_view content);
void Append(const std::filesystem::path& file, std::string_view content);

// Deletes a file, or a folder with all that it holds. A path that is not there is no error.
void Delete(const std::filesystem::path& path);
void MakeFolders(const std::filesystem::path& folder);
// The files and folders directly inside, sorted; none for a folder that is not there.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

// Whether a name from outside, such as "Table/table.dat", stays inside whichever folder it is joined to.
bool IsSafeName(std::string_view name);
std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view name);

}  // namespace Files
