/*
 * Loads assets from two small packs, demo and the base it needs, through the pack manager and the
 * resource manager. A pack's assets can be read directly only while it is loaded, whereas the
 * asynchronous asset loads bring the pack in themselves and give it back when done. Frames are run
 * between starting a load and checking it, unless the pack is already there.
 */
#include "flow/content/content_pack_manager.h"

#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "platform/assets/text_asset.h"
#include "platform/core/answer.h"
#include "platform/render/sprite.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

class ContentPackManagerTest : public testing::Test {
protected:
    ContentPackManagerTest() {
        // Fails here if an earlier test left a pack loaded, which would upset the checks that
        // expect a pack to be absent.
        EXPECT_THAT(ResourceManager::GetAllContentPacks(), testing::IsEmpty());
        content.Install();
    }

    PackedContent content{{
        {"packs/base/pack.xml", "<pack/>"},
        {"packs/demo/pack.xml", R"(<pack needs="base"/>)"},
        {"packs/demo/Hello.txt", "Hi"},
        {"packs/demo/demo.art.xml", R"(<art><sprite name="dot{i}" repeat="1..3" size="4"/></art>)"},
    }};
};

TEST_F(ContentPackManagerTest, AssetsComeOnlyFromALoadedPack) {
    ExpectMiss("which is not loaded");
    EXPECT_FALSE(ContentPackManager::LoadAsset<TextAsset>("demo", "Hello"));
    Job::Make(ResourceManager::LoadContentPacksAsync({"demo"}));
    RunFrames(3);
    // The file is Hello.txt, so this also shows that the case of an asset's name does not matter.
    EXPECT_TRUE(ContentPackManager::LoadAsset<TextAsset>("demo", "hello"));
    EXPECT_EQ(ContentPackManager::LoadAllSpritesFromAtlas("demo", "demo").size(), 3u);
    EXPECT_EQ(ContentPackManager::LoadAllAssets<TextAsset>("demo").size(), 1u);

    const Answer<bool> again;
    Job::Make(ContentPackManager::LoadContentPackAsync("demo", again.Receiver()));
    EXPECT_TRUE(again.value()) << "in the same frame";
}

TEST_F(ContentPackManagerTest, AsynchronousLoadsFetchThePack) {
    std::vector<std::string> loaded;
    Job::Make(ResourceManager::LoadAssetsAsync<Sprite>(
        "demo", {"dot1"},
        {NoOwner, [&](std::string name, Ref<Sprite> s) { loaded.push_back(s ? name : "none"); }}));
    RunFrames(10);
    EXPECT_THAT(loaded, testing::ElementsAre("dot1"));
    EXPECT_FALSE(ContentPackManager::TryLoadAsset<Sprite>("demo", "dot1")) << "the pack was released";

    const Answer<std::vector<Ref<Sprite>>> sprites;
    Job::Make(ResourceManager::LoadAllAssetsAsync<Sprite>("demo", "demo", sprites.Receiver()));
    RunFrames(10);
    EXPECT_EQ(sprites.value().size(), 3u);
}

TEST_F(ContentPackManagerTest, AFailedDependencyFailsEveryKindOfLoad) {
    // demo's own file is still there; only what it needs is gone. Each receiver must still be
    // called, with false, null or an empty list, so that a caller is not left waiting.
    std::filesystem::remove(content.HostedPack("base"));
    const Answer<bool> pack;
    const Answer<Ref<TextAsset>> asset;
    const Answer<std::vector<Ref<Sprite>>> sprites;
    Job::Make(ContentPackManager::LoadContentPackAsync("demo", pack.Receiver()));
    Job::Make(ContentPackManager::LoadAssetAsync<TextAsset>("demo", "Hello", asset.Receiver()));
    Job::Make(ResourceManager::LoadAllAssetsAsync<Sprite>("demo", "demo", sprites.Receiver()));
    RunFrames(10);
    EXPECT_TRUE(pack.hasArrived() && !pack.value());
    EXPECT_TRUE(asset.hasArrived() && !asset.value());
    EXPECT_TRUE(sprites.hasArrived() && sprites.value().empty());
}

}  // namespace
