/*
 * Checks the app services that write to disk or talk to the device: log files, the picture cache's
 * list of dates, and the iOS bridge as it behaves on a desktop. Each test gets a temporary data
 * folder and a pinned clock, so file names and time stamps can be compared exactly. The log and
 * cache tests read back files and stored settings, while the iOS tests look at the opened address
 * and the captured log.
 */
#include <gmock/gmock.h>

#include "framework/log/debug.h"
#include "model/app/ios_mgr.h"
#include "model/app/log_system.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "model/image_cache_helper.h"
#include "platform/app/application.h"
#include "platform/core/calendar.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

using testing::HasSubstr;

namespace {

class App : public testing::Test {
protected:
    App() {
        AppPaths::set_dataFolder(folder.path());
        // The 42 milliseconds are added apart and show up in the log's time stamps.
        Calendar::Pin(DateTime(2026, 12, 18, 9, 5, 7).AddSeconds(0.042));
        GameConfig::instance().useReporter = true;
    }

    std::string Read(const std::string& file) const { return Files::ReadText(folder / file); }

    TempFolder folder;
};

TEST_F(App, LogsGoToTheDaysFiles) {
    Node::Create("Log")->AddComponent<LogSystem>();
    const Handle<Node> second = Node::Create("Second");
    // A second logger, to see that only one remains. Its node is gone once the frames below have
    // run, and the handle then tests false.
    second->AddComponent<LogSystem>();
    Debug::LogWarning("abc");
    // The stamp holds hour, minute and milliseconds: 09:05:07.042 becomes 09:05:042.
    EXPECT_EQ(Read("Log_1218/Log_12.18.log"), "09:05:042 Warning abc \r\n\n");
    LogSystem::LogNetwork("connect");
    // A network line has no level word, which leaves two spaces after the stamp.
    EXPECT_EQ(Read("Log_1218/Network_12.18.log"), "09:05:042  connect \r\n\n");

    // The folder and file names follow the clock at each write, so a new day needs no new logger.
    Calendar::Pin(DateTime(2027, 1, 2));
    LogSystem::LogErrorNetwork("cut");
    // The error goes to the common log as well as to the file for network errors, and a second
    // error entry follows it in the common one.
    EXPECT_THAT(Read("Log_0102/Log_01.02.log"),
                testing::StartsWith("00:00:000 Error cut \r\n\n00:00:000 Error "));
    EXPECT_THAT(Read("Log_0102/Network Error_01.02.log"), HasSubstr("cut"));
    Application::onLowMemory().Raise();
    EXPECT_THAT(Read("Log_0102/OnLowMemory_01.02.log"), HasSubstr("OnLowMemory"));
    RunFrames(3);
    EXPECT_THAT(Read("Log_0102/START_01.02.log"), HasSubstr("1.0.0"));
    EXPECT_FALSE(second);
}

TEST_F(App, ALiveBuildWritesNoLogs) {
    // Set before the logger is added, so nothing is written from its very start, not even the
    // folder.
    GameConfig::instance().useReporter = false;
    Node::Create("Log")->AddComponent<LogSystem>();
    Console::Warning("abc");
    LogSystem::LogNetwork("connect");
    RunFrames(3);
    EXPECT_FALSE(Files::Exists(folder / "Log_1218"));
}

TEST_F(App, ALogLineThatCannotBeWrittenIsDropped) {
    // With a plain file under that name the day's folder cannot be created, so every write into it
    // must fail.
    Files::Write(folder / "Log_1218", "a file in the folder's place");
    Node::Create("Log")->AddComponent<LogSystem>();
    EXPECT_NO_THROW(LogSystem::LogNetwork("connect"));
}

TEST_F(App, ACachedPictureIsDueOnceOnALaterDay) {
    constexpr std::string_view kKey = "FOLLOWUSER_CACHING_INFO_LIST";
    // Each entry is an id, a comma, the ticks of its last refresh and a semicolon.
    const std::string yesterday = Format("old,{0};", DateTime(2026, 12, 17).ticks());
    StoredSettings::SetString(kKey, yesterday);
    ImageCacheHelper& cache = ImageCacheHelper::instance();
    cache.SetFollowUserCachingInfo();
    const auto isDue = [&](const std::string& id, bool isCached) {
        bool force = false;
        // The answer comes back through `force`, which starts as false so that an untouched value
        // means not due.
        cache.IsNeedToExchangeCachingImage(id, force, isCached);
        return force;
    };

    // A picture that is not cached is neither due nor entered, so the stored text stays as it was.
    EXPECT_FALSE(isDue("old", false));
    EXPECT_EQ(StoredSettings::GetString(kKey), yesterday);
    // Yesterday's date makes it due, and asking also moves the date to today. The same question
    // right after is therefore answered with no. An id not seen before is entered with today's
    // date and is not due either.
    EXPECT_TRUE(isDue("old", true));
    EXPECT_FALSE(isDue("old", true));
    EXPECT_FALSE(isDue("new", true));

    // Both files exist, but only "old" is in the list. RemoveID deletes the picture of a listed id
    // and leaves the other file alone.
    for (const char* id : {"old", "unknown"}) {
        Files::Write(folder / ImageCacheHelper::PictureName(id), "picture");
        cache.RemoveID(id);
    }
    EXPECT_FALSE(Files::Exists(folder / "Saves/FB/Pictures/old.png"));
    EXPECT_TRUE(Files::Exists(folder / "Saves/FB/Pictures/unknown.png"));
    EXPECT_EQ(StoredSettings::GetString(kKey), Format("new,{0};", Calendar::LocalNow().ticks()));
}

TEST_F(App, IosSupportMailAndInvitationLinks) {
    const auto ios = IosMgr::instance();
    DB::Account().usn.set_value(77);
    ios->SendEmail("help@example.com");
    const std::string url = DesktopApps::Instance().openedUrls.at(0);
    EXPECT_THAT(url, testing::StartsWith("mailto:help@example.com?subject=HELP%20%26%20SUPPORT&body="));
    // The body is percent-encoded: this is "UserID : 77" and a line break.
    EXPECT_THAT(url, HasSubstr("UserID%20%3A%2077%0A"));

    ios->SetiOSLaunchURLData("hVal=1&fusn=2");
    GameConfig::instance().useReporter = true;
    // Starts after the first address was set, so it counts only what the second one logs.
    const LogCapture log;
    ios->SetiOSLaunchURLData("viduvedizu://play?hVal=secret&type=dev");
    // The log shows hVal with its value taken out. The address itself does not replace the data
    // kept from the first call.
    EXPECT_EQ(log.Count("play?hVal=&type=dev"), 1);
    EXPECT_EQ(ios->GetiOSLaunchURLData(), "hVal=1&fusn=2");
}

TEST_F(App, IosAddressAndTheAnswersThatOnlyTheDeviceGives) {
    const auto ios = IosMgr::instance();
    // City and region joined by a space, so with both empty just the space is left.
    EXPECT_EQ(ios->GetiOSAddress(), " ");
    ios->SetiOSAddress_City("Busan");
    ios->SetiOSAddress_RegionName("Haeundae");
    // iOS_Address returns what GetiOSAddress last put together. New parts do not show in it until
    // GetiOSAddress is called again.
    EXPECT_EQ(ios->iOS_Address(), " ");
    EXPECT_EQ(ios->GetiOSAddress(), "Busan Haeundae");
    EXPECT_EQ(ios->iOS_Address(), "Busan Haeundae");
    // A space becomes %20 and not a plus sign, and a real plus is escaped, so the two stay
    // distinct.
    EXPECT_EQ(IosMgr::EscapeURL("a b+c"), "a%20b%2Bc");

    const LogCapture log;
    EXPECT_EQ(ios->GetLocalUDID(), "");
    EXPECT_EQ(log.Count("udid : "), 1);
    // Joined so that one comparison shows all three to be empty.
    EXPECT_EQ(IosMgr::DNSResolvedIPAddress("lobby.example") + IosMgr::GetSystemContryCode() +
                  IosMgr::GetSystemContryCity(),
              "");
}

}  // namespace
