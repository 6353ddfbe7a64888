/*
 * Runs the patch system against packs offered by a host, starting from an app that carries its own
 * built-in copy. A launch reads the host's manifest and fills the auto-patch list by comparing
 * hashes with the built-in pack and with those stored by earlier runs; patching then downloads
 * what is listed. A test that wants to steer the list therefore changes the host's files or the
 * stored hashes before the launch, while files removed after it show where a later load gets its
 * bytes.
 */
#include "flow/content/patch_system.h"

#include <gmock/gmock.h>

#include "flow/content/built_in_content_pack_manager.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "model/game_config.h"
#include "platform/assets/text_asset.h"
#include "platform/device/system_info.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/stored_settings.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"
#include "support/scripted_network.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Only base is built into the app. Group 7 names machine and shared, with spaces around machine
// that must not spoil the match, while lobby needs shared and machine needs reels. Dependencies
// thus cross the group's edge both ways, which the expected lists rest on.
PackedContent::Sources Sources() {
    return {{"app/GameConfig.json", "{}"},
            {"app/PatchSystemSettings.json", R"({"ignoreContents": ["7"], "contents": [
                {"tag": "7", "contentPacks": [" machine ", "shared"]}]})"},
            {"packs/base/pack.xml", R"(<pack builtIn="true"/>)"},
            {"packs/base/Word.txt", "old"},
            {"packs/lobby/pack.xml", R"(<pack needs="shared"/>)"},
            {"packs/lobby/Word.txt", "lobby"},
            {"packs/machine/pack.xml", R"(<pack needs="reels"/>)"},
            {"packs/machine/Word.txt", "machine"},
            {"packs/reels/pack.xml", "<pack/>"},
            {"packs/reels/Word.txt", "reels"},
            {"packs/shared/pack.xml", "<pack/>"},
            {"packs/shared/Word.txt", "shared"}};
}

// The app was built from the same sources as the host's packs, until a test changes those.
class Patching : public testing::Test {
protected:
    Patching() {
        AppPaths::set_dataFolder(data.path());
        AppPaths::set_contentFolder(app.outputFolder());
        // Reading the settings opens the app's pack, so the content folder has to be set before
        // this line.
        GameConfig::instance().useReporter = true;
    }

    static void Run(Routine routine) {
        const RoutineHandle running = Job::Make(std::move(routine))->routine();
        ASSERT_TRUE(RunUntil([&] { return !running.isRunning(); }));
    }
    void Launch() { Run(PatchSystem::Initialize(host.packsLocation())); }

    static std::string WordOf(const std::string& pack) {
        return ContentPackManager::LoadAsset<TextAsset>(pack, "Word")->text;
    }
    std::string HostedHash(const std::string& pack) const {
        return Hash128::Of(Files::ReadText(host.HostedPack(pack))).ToString();
    }

    TempFolder data;
    PackedContent app{Sources()};
    PackedContent host{Sources()};
};

// base is not listed because the app's copy has the host's hash. machine waits with its group, and
// so does reels, which nothing else needs; shared is in the same group but is listed, as lobby
// needs it.
TEST_F(Patching, AnIgnoredGroupWaitsExceptForWhatOthersNeed) {
    Launch();
    EXPECT_THAT(PatchSystem::GetAutoPatchList(), UnorderedElementsAre("lobby", "shared"));

    std::filesystem::remove(host.HostedPack("base"));
    Run(ContentPackManager::LoadContentPackAsync("base"));
    EXPECT_EQ(WordOf("base"), "old");
}

