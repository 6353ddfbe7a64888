/*
 * Saves small zip archives through ProcTable and loads single tables back from them, in a
 * temporary data folder. SaveTable replaces what was stored before, and LoadTable returns the
 * bytes of one entry or an empty optional. A failed load does not throw but writes to the log, so
 * the tests count log lines to tell one cause from another.
 */
#include "model/tables/proc_table.h"

#include <gmock/gmock.h>

#include "model/game_config.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/zip_archive.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

namespace {

class TableCache : public testing::Test {
protected:
    TableCache() {
        AppPaths::set_dataFolder(folder.path());
        GameConfig::instance().useReporter = true;  // which lets errors reach the log
    }

    // Builds a complete archive in memory with a single entry, so that a test can also cut it
    // short before saving.
    static Bytes Archive(const std::string& entry, const std::string& text) {
        ZipWriter writer;
        writer.Add(entry, text);
        return writer.Finish();
    }

    TempFolder folder;
};

TEST_F(TableCache, WithoutAnArchiveNothingIsFoundAndThePathIsLogged) {
    const LogCapture log;
    EXPECT_FALSE(ProcTable::LoadTable("LevelTable.json"));
    EXPECT_EQ(log.Count("zip file," + (folder / "Table/table.dat").string() + "not found"), 1);
}

TEST_F(TableCache, ASavedArchiveReplacesEveryOlderFileAndIsReadInAnyCase) {
    // Saving clears the files that lie directly in the Table folder but leaves its subfolders
    // alone.
    Files::Write(folder / "Table/old.dat", AsBytes("old"));
    Files::Write(folder / "Table/Keep/inner.dat", AsBytes("kept"));
    ProcTable::SaveTable(Archive("LevelTable.json", "[[]]"));
    EXPECT_FALSE(Files::Exists(folder / "Table/old.dat"));
    EXPECT_TRUE(Files::Exists(folder / "Table/Keep/inner.dat"));

    // The entry was stored as LevelTable.json, so names are compared without regard to case.
    const std::optional<Bytes> levels = ProcTable::LoadTable("leveltable.JSON");
    ASSERT_TRUE(levels);
    EXPECT_EQ(AsText(*levels), "[[]]");

    const LogCapture log;
    EXPECT_FALSE(ProcTable::LoadTable("QuestTable.json"));
    EXPECT_EQ(log.Count(",QuestTable.json not exists"), 1);
    // A save does not add to the archive that is there: once QuestTable is saved, LevelTable is
    // gone.
    ProcTable::SaveTable(Archive("QuestTable.json", "[[]]"));
    EXPECT_TRUE(ProcTable::LoadTable("QuestTable.json"));
    EXPECT_FALSE(ProcTable::LoadTable("LevelTable.json"));
}

TEST_F(TableCache, ADamagedArchiveIsLoggedAndGivesNothing) {
    const Bytes whole = Archive("LevelTable.json", std::string(4000, 'x'));
    // Nothing, half, and all but the last byte. A zip file keeps its directory at the end, so even
    // one lost byte there makes the archive unreadable.
    for (const size_t kept : {size_t{0}, whole.size() / 2, whole.size() - 1}) {
        ProcTable::SaveTable(ByteView(whole.data(), kept));
        // Started after the save, so that only lines written by the load are counted.
        const LogCapture log;
        EXPECT_FALSE(ProcTable::LoadTable("LevelTable.json")) << kept;
        EXPECT_EQ(log.Count("LoadFile,"), 1) << kept;
    }
}

TEST_F(TableCache, AnEntryLargerThanAnyTableIsNotUnpacked) {
    // Some kilobytes that would unpack to megabytes.
    ProcTable::SaveTable(ZipWriter()
                             .Add("LevelTable.json", std::string(ProcTable::kLargestTable + 1, ' '))
                             .Add("QuestTable.json", std::string(ProcTable::kLargestTable, ' '))
                             .Finish());
    const LogCapture log;
    // One byte above the limit is refused on the size that the archive states, before any
    // unpacking. The entry of exactly the limit still loads, so refusing one entry does not spoil
    // the others.
    EXPECT_FALSE(ProcTable::LoadTable("LevelTable.json"));
    EXPECT_EQ(log.Count("its stated size is too large"), 1);
    EXPECT_TRUE(ProcTable::LoadTable("QuestTable.json"));
}

}  // namespace
