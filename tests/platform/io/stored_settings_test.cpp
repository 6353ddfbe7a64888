/*
 * Drives the StoredSettings functions against settings.db files in temporary folders. Each test
 * names its folder through AppPaths::set_dataFolder before its first settings call, since that
 * process-wide path decides which file the store works on. The tests then compare three views: the
 * values the store returns, the lines a Console::Listener collects, and what the file itself holds
 * afterwards.
 */
#include "platform/io/stored_settings.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/console.h"
#include "platform/io/app_paths.h"
#include "platform/io/database.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace {

using namespace StoredSettings;

TEST(StoredSettingsTest, SurviveAKilledProcess) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder / "new");
    // The child does all the writing and this test's parent makes no settings call before the
    // fork, so what the parent reads below can have come only through the file.
    const pid_t child = fork();
    if (child == 0) {
        SetInt("wiped", 1);
        DeleteAll();
        SetInt("name", 1);
        // Replaces the integer under the same key: the type goes with the value, so GetInt("name",
        // 5) below gives its default 5 and not 7.
        SetString("name", "007");
        SetInt("level", -3);
        SetFloat("volume", 1);
        SetInt("deleted", 1);
        DeleteKey("deleted");
        // SIGKILL cannot be caught, so no destructor or exit handler runs: each change must have
        // reached the file by the time its call returned.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(GetString("name"), "007");
    EXPECT_EQ(GetInt("name", 5), 5);
    EXPECT_EQ(GetInt("level"), -3);
    EXPECT_EQ(GetFloat("volume"), 1);
    EXPECT_FALSE(HasKey("wiped"));
    EXPECT_FALSE(HasKey("deleted"));
}

TEST(StoredSettingsTest, GoOnInMemoryWhenTheFileCannotBeUsed) {
    const TempFolder folder;
    const std::string garbage(5000, 'x');
    Files::Write(folder / "not a folder", "");
    Files::Write(folder / "damaged/settings.db", garbage);
    // The first name is a plain file, so nothing can be created beneath it; the second is a folder
    // whose settings.db is no database.
    for (const char* name : {"not a folder", "damaged"}) {
        AppPaths::set_dataFolder(folder / name);
        std::vector<std::string> lines;
        const Console::Listener listener(
            [&](Console::Level, std::string_view line) { lines.emplace_back(line); });
        SetInt("level", 3);
        // ElementsAre with one matcher asks for exactly one line, which must give the full path of
        // the file.
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(folder / name / "settings.db")));
        EXPECT_EQ(GetInt("level"), 3);
    }
    EXPECT_EQ(Files::ReadText(folder / "damaged/settings.db"), garbage);
}

// Written as earlier versions of the game made the file, in its own words: it is ours, and read and written
// as before.
TEST(StoredSettingsTest, TakeAFileThatAnEarlierVersionWrote) {
    const TempFolder folder;
    const auto file = folder / "earlier/settings.db";
    // This connection stays open while the store uses the same file, and reads the store's own
    // write back at the end.
    Database earlier = Database::Open(file);
    earlier.Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
    earlier.Execute("INSERT INTO settings VALUES ('level', 4), ('name', '007')");

    AppPaths::set_dataFolder(folder / "earlier");
    std::vector<std::string> lines;
    const Console::Listener listener(
        [&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(GetInt("level"), 4);
    EXPECT_EQ(GetString("name"), "007");
    SetInt("level", 5);
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(earlier.Query("SELECT value FROM settings WHERE key = 'level'").at(0).at(0).AsInt64(), 5);
}

// Each file is another program's or damaged: the store says so once, serves from memory and leaves the file
// as it was.
TEST(StoredSettingsTest, RefuseAFileThatHoldsMoreThanTheSettings) {
    const std::string table = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);";
    // In turn: a table without the primary key and so with a NULL key, a trigger that empties the
    // table after an insert, a view of 50 million rows in place of the table, a second table, and
    // an extra index.
    const std::string schemas[] = {
        "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('level', 4), (NULL, 1)",
        table + "INSERT INTO settings VALUES ('level', 4);" +
            "CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END",
        "CREATE VIEW settings AS SELECT 'level' || i AS key, i AS value FROM (WITH RECURSIVE n(i) AS "
        "(SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 50000000) SELECT i FROM n)",
        table + "CREATE TABLE other (x)",
        table + "CREATE INDEX byValue ON settings (value)",
    };
    for (const std::string& schema : schemas) {
        SCOPED_TRACE(schema);
        const TempFolder folder;
        const auto file = folder / "other/settings.db";
        Database::Open(file).ExecuteScript(schema);
        const Bytes before = Files::ReadBytes(file);

        AppPaths::set_dataFolder(folder / "other");
        std::vector<std::string> lines;
        const Console::Listener listener(
            [&](Console::Level, std::string_view line) { lines.emplace_back(line); });
        // The default 7 instead of the stored 4 shows that no value was taken from the file.
        EXPECT_EQ(GetInt("level", 7), 7);
        SetInt("level", 3);
        EXPECT_EQ(GetInt("level"), 3);
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("more or other than the settings table")));
        EXPECT_EQ(Files::ReadBytes(file), before);
    }
}

}  // namespace
