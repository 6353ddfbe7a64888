#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/settings/window_rename.h"
#include "hud/settings/window_setting.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/define/string_value.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/io/stored_settings.h"
#include "standin/account/profile.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

class SettingsTour : public SlotTour {
protected:
    static constexpr std::string_view kSettings = "WINDOW_Setting2";

    // The fixed wait lets the window come up, so callers can tap in it at once. It works from the
    // lobby and from a machine alike, as long as nothing covers the menu button.
    void OpenSettings() {
        Tap("WINDOW_UI/Btn_Menu");
        Wait(0.4);
    }

    // Takes a path below the window's Bg node: "BtnHelp" becomes "WINDOW_Setting2/Bg/BtnHelp", and
    // a deeper one such as "BtnLanguages/SelectBox/Label_1" works too.
    void TapSetting(std::string_view path) { Tap(Format("{0}/Bg/{1}", kSettings, path)); }

    // Opens the window straight through the controller instead of by taps. The class has to be
    // registered under its key first, since OpenWindow is given nothing but that key.
    void OpenRename() {
        const auto gui = GUIController::instance();
        gui->RegistWindow<WINDOW_Rename>("ui/windows/window_profile", "WINDOW_Rename", WINDOW_KEY::rename);
        gui->OpenWindow(WINDOW_KEY::rename);
        Wait(0.4);
    }

    // The label is tapped first so that the typed text goes to it. Nothing here clears the field
    // or waits for an outcome; callers do both where they need it.
    void TypeAndSave(std::string_view text) {
        Tap("WINDOW_Rename/Bg/Rename/Label");
        Type(text);
        Wait(0.3);
        Tap("WINDOW_Rename/Bg/SAVE");
    }

