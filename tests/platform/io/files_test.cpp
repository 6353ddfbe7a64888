/*
 * Exercises file helpers in temporary folders: writing, appending, reading, deleting, and joining
 * names to a folder. It also checks how the data and cache folders follow from the environment or
 * an explicit setting.
 */
#include "platform/io/files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/io/app_paths.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, WritesReadsAndDeletes) {
    const TempFolder folder;
    const auto file = folder / "a/b/log.txt";
    const std::string longText(200'000, 'x');
    Files::Write(file, "old");
    Files::Write(file, longText);
    Files::Append(file, "end");
    EXPECT_EQ(Files::ReadText(file), longText + "end");
    EXPECT_THAT([&] { Files::ReadBytes(folder / "a"); }, ThrowsMessage<FileError>(HasSubstr("/a: ")));
    Files::Delete(folder / "a");
    // Deleting what is already gone is no error.
    Files::Delete(folder / "a");
    EXPECT_THAT([&] { Files::ReadText(file); }, ThrowsMessage<FileError>(HasSubstr("log.txt: ")));
}

TEST(FilesTest, AWriteThatFailsHalfWayKeepsTheOldContent) {
    const TempFolder folder;
    const auto file = folder / "table.dat";
    Files::Write(file, "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {1000, usual.rlim_max};
    // Passing the size limit raises this signal, which by default ends the process; ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THAT([&] { Files::Write(file, Bytes(2000)); }, ThrowsMessage<FileError>(HasSubstr("table.dat: ")));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::ReadText(file), "old");
    // The failed write must leave no partial file behind either.
    EXPECT_THAT(Files::List(folder.path()), ElementsAre(file));
}

TEST(FilesTest, SafeJoinKeepsNamesInsideTheFolder) {
    EXPECT_EQ(Files::SafeJoin("/data", "packs/a..b"), "/data/packs/a..b");
    // The last name is given its length, as otherwise it would end at the zero byte.
    const std::string_view names[] = {"",          ".",           "..",    "../x",
                                      "a/../../x", "/etc/passwd", "..\\x", {"..\0x", 4}};
    for (const std::string_view name : names) EXPECT_THROW(Files::SafeJoin("/data", name), FileError) << name;
}

TEST(AppPathsTest, TheCacheFollowsTheDataFolder) {
    setenv("HOME", "/home/ann", 1);
    // An empty variable counts as unset, so the folder is derived from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    // An empty path drops the folder set earlier and returns to the environment.
    AppPaths::set_dataFolder({});
    EXPECT_EQ(AppPaths::dataFolder(), "/home/ann/.local/share/ViduvEdizu");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(AppPaths::cacheFolder(), "/data/ViduvEdizu/Cache");
    AppPaths::set_dataFolder("/other");
    EXPECT_EQ(AppPaths::cacheFolder(), "/other/Cache");
}

}  // namespace
