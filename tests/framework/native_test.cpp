/*
 * Checks the device-facing side: the stored uuid, the address, launch parameters and stored
 * settings. The fixture gives each test its own data folder and a log capture, because several
 * results are written to storage or must stay out of the log. Device answers arrive over later
 * frames, so the tests run frames or wait before they check.
 */
#include "model/db/native.h"

#include <gmock/gmock.h>

#include "framework/native/app_launch_setting.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/observables/subject_prefs.h"
#include "model/game_config.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_identity.h"
#include "platform/device/system_info.h"
#include "platform/io/app_paths.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

using testing::ElementsAre;

namespace {

class Native : public testing::Test {
protected:
    Native() {
        // Members are built before this body runs, so the folder exists here. Stored values then
        // do not pass from one test to the next.
        AppPaths::set_dataFolder(folder.path());
        // With the reporter off nothing would be logged, and the checks that a secret is absent
        // would prove nothing.
        GameConfig::instance().useReporter = true;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Native, AsksTheDeviceOnceAndNeverLogsTheUuid) {
    const auto plugin = NativePluginController::instance();
    std::vector<std::string> heard;
    const auto hear = [&](std::string who) {
        return Action<std::string>(NoOwner,
                                   [&, who](const std::string& uuid) { heard.push_back(who + uuid); });
    };
    DesktopIdentity::Instance().uuid = "";
    plugin->RequestUUID(hear("none"));
    RunFrames(5);

    DesktopIdentity::Instance().uuid = "-secret";
    plugin->RequestUUID(hear("displaced"));
    // Asked before the first answer arrives, this request takes the place of the one above, whose
    // handler is then not called.
    plugin->RequestUUID(hear("asked"));
    RunFrames(5);

    // The device would now answer differently, but the request below still hears the uuid stored
    // earlier.
    DesktopIdentity::Instance().uuid = "-other";
    plugin->RequestUUID(hear("stored"));
    EXPECT_THAT(heard, ElementsAre("none", "asked-secret", "stored-secret"));
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(Native, TheAddressFillsTheModel) {
    const auto plugin = NativePluginController::instance();
    plugin->Initialize();
    bool isAnswered = false;
    plugin->RequestAddress({NoOwner, [&] { isAnswered = true; }});
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    EXPECT_EQ(DB::Native().mContury.value(), "United States");
    EXPECT_EQ(DB::Native().myAddress.value(), "United States,Nevada");
    EXPECT_TRUE(NativePluginController::isNullValue("OK"));
    EXPECT_FALSE(NativePluginController::isNullValue("ZERO_RESULTS"));
    EXPECT_FALSE(NativePluginController::isNullValue(""));
}

TEST_F(Native, LaunchParametersNeedTheAccessCode) {
    // Parameters count only after a question mark, so the second row is refused. When hval is
    // repeated the last value decides, so the wrong one refuses the fourth row. Names ignore case,
    // as the fifth row shows. In the last row the bare hval does not undo the code, and the
    // check=true behind the second question mark does not open the viewer.
    const struct {
        std::string link;
        bool isGranted;
        bool showsViewer;
        bool isLive;
    } cases[] = {
        {"", false, false, true},
        {"app://x&hval=CODE&check=true", false, false, true},
        {"app://x?check=true&type=dev", false, false, true},
        {"app://x?hval=CODE&hval=wrong&check=true", false, false, true},
        {"app://x?HVAL=CODE&check=true&type=dev&ver=false", true, true, false},
        {"app://x?check&hval=CODE&hval&type=LIVE?check=true", true, false, true},
    };
    GameConfig& config = GameConfig::instance();
    const GameConfig built = config;
    const auto setting = Node::Create("Launch")->AddComponent<AppLaunchSetting>();
    setting->go_Reporter = Node::Create("Reporter");
    for (const auto& [link, isGranted, showsViewer, isLive] : cases) {
        SCOPED_TRACE(link);
        // A granted link changes the configuration, so every row starts again from the built one.
        config = built;
        // Starts opposite to the expected state, so the row passes only if the call really
        // switches the node.
        setting->go_Reporter->SetActive(!showsViewer);
        // The configured code is put in at run time, so the rows stay valid when it changes.
        SystemInfo::Current().launchData = Replace(link, "CODE", built.developerAccessCode);
        setting->ProcessCommandLine();
        EXPECT_EQ(config.useTracking, !isGranted);
        EXPECT_EQ(config.versionCheck, !isGranted);
        EXPECT_EQ(config.liveServerIP, isLive);
        EXPECT_EQ(setting->go_Reporter->activeSelf(), showsViewer);
    }
    // The parameter is logged with its value cut out, so the code itself is not found in the log.
    EXPECT_EQ(log.Count("HVAL=&check=true&type=dev"), 1);
    EXPECT_EQ(log.Count(built.developerAccessCode), 0);

    config = built;
    config.developerAccessCode = "";
    SystemInfo::Current().launchData = "app://x?hval=&type=dev";
    setting->ProcessCommandLine();
    EXPECT_TRUE(config.liveServerIP);
}

TEST_F(Native, AStoredSettingNotifiesOnceItIsWritten) {
    SubjectPrefsString name("name", "nobody");
    const SubjectPrefsString sameKey("name", "");
    EXPECT_EQ(name.value(), "nobody");
    std::string seen;
    // Reads the same key through a second object, so it sees what is in storage. Seeing Ann proves
    // that the value was written before the notification.
    name.subject.onNotify.Add(NoOwner, [&] { seen = sameKey.value(); });
    name.set_value("Ann");
    EXPECT_EQ(seen, "Ann");
}

}  // namespace