    // One who has played before, so that the mascot has nothing to show.
    void SignInWithFacebook(const Player& player = Veteran()) {
        // The account is prepared and saved under the desktop's Facebook id before the launch, so
        // that the login button leads to this very player rather than to a new one.
        standin::Account& account = servers.casino().accounts.FindOrCreate(
            {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
        player.ApplyTo(account);
        servers.casino().accounts.Save();
        Launch();
        WaitForLoginButtons();
        Tap("Canvas/.../Facebook");
        WaitForLobby();
    }

    // Compares with the table's text instead of a literal, then waits for the box to go so that
    // the caller's next tap doesn't land on it.
    void ConfirmBox(std::string_view key) {
        EXPECT_EQ(BoxText(), Utils::GetTableText(key));
        Tap(kBoxRight);
        WaitUntilGone(kBox);
    }
};

TEST_F(SettingsTour, MutingAndANewNameSurviveARestart) {
    // What is checked after this block comes from a second run, so the name and the muting must
    // have outlived the first one. The name starts with a markup-like tag to show that it is kept
    // letter for letter.
    EarlierRun([&] {
        LoginAs(Veteran());
        OpenSettings();
        TapSetting("BtnMusic");
        PressBack();
        WaitUntilGone(kSettings);

        OpenRename();
        TypeAndSave("[b]Lucky Lu");
        ConfirmBox("PROFILE_CHANGENAME_SUCCESS");
        WaitUntilGone("WINDOW_Rename");
        EXPECT_EQ(DB::Account().nickname.value(), "[b]Lucky Lu");
    });
    LoginAsGuest();
    EXPECT_EQ(DB::Account().nickname.value(), "[b]Lucky Lu");
    // The one button stands for both music and effects, so both are checked, muted here and
    // audible again after the next tap.
    EXPECT_TRUE(SoundController::IsMuteBGM() && SoundController::IsMuteSFX());
    OpenSettings();
    EXPECT_EQ(TextOf("BtnMusic"), "Sound off");
    TapSetting("BtnMusic");
    EXPECT_EQ(TextOf("BtnMusic"), "Sound on");
    EXPECT_FALSE(SoundController::IsMuteBGM() || SoundController::IsMuteSFX());
}

TEST_F(SettingsTour, AGuestGetsHelpAndTheWayToTheLoginButtons) {
    LoginAs(Veteran());
    OpenSettings();
    Shot("settings");
    const std::string usn = std::to_string(servers.player().usn);
    EXPECT_THAT(TextOf("WINDOW_Setting2/Bg/ID"), testing::EndsWith(usn));
    // The button is absent here; the language test further down gets it by having the windows made
    // with liveServerIP off.
    EXPECT_FALSE(IsShown("BtnLanguages"));

    TapSetting("BtnHelp");
    TapSetting("BtnTerms");
    EXPECT_EQ(DesktopApps::Instance().mails.size(), 1);
    EXPECT_THAT(DesktopApps::Instance().openedUrls, testing::Contains(Define::SupportValue::WEB_SERVICE()));
    WINDOW_Setting::OnButtonDown_Privacy();  // no button leads there
    EXPECT_THAT(DesktopApps::Instance().openedUrls, testing::Contains(Define::SupportValue::WEB_PRIVACY()));
    TapSetting("BtnEditImage");
    ConfirmBox("POPUP_FAILEDITPROFILEIMAGE");

    // Planted so that its absence after the tap shows that this way to the login buttons forgets a
    // stored Apple login. A guest gets there without a question, hence no box is confirmed.
    StoredSettings::SetString("AppleLogin", "someone");
    TapSetting("BtnFacebook");
    WaitForLoginButtons();
    EXPECT_FALSE(StoredSettings::HasKey("AppleLogin"));
    EXPECT_FALSE(IsShown(kSettings));
    EXPECT_FALSE(IsShown(kBox));
}

TEST_F(SettingsTour, ASignedInPlayerIsAskedBeforeLoggingOut) {
    SignInWithFacebook();
    OpenSettings();
    EXPECT_EQ(TextOf("BtnFacebook"), "Log out");
    TapSetting("BtnEditImage");
    WaitFor("the profile", [&] { return servers.Count<CLLSGetUserInfoReq>() == 1; });
    Tap("WINDOW_EditProfileImage/Bg/CANCLE");
    WaitUntilGone("WINDOW_EditProfileImage");

    TapSetting("BtnFacebook");
    // Declining closes the settings window along with the box, so it has to be opened again before
    // the second try.
    Tap(kBoxLeft);
    WaitUntilGone(kSettings);
    OpenSettings();
    TapSetting("BtnFacebook");
    Tap(kBoxRight);
    WaitForLoginButtons();
}

TEST_F(SettingsTour, TheProfileButtonOfAClosingWindowLocksNothing) {
    SignInWithFacebook();
    OpenSettings();
    // The point is noted while the window stands still, because the tap comes later, when the
    // window is on its way out. A request count of zero then shows that the button did nothing.
    const Vector2 editImage = PointOf(Format("{0}/Bg/BtnEditImage", kSettings));
    TapSetting("BtnFacebook");
    Tap(kBoxLeft);
    TapAt(editImage);
    WaitUntilGone(kSettings);
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSGetUserInfoReq>(), 0);
    OpenSettings();
    EXPECT_TRUE(IsShown(kSettings));
}

// The level-up at the end of a spin closes every window, also one that waits for the profile it asked for.
TEST_F(SettingsTour, AProfileAskedForByAWindowThatALevelUpClosedLocksNothing) {
    // The experience has to leave the player so close to the next level that a single losing spin
    // reaches it; otherwise no level-up window would come to close the settings.
    SignInWithFacebook(
        Veteran().AtLevel(37).With<standin::Profile>([](auto& profile) { profile.exp = 1'122'579; }));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    servers.Next<CLLSGetUserInfoReq>().Delay(8);
    servers.NextSpin(Loss());
    Spin();
    OpenSettings();
    TapSetting("BtnEditImage");
    WaitUntilGone(kSettings, 30);
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 10);
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitFor("the profile", [&] { return servers.Count<CLLSGetUserInfoReq>() == 1; }, 20);
    // Outlasts the reply's delay of 8 seconds, so the profile arrives when the window that asked
    // for it is long gone. The spin button must be usable after that.
    Wait(9);
    WaitUntilIdle();
    EXPECT_TRUE(CanTap(kSpinButton));
    EXPECT_FALSE(IsShown(kSettings));
}

TEST_F(SettingsTour, TheConnectButtonIsDeadOnceTheBackKeyClosedTheWindow) {
    LoginAs(Veteran());
    OpenSettings();
    const Vector2 connect = PointOf(Format("{0}/Bg/BtnFacebook", kSettings));
    PressBack();
    // The window must still be visible in its closing, or the tap below would hit an empty place
    // and prove nothing.
    ASSERT_TRUE(IsShown(kSettings));
    TapAt(connect);
    WaitUntilGone(kSettings);
    Wait(2);
    EXPECT_TRUE(IsInLobby());
    EXPECT_TRUE(CanTap("WINDOW_UI/Btn_Menu"));
}

TEST_F(SettingsTour, AWindowOpenedAgainAsItClosesAnswersAgain) {
    LoginAs(Veteran());
    OpenSettings();
    PressBack();
    ASSERT_TRUE(IsShown(kSettings));
    GUIController::instance()->OpenWindow(WINDOW_KEY::setting);
    // Gives the interrupted closing time to finish, which would take the window down if opening it
    // again had not called it off.
    Wait(1);
    ASSERT_TRUE(IsShown(kSettings));
    TapSetting("BtnFacebook");
    WaitForLoginButtons();
}

