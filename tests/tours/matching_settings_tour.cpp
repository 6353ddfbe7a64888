/*
 * Opens the matching settings window over a seeded profile and checks it from outside, by tapping
 * named paths and reading back labels, and from inside, by calling the window's handlers and
 * reading its fields. The seeding has to come before the window opens, because the first checks
 * expect it to show that profile already. The location test also scripts a shared geolocation
 * instance and a shared address in the model, so its steps depend on the state left by the steps
 * before them.
 */
#include "model/db/native.h"
#include "model/db/packet.h"
#include "net/records/friend_records.h"
#include "platform/app/application.h"
#include "platform/core/format.h"
#include "platform/device/desktop/desktop_geolocation.h"
#include "platform/widgets/ux_slider.h"
#include "social/matching/window_matching_setting.h"
#include "support/shell.h"
#include "support/ui_tour.h"

namespace {

constexpr std::string_view kYears = "WINDOW_CSettings/Bg/MySettings/Birth/SelectYear";
constexpr std::string_view kYearButton = "WINDOW_CSettings/Bg/MySettings/Birth/Bg";
constexpr std::string_view kArea = "WINDOW_CSettings/Bg/MySettings/Location/Bg/Label";
// Each button shows the present state, so tapping this one turns location off and tapping the
// other turns it on.
constexpr std::string_view kGpsOn = "WINDOW_CSettings/Bg/MySettings/Location/BtnGPS_On";
constexpr std::string_view kGpsOff = "WINDOW_CSettings/Bg/MySettings/Location/BtnGPS_Off";

// The settings on their own, over a profile of the model.
class MatchingSettingsTour : public UiTour {
protected:
    void Open(SLOT_USER_MATCHING_INFO profile) {
        MakeBareShell();
        LoadPacks({"ui/windows/window_profile", "ui/windows/window_mettingroom"});
        DB::Packet().matchingInfo.set_value(New<SLOT_USER_MATCHING_INFO>(profile));
        window = gui->RegistWindow<WINDOW_MatchingSetting>("ui/windows/window_mettingroom",
                                                           "WINDOW_CSettings", WINDOW_KEY::mettingsetting);
        gui->OpenWindow(WINDOW_KEY::mettingsetting);
        Wait(0.6);
    }

    // Label 2 is the year in the middle, with the year before it in label 1 and the year after it
    // in label 3. A label beyond the bounds is empty.
    std::string Year(int label) { return TextOf(Format("{0}/Label_{1}", kYears, label)); }

    Handle<UxSlider> Slider(std::string_view name) {
        return FindShown(Format("WINDOW_CSettings/Bg/MatchSetting/Age/{0}", name))->GetComponent<UxSlider>();
    }

