/*
 * Reads and writes zip archives through libzip. Opening one, from a file or from bytes, checks the
 * entry names and indexes the files, so that reading an entry is a lookup followed by a checked
 * unpacking. `ZipWriter` collects copies of its entries, and `Finish` builds the archive in
 * memory. libzip takes over a source only when the call succeeds, so references are added by hand
 * after each success.
 */
#include "platform/io/zip_archive.h"

#include <array>
#include <ctime>
#include <unordered_map>

#include <fmt/format.h>
#include <zip.h>

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using EntryStream = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The source points into the bytes without copying them, so they must outlive it and any archive
// that reads from it.
Source SourceOver(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive OpenArchive(const Source& source, int flags, const std::string& name) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw FileError(name, reason);
    // The archive has taken over one reference, and the caller keeps its own.
    zip_source_keep(source.get());
    return archive;
}

// An archive stores local time, so only a fixed local time gives the same bytes in every zone.
std::time_t FixedTime() {
    // Noon on 1 January 2000; -1 leaves it to the system whether summer time applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

}  // namespace

struct ZipArchive::State {
    std::string name;
    uint64_t largestEntry = kLargestEntry;
    Bytes bytes;  // unless the archive is read from its file
    // Declared after `bytes` so that it is destroyed first, as it may still point into them.
    Archive archive{nullptr, &zip_discard};
    std::vector<std::string> entryNames;
    std::unordered_map<std::string, zip_uint64_t> indexByName;

    void ReadEntryNames();
};

ZipArchive ZipArchive::Open(const std::filesystem::path& file, std::string name, uint64_t largestEntry) {
    if (name.empty()) name = file.string();
    // A missing file gives an error value other than 0 here and goes on to libzip, which supplies
    // the reason.
    if (std::error_code ignored; std::filesystem::file_size(file, ignored) == 0) {
        throw FileError(name, "the archive is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    const Source source(zip_source_file_create(file.c_str(), 0, -1, &error), &zip_source_free);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) throw FileError(name, reason);

    auto state = std::make_shared<State>();
    state->name = name;
    state->largestEntry = largestEntry;
    state->archive = OpenArchive(source, ZIP_RDONLY, name);
    state->ReadEntryNames();
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromBytes(Bytes bytes, std::string name, uint64_t largestEntry) {
    if (bytes.empty()) throw FileError(name, "the archive is empty");
    auto state = std::make_shared<State>();
    state->name = name;
    state->largestEntry = largestEntry;
    // Moved to their final place before the source is made, since the source keeps a pointer to
    // them.
    state->bytes = std::move(bytes);
    state->archive = OpenArchive(SourceOver(state->bytes), ZIP_RDONLY, name);
    state->ReadEntryNames();
    return ZipArchive(std::move(state));
}

void ZipArchive::State::ReadEntryNames() {
    zip_t* archive = this->archive.get();
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* stored = zip_get_name(archive, index, 0);
        if (!stored) throw FileError(name, zip_strerror(archive));
        std::string entry = stored;
        const bool isFolder = entry.ends_with('/');
        if (isFolder) entry.pop_back();
        if (!Files::IsSafeName(entry)) {
            throw FileError(name, fmt::format("the entry \"{}\" does not stay in its folder", stored));
        }
        // Folders are checked but not listed, and of entries with the same name the first counts:
        // "a/", "a/b", "a/b" give the one name "a/b" with index 1.
        if (!isFolder && indexByName.emplace(entry, index).second) entryNames.push_back(entry);
    }
}

const std::string& ZipArchive::name() const {
    return state_->name;
}

const std::vector<std::string>& ZipArchive::entryNames() const {
    return state_->entryNames;
}

bool ZipArchive::Contains(std::string_view entry) const {
    return state_->indexByName.contains(std::string(entry));
}

Bytes ZipArchive::ReadBytes(std::string_view entry) const {
    const auto failure = [&](std::string_view reason) {
        return FileError(name(), fmt::format("entry \"{}\": {}", entry, reason));
    };
    const auto found = state_->indexByName.find(std::string(entry));
    if (found == state_->indexByName.end()) throw failure("not in the archive");

    zip_t* archive = state_->archive.get();
    zip_stat_t stated;
    if (zip_stat_index(archive, found->second, 0, &stated) != 0) throw failure(zip_strerror(archive));
    // Tested before `reserve`, so that a false size cannot claim more memory than the limit.
    if (stated.size > state_->largestEntry) throw failure("its stated size is too large");
    const EntryStream stream(zip_fopen_index(archive, found->second, 0), &zip_fclose);
    if (!stream) throw failure(zip_strerror(archive));

    // Reading up to the real end, not the stated one, is what has the checksum verified.
    Bytes content;
    content.reserve(stated.size);
    std::array<uint8_t, 64 * 1024> block;
    // With a stated size of 100, a correct entry gives 100 bytes, is read once more and gives 0. A
    // longer one passes 100 and ends the loop, at most one block too far.
    while (content.size() <= stated.size) {
        const zip_int64_t count = zip_fread(stream.get(), block.data(), block.size());
        if (count < 0) throw failure(zip_file_strerror(stream.get()));
        if (count == 0) break;
        content.insert(content.end(), block.data(), block.data() + count);
    }
    if (content.size() != stated.size) throw failure("its stated size is wrong");
    return content;
}

std::string ZipArchive::ReadText(std::string_view entry) const {
    return std::string(AsText(ReadBytes(entry)));
}

ZipWriter& ZipWriter::Add(std::string name, ByteView content, Method method) {
    // The name is not checked here; one that is added twice makes `Finish` throw, as libzip
    // refuses the second.
    entries_.push_back({std::move(name), Bytes(content.begin(), content.end()), method});
    return *this;
}

ZipWriter& ZipWriter::Add(std::string name, std::string_view content, Method method) {
    return Add(std::move(name), AsBytes(content), method);
}

Bytes ZipWriter::Finish() const {
    if (entries_.empty()) {
        // libzip writes nothing for no entries; an empty archive is a bare end record.
        Bytes endRecord = {'P', 'K', 5, 6};
        // The other 18 bytes are zero: no entries, no directory and no comment.
        endRecord.resize(22);
        return endRecord;
    }

    const std::string name = "New archive";
    // Held here as well as by the archive, so that the written bytes are still there after
    // `zip_close`.
    const Source output = SourceOver({});
    Archive archive = OpenArchive(output, ZIP_TRUNCATE, name);
    for (const Entry& entry : entries_) {
        // libzip reads the content only in `zip_close`, so the source may point into `entries_`,
        // which stays unchanged until then.
        const Source content = SourceOver(entry.content);
        const zip_int64_t index =
            zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw FileError(entry.name, zip_strerror(archive.get()));
        // The successful add has taken over the first reference, so `content` needs another one to
        // free. After a failed add it still has its own.
        zip_source_keep(content.get());
        zip_set_file_compression(archive.get(), index,
                                 entry.method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive.get(), index, FixedTime(), 0);
    }
    if (zip_close(archive.get()) != 0) throw FileError(name, zip_strerror(archive.get()));
    // A successful `zip_close` has freed the archive, so it must not be discarded again. After a
    // failed one it still exists, and the throw discards it.
    static_cast<void>(archive.release());

    zip_stat_t written;
    zip_source_stat(output.get(), &written);
    Bytes bytes(written.size);
    if (zip_source_open(output.get()) != 0 || zip_source_read(output.get(), bytes.data(), bytes.size()) < 0) {
        throw FileError(name, zip_error_strerror(zip_source_error(output.get())));
    }
    return bytes;
}
