#include <cstdio>

#include "platform/io/app_paths.h"
#include "platform/io/database.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/io/zip_archive.h"

namespace {

namespace fs = std::filesystem;

// A settings file as the game writes it.
void WriteSettings(const fs::path& folder) {
    using namespace StoredSettings;
    AppPaths::set_dataFolder(folder);
    DeleteAll();
    SetString("GameTable", "278f8bfbef46907520e0270d4d46b730.zip");
    SetInt("SLOT_SPEED_LEVEL", 2);
    SetFloat("BGM_VOLUME", 0.75f);
    SetInt("FavoriteSlot_1047", 12);
    SetString("notice_today", "");
    // The changes wait in the write-ahead log, which a seed of one file would lose.
    Database::Open(folder / "settings.db").Query("PRAGMA wal_checkpoint(TRUNCATE)");
}

// One that another program wrote, with a setting that has no name. Start-up once failed on it.
void WriteNamelessSetting(const fs::path& file) {
    Database database = Database::Open(file);
    database.Execute("CREATE TABLE settings (key, value)");
    database.Execute("INSERT INTO settings VALUES ('SLOT_SPEED_LEVEL', 2), (NULL, 1)");
    database.Query("PRAGMA wal_checkpoint(TRUNCATE)");
}

// One with a trigger beside the table, which would undo every write, were it taken.
void WriteTrigger(const fs::path& file) {
    Database database = Database::Open(file);
    database.ExecuteScript(
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO settings VALUES ('SLOT_SPEED_LEVEL', 2);"
        "CREATE TRIGGER undo AFTER INSERT ON settings BEGIN DELETE FROM settings WHERE key = new.key; END");
    database.Query("PRAGMA wal_checkpoint(TRUNCATE)");
}

// A small table archive of the seeds that name an entry of one: a line with the entry's name, then its text.
void WriteTableArchive(const fs::path& seeds, const fs::path& archive) {
    ZipWriter writer;
    for (const fs::path& seed : Files::List(seeds)) {
        const std::string text = Files::ReadText(seed);
        const size_t end = text.find('\n');
        if (end != std::string::npos && text.substr(0, end).ends_with(".json"))
            writer.Add(text.substr(0, end), std::string_view(text).substr(end + 1));
    }
    Files::Write(archive, writer.Finish());
}

}  // namespace

// The seeds that the fuzzers cannot keep in the repository, made from those that they do:
// `fuzz_seeds TABLE_SEEDS OUTPUT`.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds TABLE_SEEDS OUTPUT\n");
        return 2;
    }
    const fs::path output = argv[2];
    WriteSettings(output / "settings");
    fs::remove_all(output / "nameless");
    WriteNamelessSetting(output / "nameless/settings.db");
    fs::remove_all(output / "trigger");
    WriteTrigger(output / "trigger/settings.db");
    WriteTableArchive(argv[1], output / "tables.zip");
    return 0;
}