TEST_F(SettingsTour, AnotherLanguageRebuildsTheLobbyOnceConfirmed) {
    LoginAs(Veteran());
    // The windows are made again as a development build would make them.
    GameConfig::instance().liveServerIP = false;
    GUIController::instance()->ForceDestroyAll();
    WINDOW_TopBar::Open();
    GameConfig::instance().liveServerIP = true;
    OpenSettings();
    TapSetting("BtnLanguages");
    Shot("settings_language");
    // Label_1 raises no box, while Label_2 asks first. Refusing must leave English selected, and
    // only the second, confirmed try changes it.
    TapSetting("BtnLanguages/SelectBox/Label_1");
    EXPECT_FALSE(IsShown(kBox));
    TapSetting("BtnLanguages/SelectBox/Label_2");
    Tap(kBoxLeft);
    EXPECT_EQ(GameConfig::instance().selectLanguage, SELECT_LANGUAGE::ENGLISH);

    TapSetting("BtnLanguages/SelectBox/Label_2");
    ConfirmBox("SLOT_LANGUAGE_CHANGE");
    // The first request belongs to the first lobby, the second to the rebuilt one. Without this
    // wait, WaitForLobby could be content with the lobby that is about to go.
    WaitFor("the lobby to load again", [&] { return servers.CountWeb("get_event.php") == 2; });
    Wait(1);
    WaitForLobby();
    EXPECT_EQ(StoredSettings::GetInt("SELECT_LANGUAGE"), static_cast<int>(SELECT_LANGUAGE::JAPAN));
    EXPECT_FALSE(IsShown(kSettings));
}

TEST_F(SettingsTour, ANameThatIsNotTakenLeavesTheWindowUsable) {
    LoginAs(Veteran().Named("Ann"));
    OpenRename();
    Shot("rename");
    // Saves the name untouched. The count of zero below covers this and the apostrophe: neither
    // may reach the servers.
    Tap("WINDOW_Rename/Bg/SAVE");
    TypeAndSave("'");
    ConfirmBox("PROFILE_CHANGENAME_FAIL");
    EXPECT_EQ(servers.Count<CLLSChangeNameReq>(), 0);

    Tap("WINDOW_Rename/Bg/Rename/Label");
    // Takes the apostrophe back out, as TypeAndSave only adds to the field.
    PressKey(Key::Backspace);
    TypeAndSave("W");
    ConfirmBox("PROFILE_CHANGENAME_FAIL");

    servers.Next<CLLSChangeNameReq>().Ignore();
    TypeAndSave(std::string(20, 'W'));
    Tap("WINDOW_Rename/Bg/CANCLE");
    // Long enough for the unanswered request to be given up. The cancel tap before it must not
    // have closed the window, which is still shown when the failure is reported.
    Wait(28);
    Shot("rename_longest");
    // Twenty letters were typed and sixteen are sent.
    EXPECT_EQ(servers.Received<CLLSChangeNameReq>().back().m_szCharName, std::string(16, 'W'));
    EXPECT_TRUE(IsShown("WINDOW_Rename"));
    ConfirmBox("PROFILE_CHANGENAME_FAIL");
    Tap("WINDOW_Rename/Bg/CANCLE");
    WaitUntilGone("WINDOW_Rename");
    EXPECT_EQ(DB::Account().nickname.value(), "Ann");
}

// A spin whose reply comes late, left as it runs by logging out of Facebook from the settings: once the
// player is back, the chips shown are those the servers booked, whether the reply came as the player logged
// out or the connection was gone before it could come.
class SettingsLogoutTour : public SettingsTour, public testing::WithParamInterface<double> {};

TEST_P(SettingsLogoutTour, ASpinLeftByLoggingOutShowsTheBookedChipsOnceBack) {
    SignInWithFacebook();
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    StartAutoSpins("1");
    WaitForSpins(2);
    OpenSettings();
    // Counted before the delay is set, so that exactly one further spin, the delayed one, is
    // expected by the end. A higher count would mean that spinning went on by itself after the
    // return.
    const int sent = servers.Count<SpinReelReq>();
    servers.Next<SpinReelReq>().Delay(GetParam());
    WaitFor("the next spin", [&] { return servers.Count<SpinReelReq>() > sent; }, 30);
    Wait(0.1);
    TapSetting("BtnFacebook");
    Wait(0.1);
    Tap(kBoxRight);
    WaitForLoginButtons();
    Tap("Canvas/.../Facebook");
    WaitForMachine();
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
    EXPECT_EQ(servers.Count<SpinReelReq>(), sent + 1);
}

INSTANTIATE_TEST_SUITE_P(, SettingsLogoutTour, testing::Values(0.3, 3.0));

}  // namespace
