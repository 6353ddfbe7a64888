/*
 * Starts the table loader against a scripted network, with the real table archive as the good
 * download. A start patches the tables pack if it is listed, fetches a version file that names an
 * archive, fetches that archive if its name is not the stored one, and then loads the tables. A
 * download that fails its checks does not replace an archive stored before, so the old tables
 * serve on. When no tables can be loaded, no name stays stored, and the next start fetches the
 * archive again.
 */
#include "flow/start/table_loader.h"

#include <gmock/gmock.h>

#include "flow/content/patch_system.h"
#include "framework/jobs/job.h"
#include "model/db/table.h"
#include "model/tables/proc_table.h"
#include "platform/core/answer.h"
#include "platform/io/app_paths.h"
#include "platform/io/stored_settings.h"
#include "platform/io/zip_archive.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/scripted_network.h"
#include "support/shell.h"
#include "support/tables.h"

namespace {

using testing::EndsWith;

// The real archive with one entry replaced, or without it.
std::string ArchiveWith(const std::string& changed, std::optional<std::string> content) {
    const auto real = ZipArchive::Open(RealTableArchive());
    ZipWriter writer;
    for (const std::string& entry : real.entryNames()) {
        if (entry != changed) writer.Add(entry, real.ReadText(entry));
    }
    // The changed entry goes in last, after the untouched ones; without content it is simply left
    // out.
    if (content) writer.Add(changed, *content);
    return std::string(AsText(writer.Finish()));
}

class TableLoading : public testing::Test {
protected:
    // The members are made before this body runs, so the scripted network and the shell are in
    // place when the patch system starts.
    TableLoading() {
        Job::Make(PatchSystem::Initialize("file://" + (AppPaths::contentFolder() / "host/packs/").string()));
        EXPECT_TRUE(RunUntil(PatchSystem::isInitialized));
        GameConfig::instance().selectLanguage = SELECT_LANGUAGE::ENGLISH;
        GameConfig::instance().useReporter = true;
    }

    // Whether the tables loaded, with the host giving these replies.
    bool Start(std::deque<std::optional<std::string>> replies) {
        network.webRequests.clear();
        // Replies are used up in order: the version file, then the archive it names. An empty
        // optional or a list that has run out makes the request fail.
        network.webReplies = std::move(replies);
        const Ref<Job> patching = Job::Make(TableLoader::Patching());
        EXPECT_TRUE(RunUntil([&] { return !patching->isRunning(); }));

        const Answer<bool> loaded;
        Job::Make(TableLoader::LoadTables(loaded.Receiver()));
        EXPECT_TRUE(RunUntil([&] { return loaded.hasArrived(); }));
        return loaded.value();
    }

    static std::string StoredName() { return StoredSettings::GetString("GameTable"); }

