/*
 * Builds a ZIP archive wholly in memory. A libzip buffer takes the place of a file: entries are
 * queued, closing the archive writes them into the buffer, and the buffer is read back as a
 * string. The sorted map and a fixed entry date make the output repeatable.
 */
#include "packer/core/zip.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

namespace packer {
namespace {

// Years since 1980 from bit 9, the month from bit 5, the day from bit 0: 1 January 1980.
constexpr zip_uint16_t kDosDate1980 = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a ZIP archive");
}

bool IsWorthDeflating(const std::string& name) {
    return !name.ends_with(".png") && !name.ends_with(".wav");
}

}  // namespace

std::string Zip(const FileSet& files) {
    // The library writes nothing for an archive without entries, which is just its end record.
    if (files.empty()) return "PK\5\6" + std::string(18, '\0');

    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Check(archive != nullptr);
    // The archive now owns the buffer and frees it on closing; this second reference keeps it
    // alive for the reading below.
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : files) {
        // The last 0 leaves the bytes owned by `files`; they are read only when the archive
        // closes.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        Check(index >= 0);
        zip_file_set_dostime(archive.get(), index, 0, kDosDate1980, 0);
        zip_set_file_compression(archive.get(), index, IsWorthDeflating(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 kDeflateLevel);
    }
    Check(zip_close(archive.release()) == 0);

    zip_stat_t stat;
    Check(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(stat.size, '\0');
    Check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace packer
