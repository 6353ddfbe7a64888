#include "flow/content/resource_manager.h"

#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "platform/assets/text_asset.h"
#include "platform/render/sprite.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class ResourceManagerTest : public testing::Test {
protected:
    ResourceManagerTest() {
        content.Install();
        Change("Room");
    }
    // What the scenes of a test hold is given back, as a change to another scene would.
    ~ResourceManagerTest() override {
        Change("Elsewhere");
        Change("Lobby");
    }

    // As the scene manager changes scenes: the next scene begins, and once it has loaded the one before
    // gives back what it held.
    static void Change(std::string scene, bool keepsPacksWhileAway = false) {
        ResourceManager::BeginScene(std::move(scene), keepsPacksWhileAway);
        ResourceManager::ReleaseLeftScene();
    }

    static void Load(const std::string& pack) {
        const RoutineHandle running = Job::Make(ResourceManager::LoadContentPackAsync(pack))->routine();
        ASSERT_TRUE(RunUntil([&] { return !running.isRunning(); }));
    }

    PackedContent content{{{"app/GameConfig.json", "{}"},
                           {"packs/base/pack.xml", "<pack/>"},
                           {"packs/base/Word.txt", "base"},
                           {"packs/room/pack.xml", R"(<pack needs="base"/>)"},
                           {"packs/room/Word.txt", "room"}}};
};

// Each way of waiting for a pack hears of its end, though the scene that asked for the pack is left, and
// the pack given back, before it arrives.
TEST_F(ResourceManagerTest, AWaitForAPackGivenBackBeforeItArrivesEnds) {
    std::string error = "none yet";
    std::optional<bool> isLoaded;
    std::optional<size_t> sprites;
    const std::array waits = {
        Job::Make(ResourceManager::LoadContentPackAsync(
                      "room", {NoOwner, [&](const Ref<LoadedContentPack>& pack,
                                            const std::string& text) { error = pack ? "loaded" : text; }}))
            ->routine(),
        Job::Make(
            ContentPackManager::LoadContentPackAsync("room", {NoOwner, [&](bool is) { isLoaded = is; }}))
            ->routine(),
        Job::Make(ResourceManager::LoadAllAssetsAsync<Sprite>(
                      "room", "Symbols",
                      {NoOwner, [&](const std::vector<Ref<Sprite>>& all) { sprites = all.size(); }}))
            ->routine()};
    Change("Lobby");

    ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(waits, &RoutineHandle::isRunning); }, 2));
    EXPECT_EQ(error, "room: was unloaded");
    EXPECT_EQ(isLoaded, false);
    EXPECT_EQ(sprites, 0u);
    EXPECT_THAT(ContentPackLoader::References(), IsEmpty());

    // Asked for again, it comes.
    Load("room");
    EXPECT_EQ(ResourceManager::LoadAsset<TextAsset>("room", "Word")->text, "room");
}

// A pack that another holder keeps arrives for a wait whose own reference was given back.
TEST_F(ResourceManagerTest, AWaitForAPackThatAnotherHolderKeepsGetsIt) {
    std::string outcome;
    Change("Lobby", true);
    const RoutineHandle lobby = Job::Make(ResourceManager::LoadContentPackAsync("base"))->routine();
    Change("Room");
    const RoutineHandle room =
        Job::Make(
            ResourceManager::LoadContentPackAsync(
                "base", {NoOwner, [&](const Ref<LoadedContentPack>& pack,
                                      const std::string& error) { outcome = pack ? "loaded" : error; }}))
            ->routine();
    Change("Closet");
    ASSERT_TRUE(RunUntil([&] { return !lobby.isRunning() && !room.isRunning(); }, 2));
    EXPECT_EQ(outcome, "loaded");
    EXPECT_THAT(ContentPackLoader::References(), UnorderedElementsAre(Pair("base", 1)));
}

// An unload gives back a reference of the scene's own, and never one that another holder has: here the
// lobby, which keeps its packs while the player is in a room.
TEST_F(ResourceManagerTest, AnUnloadTakesOnlyTheScenesOwnReference) {
    ExpectMiss("reference to give back: base, which Room does not hold");
    ExpectMiss("reference to give back: room, which Room does not hold");
    Change("Lobby", true);
    Load("base");
    Change("Room");
    Load("room");
    Load("room");
    EXPECT_THAT(ContentPackLoader::References(), UnorderedElementsAre(Pair("base", 3), Pair("room", 2)));

    ResourceManager::UnloadContentPack("room");
    EXPECT_THAT(ContentPackLoader::References(), UnorderedElementsAre(Pair("base", 2), Pair("room", 1)));
    ResourceManager::UnloadContentPack("room");
    ResourceManager::UnloadContentPack("room");
    ResourceManager::UnloadContentPack("base");
    EXPECT_THAT(ContentPackLoader::References(), UnorderedElementsAre(Pair("base", 1)));
    EXPECT_EQ(ResourceManager::LoadAsset<TextAsset>("base", "Word")->text, "base");

    // Back in the lobby, what it held from before is given back once it has loaded again.
    Change("Lobby", true);
    EXPECT_THAT(ContentPackLoader::References(), IsEmpty());
}

}  // namespace
