#include <cstring>
#include <set>

#include "framework/slang_filter.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "platform/core/json.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/engine/slot_tables.h"

namespace {

// Entries can unpack to far more than their archive: past this much, an archive is read but not written
// again, which would be slow.
constexpr size_t kMaxRewrittenSize = 1 << 16;

const ScratchFolder scratch("table_fuzzer");

// The assets that the shell loads from the pack "tables" before the others.
constexpr TableFile kShellFiles[] = {
    {"Tips", TableFiles::LoadTips},
    {"slang", TableFiles::LoadSlang},
    {"TipShowCondition", TableFiles::LoadTipCondition},
};

// The tables that a machine reads from the stored archive as it is set up, by the machine's number.
struct MachineTable {
    std::string_view name;
    void (*read)(uint8_t gameId);
};

constexpr MachineTable kMachineTables[] = {
    {"Slot Symbol table.json",
     [](uint8_t gameId) {
         SlotSymbolConfig config;
         SlotTables::DeriveSpecialKeys(SlotTables::Symbols(gameId), config);
     }},
    {"Slot pay line table.json", [](uint8_t gameId) { SlotTables::PayLines(gameId); }},
    {"Slot pay line free table.json", [](uint8_t gameId) { SlotTables::FreePayLines(gameId); }},
    {"Slot pay table.json", [](uint8_t gameId) { SlotTables::Pays(gameId); }},
    {"Slot Animation Table.json",
     [](uint8_t gameId) {
         // The machine's row in the game table names its motion set: here, its own number.
         const auto games = New<OrderedMap<uint8_t, Ref<SlotGame>>>();
         games->Add(gameId, New<SlotGame>(SlotGame{.id = gameId, .animationId = gameId}));
         DB::Table().slotGames.set_dictionary(games);
         SlotTables::ReelSpeeds(gameId);
     }},
};

// The tables of the pack "tables" that a machine or a bonus game reads as it is set up, and keeps to itself.
struct PackTable {
    std::string_view name;
    void (*read)(const Json& table);
};

// A table's first members, by name: those of the machines, or of the wheels.
std::vector<std::string> FirstNames(const Json& table) {
    constexpr size_t kNames = 4;
    std::vector<std::string> names;
    for (const auto& [name, value] : table.members()) {
        if (names.size() == kNames) break;
        names.push_back(name);
    }
    return names;
}

constexpr PackTable kPackTables[] = {
    {"SlotSymbol",
     [](const Json& table) {
         for (const std::string& game : FirstNames(table)) {
             SlotSymbolConfig config;
             SlotTables::DeriveSpecialKeys(
                 SlotTables::PackedSymbols(table, static_cast<uint8_t>(ParseInt(game))), config);
         }
     }},
    {"SlotPayLineColor", [](const Json& table) { SlotTables::PayLineColors(table); }},
    {"BonusWheelValues",
     [](const Json& table) {
         BonusTables::WheelValues(table, "ZazoduveZuru");
         if (table.isObject()) {
             for (const std::string& wheel : FirstNames(table)) BonusTables::WheelValues(table, wheel);
         }
     }},
    {"BonusWheelJackpots", [](const Json& table) { BonusTables::WheelJackpots(table); }},
    {"BonusStarJackpots", [](const Json& table) { BonusTables::StarJackpots(table); }},
};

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

// The machines that the first rows name.
std::set<uint8_t> GameIdsIn(std::string_view text) {
    constexpr int kRows = 4;
    std::set<uint8_t> gameIds;
    const Json rows = Json::TryParse(text).value_or(nullptr);
    for (int number = 1; number <= kRows && number < rows.size(); ++number) {
        if (rows[number][0].isInteger()) gameIds.insert(static_cast<uint8_t>(rows[number][0].AsInt64()));
    }
    return gameIds.empty() ? std::set<uint8_t>{1} : gameIds;
}

// As a machine reads its table: a malformed one throws a Fault.
bool Read(const MachineTable& table, uint8_t gameId) {
    try {
        table.read(gameId);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

// A table read twice gives the same outcome: nothing that a first reading leaves behind changes the next.
using Reader = std::function<void(std::string_view text)>;

std::vector<std::pair<std::string, Reader>> AllReaders() {
    std::vector<std::pair<std::string, Reader>> readers;
    const auto addFile = [&](const TableFile& file) {
        readers.emplace_back(ToLower(file.name), [file](std::string_view text) {
            const bool stored = Store(file, text);
            Check(Store(file, text) == stored, "a table loads the same however often it is loaded");
        });
    };
    std::ranges::for_each(TableFiles::InArchive(), addFile);
    std::ranges::for_each(TableFiles::InPack(), addFile);
    std::ranges::for_each(kShellFiles, addFile);
    for (const MachineTable& table : kMachineTables) {
        readers.emplace_back(ToLower(table.name), [&table](std::string_view text) {
            ProcTable::SaveTable(ZipWriter().Add(std::string(table.name), text).Finish());
            for (const uint8_t gameId : GameIdsIn(text)) {
                const bool read = Read(table, gameId);
                Check(Read(table, gameId) == read,
                      "a machine's table reads the same however often it is read");
            }
        });
    }
    for (const PackTable& table : kPackTables) {
        readers.emplace_back(ToLower(table.name), [&table](std::string_view text) {
            const auto read = [&] {
                try {
                    table.read(Json::Parse(text, table.name));
                    return true;
                } catch (const Fault&) {
                    return false;
                }
            };
            const bool wasRead = read();
            Check(read() == wasRead, "a table of the pack reads the same however often it is read");
        });
    }
    return readers;
}

// The first line names the table (in any case; an unknown name picks one by its hash), the rest is its file.
void ReadTable(std::string_view input) {
    static const auto readers = AllReaders();
    const size_t end = std::min(input.find('\n'), input.size());
    const std::string name = ToLower(Trim(input.substr(0, end)));
    const auto named = std::ranges::find(readers, name, &std::pair<std::string, Reader>::first);
    const auto& reader =
        named != readers.end() ? *named : readers[std::hash<std::string>()(name) % readers.size()];
    reader.second(input.substr(std::min(end + 1, input.size())));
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
    try {
        archive = ZipArchive::FromBytes(Bytes(input.begin(), input.end()), "table archive",
                                        ProcTable::kLargestTable);
    } catch (const FileError&) {
        return;
    }
    // An archive with a damaged entry is not written again, but its other entries still load.
    std::optional<ZipArchive> again;
    try {
        again = Rewritten(*archive);
    } catch (const FileError&) {
    }
    if (again) {
        Check(again->entryNames() == archive->entryNames(), "a rewritten archive has the same entries");
        for (const std::string& entry : archive->entryNames())
            Check(again->ReadBytes(entry) == archive->ReadBytes(entry),
                  "what was written reads back the same");
    }
    // As start-up reads the stored archive: a damaged entry is none.
    ProcTable::SaveTable(input);
    for (const TableFile& file : TableFiles::InArchive()) {
        if (const std::optional<Bytes> entry = ProcTable::LoadTable(file.name)) Store(file, AsText(*entry));
    }
    for (const MachineTable& table : kMachineTables) Read(table, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppPaths::set_dataFolder(scratch / "data");
    const ByteView input(data, size);
    if (size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0) {
        ReadArchive(input);
    } else {
        ReadTable(AsText(input));
    }
    return 0;
}