    ScriptedNetwork& network = ScriptedNetwork::Install();
    const Handle<MainScene> shell = MakeBareShell();
    const std::string archive = Files::ReadText(RealTableArchive());
};

TEST_F(TableLoading, AnArchiveIsDownloadedOnce) {
    GameConfig::instance().clientVersion = "v1.2.3";
    ASSERT_TRUE(Start({R"(["a.zip"])", archive}));
    // The leading v of the client version is left out of the address.
    EXPECT_THAT(network.webRequests.at(0).url, EndsWith("/tables/1.2.3.json"));
    EXPECT_THAT(network.webRequests.at(1).url, EndsWith("/tables/table/a.zip"));
    EXPECT_TRUE(DB::Table().levelTable.Find(800));
    EXPECT_TRUE(DB::Table().starFriendBuyTable.Find(1));
    EXPECT_TRUE(ProcTable::LoadTable("leveltable.JSON"));

    // The name is the stored one, so the version file is the single request and no archive reply
    // is needed.
    ASSERT_TRUE(Start({R"(["a.zip"])"}));
    EXPECT_EQ(network.webRequests.size(), 1u);
}

TEST_F(TableLoading, AnOutdatedPackIsPatchedFirst) {
    PatchSystem::SetPatched("tables", "old");
    PatchSystem::GetAutoPatchList() = {"other", "tables"};
    ASSERT_TRUE(Start({R"(["a.zip"])", archive}));
    EXPECT_NE(PatchSystem::GetPatched("tables"), "old");
    EXPECT_THAT(PatchSystem::GetAutoPatchList(), testing::ElementsAre("other"));
}

TEST_F(TableLoading, TheStoredArchiveServesWhileTheHostFails) {
    ASSERT_TRUE(Start({R"(["a.zip"])", archive}));
    // In turn: a failed request, a reply that is not JSON, an empty list, a list where a name
    // should be, and an archive for which no reply is left.
    const std::optional<std::string> versionFiles[] = {std::nullopt, "<html>", "[]", "[[]]",
                                                       R"(["unreachable.zip"])"};
    for (const auto& versionFile : versionFiles) {
        EXPECT_TRUE(Start({versionFile}));
        EXPECT_EQ(StoredName(), "a.zip");
    }
}

TEST_F(TableLoading, ADamagedDownloadLeavesTheStoredArchiveAndItsName) {
    ASSERT_TRUE(Start({R"(["a.zip"])", archive}));
    // A zip keeps its directory at the end, so half a file does not open. The last case would
    // parse as an empty list, but its size is two bytes above kLargestTable.
    const std::pair<std::string, std::string> cases[] = {
        {archive.substr(0, archive.size() / 2), "Not a zip archive"},
        {"<html><body>Not Found</body></html>", "Not a zip archive"},
        {"", "the archive is empty"},
        {ArchiveWith("QuestTable.json", std::nullopt), "QuestTable.json is missing"},
        {ArchiveWith("QuestTable.json", "[[], "), "QuestTable.json"},
        {ArchiveWith("LevelTable.json", std::string(ProcTable::kLargestTable, ' ') + "[]"),
         "its stated size is too large"}};
    for (const auto& [bad, error] : cases) {
        const LogCapture log;
        EXPECT_TRUE(Start({R"(["b.zip"])", bad})) << error;
        EXPECT_EQ(log.Count("The table archive b.zip was not stored"), 1) << error;
        EXPECT_EQ(log.Count(error), 1) << error;
        EXPECT_EQ(StoredName(), "a.zip") << error;
        EXPECT_EQ(Files::ReadText(AppPaths::dataFolder() / "Table/table.dat"), archive) << error;
        EXPECT_EQ(MessageBoxText(), "") << error;
    }
    // The failures did not store the name b.zip, so it still counts as new and the archive is
    // fetched.
    EXPECT_TRUE(Start({R"(["b.zip"])", archive}));
    EXPECT_EQ(StoredName(), "b.zip");
}

TEST_F(TableLoading, ABadArchiveIsLoggedAndFetchedAgain) {
    // Nothing is stored yet, so there are no older tables to fall back on. The second archive
    // holds well-formed JSON and fails only when its rows are read.
    const std::pair<std::string, std::string> cases[] = {
        {"<html>", "not found"},
        {ArchiveWith("LevelTable.json", R"([[], [1, "lots"]])"), "LevelTable.json did not load: row 1"}};
    for (const auto& [bad, error] : cases) {
        const LogCapture log;
        EXPECT_FALSE(Start({R"(["a.zip"])", bad})) << error;
        EXPECT_EQ(log.Count(error), 1) << error;
        EXPECT_EQ(StoredName(), "") << error;
        EXPECT_NE(MessageBoxText(), "") << error;
        // Cleared so that the next case has to bring up a message of its own.
        shell->HideMessageBox();
    }
    EXPECT_TRUE(Start({R"(["a.zip"])", archive}));
}

TEST_F(TableLoading, WithoutAVersionCheckMachinesThatAreNotLiveCountAsBuiltIn) {
    GameConfig::instance().versionCheck = false;
    // The two rows differ only in their first number, so that number alone decides that 50 counts
    // as built in and 49 does not.
    ASSERT_TRUE(Start({R"(["a.zip"])", ArchiveWith("Slot Button Info Table.json", R"([[],
        [49, 0, "", "", "", "", 1, 0, 0], [50, 0, "", "", "", "", 1, 0, 0]])")}));
    const TableSection& tables = DB::Table();
    EXPECT_THAT(tables.updateButtonInfos.items(), testing::ElementsAre(tables.slotButtonInfos[1]));
    EXPECT_FALSE(tables.slotButtonInfos[0]->builtIn);
    EXPECT_TRUE(tables.slotButtonInfos[1]->builtIn);
}

}  // namespace
