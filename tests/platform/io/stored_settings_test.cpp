#include "platform/io/stored_settings.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/console.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace {

using namespace StoredSettings;

TEST(StoredSettingsTest, SurviveAKilledProcess) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder / "new");
    const pid_t child = fork();
    if (child == 0) {
        SetInt("wiped", 1);
        DeleteAll();
        SetInt("name", 1);
        SetString("name", "007");
        SetInt("level", -3);
        SetFloat("volume", 1);
        SetInt("deleted", 1);
        DeleteKey("deleted");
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
    for (const char* name : {"not a folder", "damaged"}) {
        AppPaths::set_dataFolder(folder / name);
        std::vector<std::string> lines;
        const Console::Listener listener(
            [&](Console::Level, std::string_view line) { lines.emplace_back(line); });
        SetInt("level", 3);
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(folder / name / "settings.db")));
        EXPECT_EQ(GetInt("level"), 3);
    }
    EXPECT_EQ(Files::ReadText(folder / "damaged/settings.db"), garbage);
}

TEST(StoredSettingsTest, RefuseAFileWithASettingWithoutAName) {
    const TempFolder folder;
    {
        Database other = Database::Open(folder / "other/settings.db");
        other.Execute("CREATE TABLE settings (key, value)");
        other.Execute("INSERT INTO settings VALUES ('level', 4), (NULL, 1)");
    }
    AppPaths::set_dataFolder(folder / "other");
    std::vector<std::string> lines;
    const Console::Listener listener(
        [&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(GetInt("level", 7), 7);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("a setting has no name")));
    SetInt("level", 3);
    EXPECT_EQ(GetInt("level"), 3);
}

}  // namespace