TEST_F(Patching, OnlyPacksThatChangedSinceTheLastRunArePatchedAndOnlyOnce) {
    // Makes it look as if an earlier run had patched these three. The hashes must be taken before
    // the update below, or machine would count as current.
    for (const std::string pack : {"lobby", "shared", "machine"}) {
        StoredSettings::SetString("PATCHED_CONTENT_PACK_" + pack, HostedHash(pack));
    }
    host.Update({{"packs/base/Word.txt", "new"}, {"packs/machine/Word.txt", "new machine"}});
    Launch();
    // base differs from the built-in copy and machine from its stored hash, so machine is listed
    // even though its group is ignored. reels has no stored hash and machine needs it. lobby and
    // shared still match.
    EXPECT_THAT(PatchSystem::GetAutoPatchList(), ElementsAre("base", "machine", "reels"));

    std::vector<int> counts;
    const Action<int> count{NoOwner, [&](int done) { counts.push_back(done); }};
    Run(PatchSystem::PatchAllWithIgnoreContentPacksAsync2(count));
    Run(PatchSystem::PatchAllWithIgnoreContentPacksAsync2(count));
    // The first run reports 0 at the start and then 1, 2 and 3 as the packs are done; the second
    // finds nothing left and reports a single 0.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 0));
    Run(ContentPackManager::LoadContentPackAsync("base"));
    EXPECT_EQ(WordOf("base"), "new");
    EXPECT_EQ(PatchSystem::GetPatched("base"), HostedHash("base"));
}

TEST_F(Patching, APackThatDoesNotMatchItsHashIsTriedThreeTimesAndNeverUsed) {
    // The bytes are a well-formed pack, so nothing but the hash in the manifest can tell that they
    // are not lobby.
    Files::Write(host.HostedPack("lobby"), Files::ReadText(host.HostedPack("reels")));
    Launch();
    const LogCapture log;
    Run(PatchSystem::PatchAllWithIgnoreContentPacksAsync2(nullptr));
    EXPECT_EQ(log.Count("PatchAsync(lobby) failed!"), 3);
    // The failed pack stays listed, and its failure does not hold back shared, which was patched
    // in the same run.
    EXPECT_THAT(PatchSystem::GetAutoPatchList(), ElementsAre("lobby"));
    EXPECT_FALSE(PatchSystem::IsPatched({"lobby"}));
    EXPECT_FALSE(ContentPackManager::TryLoadAsset<TextAsset>("lobby", "Word"));
    EXPECT_TRUE(PatchSystem::IsPatched({"shared"}));
}

TEST_F(Patching, AGroupReportsRisingProgressAndOutlivesWhoeverStartedIt) {
    Launch();
    const PatchSystem::Names packs = {"machine", "reels"};
    const RoutineHandle starter = Job::Make(PatchSystem::PatchAsyncWithTag("7", nullptr, packs))->routine();
    RunFrames(5);
    starter.Stop();
    EXPECT_FALSE(PatchSystem::IsPatched({"machine"}));

    std::vector<float> seen;
    // A second call for a tag in progress joins it: its routine ends at once, yet its callback
    // goes on hearing the progress. The wait below is therefore on the tag and not on the joiner.
    const auto joiner = Job::Make(PatchSystem::PatchAsyncWithTag(
        "7", {NoOwner, [&](const std::string&, float progress) { seen.push_back(progress); }}, packs));
    EXPECT_FALSE(joiner->routine().isRunning());
    ASSERT_TRUE(RunUntil([] { return !PatchSystem::IsInProgressByTag("7"); }));
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_LT(seen.front(), 0.5f);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(PatchSystem::IsPatched(packs));
}

TEST_F(Patching, APatchedPackIsLeftInTheCacheAndNotKeptLoaded) {
    Launch();
    Run(PatchSystem::PatchAsyncWithTag("7", nullptr, {"machine", "reels"}));
    std::string error;
    EXPECT_FALSE(ContentPackManager::GetLoadedContentPack("machine", error));
    EXPECT_FALSE(ContentPackManager::GetLoadedContentPack("reels", error));

    // Takes away the host's copy, so that the load below must find machine in the cache.
    std::filesystem::remove(host.HostedPack("machine"));
    Run(ContentPackManager::LoadContentPackAsync("machine"));
    EXPECT_EQ(WordOf("machine"), "machine");
}

TEST_F(Patching, AManifestThatWasMissingAtLaunchIsMadeUpFor) {
    // The host's manifest is the file named Linux. It is kept in memory so that the same bytes can
    // be put back after a launch without it.
    const std::string manifest = Files::ReadText(host.HostedPack("Linux"));
    std::filesystem::remove(host.HostedPack("Linux"));
    Launch();
    EXPECT_TRUE(PatchSystem::isInitialized());
    EXPECT_EQ(PatchSystem::NumIgnoreUpdate(), 0);

    Files::Write(host.HostedPack("Linux"), manifest);
    Run(PatchSystem::RetryManifest());
    EXPECT_EQ(PatchSystem::NumIgnoreUpdate(), 2);
}

