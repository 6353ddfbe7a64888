/*
 * Drives the loader's static calls against a small set of hosted packs, usually by changing the
 * hosted or cached files and then asking for a pack again. Loading takes frames to finish, so the
 * fixture's helpers start the work, run frames until a result or an error shows, and hand back the
 * outcome. A pack's bytes go from the host or over HTTP, past a size limit and a hash check, into
 * the cache folder and then into memory. The fixture installs its content before a test body runs,
 * and the tests depend on that order.
 */
#include "platform/assets/content_pack_loader.h"

#include <gmock/gmock.h>

#include "platform/assets/locations.h"
#include "platform/assets/text_asset.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/io/network.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

using Loader = ContentPackLoader;
using testing::HasSubstr;

// Holds every web request until the test answers it.
class HeldNetwork : public Network {
public:
    Reachability reachability() const override { return Reachability::LocalAreaNetwork; }
    std::vector<IpAddress> Resolve(const std::string&) override { return {}; }
    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions, TcpEvents) override { return nullptr; }
    std::shared_ptr<const Ping> StartPing(const std::string&) override { return nullptr; }
    // The request is filed under its full URL and stays unanswered until a test calls Complete on
    // it. A second request for the same URL would replace the first.
    void StartHttp(Handle<HttpRequest> request) override { requests[request->message().url] = request; }
    void Poll() override {}

    std::map<std::string, Handle<HttpRequest>> requests;
};

class ContentPackLoaderTest : public testing::Test {
protected:
    ContentPackLoaderTest() { content.Install(); }

    // The lookup also rewrites `error`, which Loads depends on: after a failed load, a later
    // success has to leave the string empty.
    bool IsLoaded(const std::string& name) {
        return static_cast<bool>(Loader::GetLoadedContentPack(name, error));
    }

    // Takes one more reference to the pack, then runs frames until it is in memory or an error is
    // set. Ending on the error as well lets a failing load return at once with false.
    bool Loads(const std::string& name) {
        Loader::LoadContentPack(name);
        EXPECT_TRUE(RunUntil([&] { return IsLoaded(name) || !error.empty(); }));
        return error.empty();
    }

    std::string FetchManifest() {
        const auto operation = Loader::Initialize();
        EXPECT_TRUE(RunUntil([&] { return operation->isDone; }));
        return operation->error;
    }

    // The files the cache holds for one pack. The list is empty when nothing was stored, which is
    // how the tests see that a rejected download left no trace.
    static std::vector<std::filesystem::path> Cached(const std::string& name) {
        return Files::List(AppPaths::cacheFolder() / "ContentPacks" / name);
    }

    // Asking for ui/shop also brings in base, so most tests can spoil base and watch the effect on
    // ui/shop.
    PackedContent content{{{"packs/base/pack.xml", R"(<pack builtIn="true"/>)"},
                           {"packs/base/Version.txt", "1"},
                           {"packs/ui/shop/pack.xml", R"(<pack needs="base"/>)"},
                           {"packs/ui/shop/Title.txt", "Shop"}}};
    std::string error;
};

TEST_F(ContentPackLoaderTest, CountsReferencesToAPackAndItsDependencies) {
    ASSERT_TRUE(Loads("ui/shop"));
    Loader::LoadContentPack("ui/shop");
    // Base now has a reference of its own besides the one ui/shop holds, so it outlives ui/shop
    // below.
    Loader::LoadContentPack("base");
    EXPECT_TRUE(IsLoaded("ui/shop"));

    Loader::UnloadContentPack("ui/shop");
    EXPECT_TRUE(IsLoaded("ui/shop"));
    // This drops the second of the two references taken on ui/shop, and with it the pack's hold on
    // base.
    Loader::UnloadContentPack("ui/shop");
    EXPECT_FALSE(IsLoaded("ui/shop"));
    EXPECT_TRUE(IsLoaded("base"));
    Loader::UnloadContentPack("base");
    EXPECT_FALSE(IsLoaded("base"));
    EXPECT_EQ(error, "");
}

