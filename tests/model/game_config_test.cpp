/*
 * Runs Configure with different launch options and checks what the shared GameConfig then holds
 * and which addresses it builds from its hosts. The options can mark a development build, name a
 * settings file or carry settings directly, and the last two change single values inside the
 * nested hosts. The tests work on one instance for the whole process, so a test that must not
 * disturb it, or must compare with its earlier state, takes a copy. The language is handled apart
 * from this, through StoredSettings.
 */
#include "model/game_config.h"

#include <gmock/gmock.h>

#include "flow/launch.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "support/temp_folder.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

TEST(GameConfig, IsALiveBuildUnlessLaunchedForDevelopment) {
    // The reference is taken once and read again after the second Configure, so Configure has to
    // change this instance in place.
    GameConfig& config = GameConfig::instance();
    Configure({});
    config.is_web_test = true;
    EXPECT_FALSE(config.useReporter);
    EXPECT_EQ(config.patchURL(), config.hosts.live.packs + "/ViduvEdizu/PatchNew/1.0.0/ContentPacks/");
    EXPECT_THAT(config.serverListURL(), EndsWith("/ServerList"));
    EXPECT_THAT(config.phpWebUrl(), EndsWith("/SlotsTest/"));
    EXPECT_THAT(config.offerShowURL(), StartsWith(config.hosts.tracking));

    Configure({.isDevelopmentBuild = true});
    EXPECT_TRUE(config.useReporter);
    EXPECT_EQ(config.serverListURL(),
              config.hosts.development.webFront + "/WebFront/v100/AppStart/ServerListAll");
    EXPECT_THAT(config.phpWebUrl(), EndsWith(":22780/ViduvEdizu/"));
    EXPECT_THAT(config.offerShowURL(), StartsWith(config.hosts.developmentLog));
}

TEST(GameConfig, AFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    Files::Write(folder / "local.json",
                 R"({"useReporter": false, "hosts": {"development": {"tables": "http://here:1"}}})");
    // A copy, not a reference, as Configure is about to change the instance.
    const GameConfig before = GameConfig::instance();
    Configure({.isDevelopmentBuild = true, .configFile = folder / "local.json"});

    const GameConfig& config = GameConfig::instance();
    EXPECT_EQ(config.tableURL(), "http://here:1/ViduvEdizu/tables/");
    // A development build alone turns the reporter on, so the false from the file must be applied
    // after the build's own default.
    EXPECT_FALSE(config.useReporter);
    EXPECT_EQ(config.hosts.development.packs, before.hosts.development.packs);
    EXPECT_EQ(config.ENCRYPT_KEY, before.ENCRYPT_KEY);
}

TEST(GameConfig, RefusesBadSettingsByName) {
    // Most rows put a sound clientVersion beside the bad setting, which lets the loop check that
    // nothing is kept from refused settings. The expected text is only a fragment of the message,
    // but it gives the full dotted path, such as hosts.live.pack.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clientVersion": "9", "hosts": {"live": {"pack": "x"}}})", "Unknown setting: hosts.live.pack"},
        {R"({"clientVersion": "9", "useTracking": []})", "useTracking"},
        {R"({"ENCRYPT_KEY": "00ff"})", "ENCRYPT_KEY"},
        {R"({"clientVersion": "9", "hosts": {"live": {"webFront": 1}}})", "hosts.live.webFront: 1 is not"},
        {R"({"clientVersion": "9", "hosts": {"development": {"tables": "ftp://x"}}})",
         "hosts.development.tables: \"ftp://x\" is not"},
        {R"({"clientVersion": "9", "hosts": {"tracking": "https://"}})", "hosts.tracking"},
        {R"({"clientVersion": "9", "hosts": {"maker": "www.holvenrit.example"}})", "hosts.maker"},
        {R"({"clientVersion": "9", "hosts": {"live": {"events": "http://a b"}}})", "hosts.live.events"},
        {R"({"clientVersion": "9", "hosts": {"live": {"packs": ""}}})", "hosts.live.packs"},
        {R"({"clientVersion": "9", "hosts": {"store": 8080}})", "hosts.store: 8080"},
        {R"({"clientVersion": "9", "hosts": {"ping": "http://ping.example"}})", "hosts.ping"},
        {R"({"clientVersion": "9", "hosts": {"testServer": 127}})", "hosts.testServer"},
    };
    for (const auto& [settings, message] : cases) {
        const LaunchOptions options{.settings = Json::Parse(settings)};
        EXPECT_THAT([&] { Configure(options); }, ThrowsMessage<Fault>(HasSubstr(message)));
        // The sound "9" must not stay behind when its neighbour is refused.
        EXPECT_NE(GameConfig::instance().clientVersion, "9");
    }
}

TEST(GameConfig, TakesHostsInEveryFormThatARequestCanUse) {
    // Override works on a copy here, so these hosts do not reach the other tests.
    GameConfig config = GameConfig::instance();
    // The scheme may be in capitals, and an IPv6 address in a URL needs its brackets. The store
    // may be empty, although live.packs may not. A ping host is a bare name or address, so "::1"
    // has no brackets and a URL is refused.
    config.Override(Json::Parse(R"({"hosts": {
        "live": {"webFront": "HTTPS://front.example:4430", "packs": "http://[::1]:8080"},
        "store": "", "ping": "::1", "testServer": "localhost"}})"));
    EXPECT_EQ(config.hosts.live.webFront, "HTTPS://front.example:4430");
    EXPECT_EQ(config.hosts.live.packs, "http://[::1]:8080");
    EXPECT_EQ(config.hosts.store, "");
    EXPECT_EQ(config.hosts.ping, "::1");
}

TEST(GameConfig, KeepsTheStoredLanguageButStartsInEnglish) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder.path());
    GameConfig& config = GameConfig::instance();
    config.selectLanguage = SELECT_LANGUAGE::None;
    config.LoadSelectLanguage();
    // The fallback of -5 would show a missing key, so reading 0 proves that loading has written
    // one.
    EXPECT_EQ(StoredSettings::GetInt("SELECT_LANGUAGE", -5), 0);

    // The choice is stored as 4 and stays stored, yet loading returns and selects English. Loading
    // must therefore not write English back over it.
    config.SaveSelectLanguage(SELECT_LANGUAGE::KOREA);
    EXPECT_EQ(config.LoadSelectLanguage(), SELECT_LANGUAGE::ENGLISH);
    EXPECT_EQ(config.selectLanguage, SELECT_LANGUAGE::ENGLISH);
    EXPECT_EQ(StoredSettings::GetInt("SELECT_LANGUAGE"), 4);
}

}  // namespace