    // Set by Open, so a test must call that before it uses this handle.
    Handle<WINDOW_MatchingSetting> window;
};

TEST(MatchingAges, ASliderStandsForAnAgeFrom12To70) {
    struct Case {
        float value;
        int age;
        std::string text;
    };
    // The 58 years of the range are scaled and the fraction dropped: 0.5 gives 12 + 29 = 41, and
    // 0.999 gives 12 + 57.9, cut to 69. Only a full slider reaches 70. The two ends carry a sign
    // because they also stand for the ages beyond them.
    for (const auto& [value, age, text] :
         std::vector<Case>{{0, 12, "12-"}, {0.5f, 41, "41"}, {0.999f, 69, "69"}, {1, 70, "70+"}}) {
        EXPECT_EQ(WINDOW_MatchingSetting::AgeOf(value), age) << value;
        EXPECT_EQ(WINDOW_MatchingSetting::AgeText(age), text);
    }
}

TEST_F(MatchingSettingsTour, EveryThirdDragMovesTheYearWithinItsBounds) {
    Open({.m_byGender = 2, .m_sYearofBirth = 1901, .m_byTargetGender = 1});
    Tap(kYearButton);
    WaitUntilShown(kYears);
    EXPECT_EQ(Year(1), "1900");
    // Two messages are one short of a step, so the third one below moves the middle year from 1901
    // to 1900.
    for (int drag = 0; drag < 2; ++drag) window->YearScroll({0, -5});
    EXPECT_EQ(Year(2), "1901") << "two drag messages do nothing";
    window->YearScroll({0, -5});
    EXPECT_EQ(Year(2), "1900");
    EXPECT_EQ(Year(1), "") << "nothing before 1900";
    // Another full step's worth of messages, which the lower bound absorbs.
    for (int drag = 0; drag < 3; ++drag) window->YearScroll({0, -5});
    EXPECT_EQ(Year(2), "1900");
    EXPECT_EQ(TextOf(std::string(kYearButton) + "/Label"), "1901") << "scrolling leaves the button alone";

    Tap(std::string(kYears) + "/Label_1");
    EXPECT_FALSE(IsShown(kYears)) << "an empty year only closes the list";
    EXPECT_EQ(window->Matching_Year, 1900);

    // Jumps straight to the upper bound instead of scrolling there; the list opened next is
    // centred on this year. Tapping the middle label then puts it on the button.
    window->Matching_Year = window->LastYear;
    Wait(0.5);
    Tap(kYearButton);
    EXPECT_EQ(Year(3), "") << "nothing after this year";
    Tap(std::string(kYears) + "/Label_2");
    EXPECT_EQ(TextOf(std::string(kYearButton) + "/Label"), ToText(window->LastYear));
}

TEST_F(MatchingSettingsTour, TheTargetsKeepOneOnAndTheCrossedThumbsGiveTheRange) {
    Open({.m_byGender = 1,
          .m_sYearofBirth = 1990,
          .m_byTargetGender = 1,
          .m_byTargetMinYear = 20,
          .m_byTargetMaxYear = 40});
    EXPECT_TRUE(window->Match_Men_On);
    EXPECT_FALSE(window->Match_Women_On);
    Tap("WINDOW_CSettings/Bg/MatchSetting/Show/Men/Bg");
    EXPECT_FALSE(window->Match_Men_On);
    EXPECT_TRUE(window->Match_Women_On) << "turning off the last one turns on the other";

    EXPECT_EQ(TextOf("WINDOW_CSettings/Bg/MatchSetting/Age/Min/Thumb/Label"), "20");
    // The thumbs are crossed, the lower at 70 and the upper at 12. Finishing the drag puts the two
    // ages in order, 12 to 70, but leaves the thumbs where they are, so the upper one still reads
    // "12-".
    Slider("Min")->set_value(1);
    Slider("Max")->set_value(0);
    window->OnAgeDragFinish();
    EXPECT_EQ(window->Matching_Age_Min, 12);
    EXPECT_EQ(window->Matching_Age_Max, 70);
    EXPECT_EQ(TextOf("WINDOW_CSettings/Bg/MatchSetting/Age/Max/Thumb/Label"), "12-");
}

TEST_F(MatchingSettingsTour, AnUnsetTargetShowsWomenOnly) {
    Open({});
    EXPECT_EQ(window->My_Gender, Matching_Define::GENDER::MALE);
    EXPECT_FALSE(window->Match_Men_On);
    EXPECT_TRUE(window->Match_Women_On);
    Tap("WINDOW_CSettings/Bg/BtnClose");
    WaitUntilGone("WINDOW_CSettings");
    EXPECT_EQ(DB::Packet().matchingInfo.value()->m_byTargetGender, 0) << "closing saves nothing";
}

TEST_F(MatchingSettingsTour, TheAreaShowsOnlyWhileLocationIsOnAndFound) {
    DesktopGeolocation& location = DesktopGeolocation::Instance();
    // Switched off before the window opens, so the area must read "Not Found" although the model
    // already holds an address.
    location.enabledByUser = false;
    DB::Native().myAddress.set_value("United States,Nevada");
    Open({.m_byGender = 1, .m_sYearofBirth = 1990, .m_byTargetGender = 2});
    EXPECT_EQ(TextOf(kArea), "Not Found");
    EXPECT_TRUE(IsShown(kGpsOff));
    EXPECT_FALSE(IsShown(kGpsOn));

    location.enabledByUser = true;
    Tap(kGpsOff);
    Wait(1.5);
    // Only the part of the address after the comma is shown.
    EXPECT_EQ(TextOf(kArea), "Nevada");
    EXPECT_TRUE(IsShown(kGpsOn));
    EXPECT_EQ(location.status(), Geolocation::Status::Running);

    Tap(kGpsOn);
    EXPECT_TRUE(IsShown(kGpsOff));
    EXPECT_EQ(location.status(), Geolocation::Status::Stopped);
    // Back from the device's settings, where location is still allowed.
    Application::SetFocus(false);
    Application::SetFocus(true);
    Wait(0.1);
    EXPECT_TRUE(IsShown(kGpsOn));

    // A service that never starts gives up after twenty seconds.
    location.startScript.usual = Outcome::Silent;
    Wait(0.5);
    // The silent outcome matters only to a new start, so the running service is turned off and on
    // again.
    Tap(kGpsOn);
    Wait(0.5);
    Tap(kGpsOff);
    Wait(2.5);
    EXPECT_TRUE(TextOf(kArea).starts_with("Loading.")) << TextOf(kArea);
    // Together with the wait before it this makes 22.5 seconds since the start, past the limit of
    // twenty.
    Wait(20);
    EXPECT_EQ(TextOf(kArea), "Not Found");
    EXPECT_TRUE(IsShown(kGpsOff));
}

}  // namespace
