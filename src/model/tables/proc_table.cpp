/*
 * Keeps one table archive in the data folder and reads single entries from it. SaveTable writes
 * the archive and then clears the other files beside it; LoadTable goes through ProcZip::LoadFile,
 * which opens the zip and has FindEntry match the name in lower case.
 */
#include "model/tables/proc_table.h"

#include "framework/log/debug.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"

namespace {

std::filesystem::path Folder() {
    return AppPaths::dataFolder() / ProcTable::TABLE_FOLDER;
}

}  // namespace

std::optional<Bytes> ProcZip::FindEntry(const ZipArchive& archive, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const std::string& entry : archive.entryNames()) {
        if (ToLower(entry) == wanted) return archive.ReadBytes(entry);
    }
    return std::nullopt;
}

std::optional<Bytes> ProcZip::LoadFile(const std::filesystem::path& zip, std::string_view name) {
    if (!Files::Exists(zip)) {
        Debug::LogErrorFormat("zip file,{0}not found", zip.string());
        return std::nullopt;
    }
    try {
        // The archive is opened anew for each call. A name that is not found falls through to the
        // log line below, and a FileError goes to the catch, so both end in nullopt.
        if (auto entry = FindEntry(ZipArchive::Open(zip, {}, ProcTable::kLargestTable), name)) return entry;
        Debug::LogErrorFormat("LoadFile,{0},{1} not exists", zip.string(), name);
    } catch (const FileError& error) {
        Debug::LogErrorFormat("LoadFile,{0}", error.what());
    }
    return std::nullopt;
}

void ProcTable::SaveTable(ByteView data) {
    Debug::LogErrorFormat("Table File {0}Save, size - {1}", TABLE_NAME, data.size());
    // The new archive takes the old one's place in one step, so a failure keeps the old one whole.
    Files::Write(Folder() / TABLE_NAME, data);
    // Reached only once the write has succeeded, because a failed one throws; subfolders are left
    // alone.
    for (const std::filesystem::path& path : Files::List(Folder())) {
        if (!std::filesystem::is_directory(path) && path.filename() != TABLE_NAME) Files::Delete(path);
    }
}

std::optional<Bytes> ProcTable::LoadTable(std::string_view name) {
    return ProcZip::LoadFile(Folder() / TABLE_NAME, name);
}

void ProcTable::RemoveTables() {
    for (const std::filesystem::path& path : Files::List(Folder())) {
        if (!std::filesystem::is_directory(path)) Files::Delete(path);
    }
}