TEST_F(Patching, WithoutTheAppsIndexTheBuiltInFolderIsSearched) {
    const PackedContent bare({{"app/GameConfig.json", "{}"}});
    // Puts in an app.pack built without packs, and so without their index, while the built-in pack
    // files stay. Of the two names given below, just base is found among them.
    std::filesystem::copy_file(bare.outputFolder() / "app.pack", app.outputFolder() / "app.pack",
                               std::filesystem::copy_options::overwrite_existing);
    Run(BuiltInContentPackManager::Initialize({"lobby", "base"}));
    EXPECT_EQ(BuiltInContentPackManager::GetAllContentPacksCount(), 1);
    EXPECT_EQ(BuiltInContentPackManager::GetContentPackHash("base"), HostedHash("base"));
}

// A built-in pack may be longer than a web reply may. Without the app's index, it is found all the same.
// Built apart from the fixture, whose settings would read the app's pack, with its index, first.
TEST(BuiltInPacks, OneLongerThanAWebReplyIsFound) {
    const TempFolder data;
    AppPaths::set_dataFolder(data.path());
    const PackedContent app{Sources()};
    const PackedContent bare({{"app/GameConfig.json", "{}"}});
    std::filesystem::copy_file(bare.outputFolder() / "app.pack", app.outputFolder() / "app.pack",
                               std::filesystem::copy_options::overwrite_existing);
    AppPaths::set_contentFolder(app.outputFolder());
    const std::string location = BuiltInContentPackManager::GetContentPackPath("base");
    const std::filesystem::path pack = location.substr(location.find("://") + 3);
    // Taken before the file grows. resize_file pads with zero bytes, to one past the limit for a
    // reply, and the pack must still be found under the hash it had.
    const std::string hash = Hash128::Of(Files::ReadText(app.HostedPack("base"))).ToString();
    std::filesystem::resize_file(pack, HttpMessage::kMaxReplyBytes + 1);

    const RoutineHandle running = Job::Make(BuiltInContentPackManager::Initialize({"base"}))->routine();
    ASSERT_TRUE(RunUntil([&] { return !running.isRunning(); }));
    EXPECT_EQ(BuiltInContentPackManager::GetAllContentPacksCount(), 1);
    EXPECT_EQ(BuiltInContentPackManager::GetContentPackHash("base"), hash);
}

class PatchSizes : public Patching {
protected:
    PatchSizes() {
        SystemInfo::Current().platform = DevicePlatform::IPhone;
        GameConfig::instance().liveServerIP = true;
    }
};

TEST_F(PatchSizes, ComeFromTheHostsList) {
    Launch();
    EXPECT_EQ(PatchSystem::GetPatchFileSize(PatchSystem::Names{"lobby", "shared", "unknown"}),
              std::filesystem::file_size(host.HostedPack("lobby")) +
                  std::filesystem::file_size(host.HostedPack("shared")));
}

TEST_F(PatchSizes, AreGivenUpAfterThreeAttempts) {
    struct DeadNetwork : ScriptedNetwork {
        void StartHttp(Handle<HttpRequest> request) override {
            // Other requests fail here too, so only those for the size list are counted; the
            // comparison adds 1 or 0.
            sizeRequests += request->message().url.ends_with("/file_size.json");
            request->Fail("No route to host");
        }
        int sizeRequests = 0;
    };
    const auto network = std::make_shared<DeadNetwork>();
    Network::Replace(network);
    Run(PatchSystem::Initialize("http://host/packs/"));
    EXPECT_EQ(network->sizeRequests, 3);
    // Running out of attempts does not hold up the launch, and a size that could not be fetched
    // reads as 0.
    EXPECT_TRUE(PatchSystem::isInitialized());
    EXPECT_EQ(PatchSystem::GetPatchFileSize("lobby"), 0);
}

}  // namespace