TEST_F(ContentPackLoaderTest, ATruncatedDependencyFailsThePackUncachedUntilItIsAskedForAgain) {
    const std::string whole = Files::ReadText(content.HostedPack("base"));
    // Half an archive stays within the size limit, so it is the hash that has to catch it.
    Files::Write(content.HostedPack("base"), whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(Loads("ui/shop"));
    EXPECT_THAT(error, HasSubstr("Linux/base: does not match its hash"));
    EXPECT_TRUE(Cached("base").empty());

    // The earlier failure is not remembered: with the file whole again, a new request fetches it
    // and succeeds.
    Files::Write(content.HostedPack("base"), whole);
    EXPECT_TRUE(Loads("ui/shop"));
}

// It is given up before it is all in memory.
TEST_F(ContentPackLoaderTest, APackLongerThanTheManifestSaysFailsUncached) {
    // The eight extra bytes pass the size given in the manifest, so the reply is refused for its
    // length and not for its hash.
    Files::Write(content.HostedPack("base"), Files::ReadText(content.HostedPack("base")) + "and more");
    EXPECT_FALSE(Loads("ui/shop"));
    EXPECT_THAT(error, HasSubstr("Linux/base: reply too large"));
    EXPECT_TRUE(Cached("base").empty());
}

TEST_F(ContentPackLoaderTest, TheCacheKeepsOneSoundVersion) {
    // Unloading first makes the next load go back to the cache or the host instead of the copy in
    // memory. The first call unloads a pack that was not loaded, which must do no harm.
    const auto reloadVersion = [&] {
        Loader::UnloadContentPack("base");
        return content.Load("base")->LoadAsset<TextAsset>("Version")->text;
    };
    EXPECT_EQ(reloadVersion(), "1");
    Files::Write(Cached("base").at(0), "damaged");
    EXPECT_EQ(reloadVersion(), "1");
    // With the hosted file gone, the next load can succeed only if the one before it replaced the
    // damaged cache entry.
    Files::Delete(content.HostedPack("base"));
    EXPECT_EQ(reloadVersion(), "1");

    content.Update({{"packs/base/Version.txt", "2"}});
    // The loader learns of version 2 through the new manifest, so this must come before the
    // reload.
    EXPECT_EQ(FetchManifest(), "");
    EXPECT_EQ(reloadVersion(), "2");
    EXPECT_EQ(Cached("base").size(), 1u);

    // A folder cannot be made beneath a regular file, so nothing can be cached here, and the pack
    // must load all the same.
    AppPaths::set_cacheFolder(content.HostedPack("base") / "not a folder");
    EXPECT_EQ(reloadVersion(), "2");
}

TEST_F(ContentPackLoaderTest, AHookIsPreferredButAnOutdatedBuiltInPackComesFromTheSource) {
    // A hook gives a base location that ends in a slash, and the pack's name is put straight after
    // it.
    Loader::overrideBaseDownloadingURL() = {
        [] { return std::string(); }, [] { return Locations::streamingFolder() + "/ContentPacks/Linux/"; }};
    Files::Delete(content.HostedPack("base"));
    // A readable archive without a Title stands where the hook points, so the text "Shop" proves
    // that the hosted pack was taken instead.
    Files::Write(content.outputFolder() / "streaming/ContentPacks/Linux/ui/shop",
                 ZipWriter().Add("Old.txt", "").Finish());
    EXPECT_EQ(content.Load("ui/shop")->LoadAsset<TextAsset>("Title")->text, "Shop");
}

TEST_F(ContentPackLoaderTest, DownloadsOverHttpWithProgress) {
    const auto network = std::make_shared<HeldNetwork>();
    Network::Replace(network);
    Loader::SetSourceContentPackURL("https://cdn.test/packs");
    const auto title = Loader::LoadAssetAsync("ui/shop", "Title", typeid(TextAsset));
    // The requests go out while frames run. The lookups by `at` below throw if either pack was not
    // asked for.
    RunFrames();
    const auto shop = network->requests.at("https://cdn.test/packs/Linux/ui/shop");
    const auto base = network->requests.at("https://cdn.test/packs/Linux/base");
    EXPECT_EQ(base->message().maxReplyBytes, Files::ReadText(content.HostedPack("base")).size());

    shop->Complete(200, Files::ReadText(content.HostedPack("ui/shop")));
    // One pack is complete and the other half done, so the progress is (1 + 0.5) / 2 = 0.75.
    base->ReportProgress(1, 2);
    RunFrames();
    EXPECT_FLOAT_EQ(Loader::GetDownloadProgress("ui/shop"), 0.75f);
    EXPECT_FALSE(title->isDone());

    base->Complete(200, Files::ReadText(content.HostedPack("base")));
    RunFrames();
    ASSERT_TRUE(title->isDone());
    EXPECT_EQ(title->asset<TextAsset>()->text, "Shop");
}

TEST_F(ContentPackLoaderTest, AnAssetRequestEndsWhateverGoesWrong) {
    ExpectMiss("Nothing in base");
    const std::array requests = {Loader::LoadAssetAsync("../secret", "Title", typeid(TextAsset)),
                                 Loader::LoadAssetAsync("base", "Nothing", typeid(TextAsset)),
                                 Loader::LoadAssetAsync("ui/shop", "Title", typeid(TextAsset))};
    // No frame has run since the request was made, so the pack is given up while its load is still
    // under way. The request must still finish, without an asset.
    Loader::UnloadContentPack("ui/shop");
    for (const auto& request : requests) {
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }));
        EXPECT_FALSE(request->asset<TextAsset>());
    }
}

TEST_F(ContentPackLoaderTest, RefusesADamagedManifestAndNamesThatLeaveTheCache) {
    // The manifest is itself an archive, hosted under the platform's name.
    const std::string list = ZipArchive::Open(content.HostedPack("Linux")).ReadText("manifest.json");
    Files::Write(content.HostedPack("Linux"),
                 ZipWriter().Add("manifest.json", Replace(list, "ui/shop", "../../shop")).Finish());
    EXPECT_THAT(FetchManifest(), HasSubstr("\"../../shop\" cannot name a pack"));

    // Two bytes are too few for an archive. Neither this failure nor the one above replaces the
    // manifest already in use, as the last check shows.
    Files::Write(content.HostedPack("Linux"), "PK");
    EXPECT_THAT(FetchManifest(), HasSubstr("Linux/Linux"));
    EXPECT_THAT(Loader::manifest()->GetAllContentPacks(), testing::ElementsAre("base", "ui/shop"));
}

}  // namespace
