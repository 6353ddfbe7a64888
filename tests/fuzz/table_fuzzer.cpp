#include <cstring>

#include "framework/slang_filter.h"
#include "fuzz/fuzz_check.h"
#include "model/db/table.h"
#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/io/zip_archive.h"

namespace {

// A list's count alone can call up thousands of rows. Those are read, but an archive of them is too slow to
// write again.
constexpr size_t kMaxRewrittenSize = 1 << 16;

// The assets that the shell loads from the pack "tables" before the others.
constexpr TableFile kShellFiles[] = {
    {"Tips", TableFiles::LoadTips},
    {"slang", TableFiles::LoadSlang},
    {"TipShowCondition", TableFiles::LoadTipCondition},
};

std::vector<TableFile> AllFiles() {
    std::vector<TableFile> files;
    std::ranges::copy(TableFiles::InArchive(), std::back_inserter(files));
    std::ranges::copy(TableFiles::InPack(), std::back_inserter(files));
    std::ranges::copy(kShellFiles, std::back_inserter(files));
    return files;
}

// What the loaded tables are made of, byte for byte: a table that is stored replaces a reference in it.
template <class T>
Bytes Image(const T& object) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&object);
    return Bytes(bytes, bytes + sizeof object);
}

Bytes ImageOfTheModel() {
    Bytes image = Image(DB::Table());
    const Bytes slang = Image(DB::slangfilter());
    image.insert(image.end(), slang.begin(), slang.end());
    return image;
}

// As start-up stores a table: a malformed one throws a Fault and leaves the model as it was.
bool Store(const TableFile& file, std::string_view text) {
    const Bytes before = ImageOfTheModel();
    try {
        file.store(Json::Parse(text, file.name));
        return true;
    } catch (const Fault&) {
        Check(ImageOfTheModel() == before, "a refused table stores nothing");
        return false;
    }
}

void StoreTwice(const TableFile& file, std::string_view text) {
    const bool stored = Store(file, text);
    Check(Store(file, text) == stored, "a table loads the same however often it is loaded");
}

// The first line names the table (in any case; an unknown name picks one by its hash), the rest is its file.
void ReadTable(std::string_view input) {
    static const std::vector<TableFile> files = AllFiles();
    const size_t end = std::min(input.find('\n'), input.size());
    const std::string name = ToLower(Trim(input.substr(0, end)));
    const auto named =
        std::ranges::find_if(files, [&](const TableFile& file) { return ToLower(file.name) == name; });
    const TableFile& file =
        named != files.end() ? *named : files[std::hash<std::string>()(name) % files.size()];
    StoreTwice(file, input.substr(std::min(end + 1, input.size())));
}

std::optional<ZipArchive> Rewritten(const ZipArchive& archive) {
    ZipWriter writer;
    size_t size = 0;
    for (const std::string& entry : archive.entryNames()) {
        const Bytes content = archive.ReadBytes(entry);
        size += content.size();
        if (size > kMaxRewrittenSize) return std::nullopt;
        writer.Add(entry, content);
    }
    return ZipArchive::FromBytes(writer.Finish(), "rewritten");
}

// A whole table archive, as it is downloaded: every entry reads in full or throws a FileError.
void ReadArchive(ByteView input) {
    std::optional<ZipArchive> archive;
    std::optional<ZipArchive> again;
    try {
        archive = ZipArchive::FromBytes(Bytes(input.begin(), input.end()), "table archive");
        again = Rewritten(*archive);
    } catch (const FileError&) {
        return;
    }
    if (again) {
        Check(again->entryNames() == archive->entryNames(), "a rewritten archive has the same entries");
        for (const std::string& entry : archive->entryNames())
            Check(again->ReadBytes(entry) == archive->ReadBytes(entry),
                  "what was written reads back the same");
    }
    for (const TableFile& file : TableFiles::InArchive()) {
        if (const std::optional<Bytes> entry = ProcZip::FindEntry(*archive, file.name))
            Store(file, AsText(*entry));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    if (size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0) {
        ReadArchive(input);
    } else {
        ReadTable(AsText(input));
    }
    return 0;
}
