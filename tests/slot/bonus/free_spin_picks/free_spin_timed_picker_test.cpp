/*
 * Checks five free spin pickers whose options open for touch after a short animation and which
 * pick by themselves after a minute. As in a table-driven suite, each row gives the window's key,
 * touch nodes and timings, and both tests run for every row. The fixture registers the window
 * once, and Open clears the old reports, so a test can open it repeatedly. Most rows report the
 * index of the touched option plus one, but the one with boxes reports the feature drawn for that
 * opening, whichever box is touched.
 */
#include "picker_tour.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/free_spin_picks/window_dozive_zazor_freespin.h"
#include "slot/bonus/free_spin_picks/window_raroze_vuziv_freespin.h"
#include "slot/bonus/free_spin_picks/window_ridodir_adir_freespin.h"
#include "slot/bonus/free_spin_picks/window_slot_gold_bonus_freespin.h"
#include "slot/bonus/free_spin_picks/window_vevereruredari_freespin.h"
#include "slot/room/window_count_down.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

// About a hundred frames of fading, at 0.01 a frame.
constexpr double kFreeSpinTimedPickerFade = 100 * Clock::kFrameSeconds;

// One row per picker. Unlike a picker with a fixed key, each row brings its own, and it must be
// used for registering, opening and closing alike.
struct TimedMember {
    std::string name;
    std::string folder;
    std::string asset;
    WINDOW_KEY key;
    // Paths below the window's root; their order gives the number expected in the report, except
    // for the box picker.
    std::vector<std::string> touches;  // from the window
    double opening;                    // until the options take touches
    double endingAfterPick;            // until the number is reported
    Handle<FreeSpinTimedPicker> (*regist)(const std::string& pack, const std::string& asset, WINDOW_KEY key);
};

// Turns the concrete window's handle into one of the common base, so that all instances fit the
// function pointer in the table.
template <class T>
Handle<FreeSpinTimedPicker> Regist(const std::string& pack, const std::string& asset, WINDOW_KEY key) {
    return GUIController::instance()->RegistWindow<T>(pack, asset, key);
}

// Violet reports 1, red 2 and blue 3. The list has to stand above the table, whose rows copy it
// while they are initialized.
const std::vector<std::string> kWheels = {"idle/Wheel_violet", "idle/Wheel_red", "idle/Wheel_blue"};

// All times are in seconds. The sum 0.7 + 0.3 + 1.6 - 1 makes 1.6 s of opening for RarozeVuziv,
// twice as long as the 0.8 s of the others.
const TimedMember kFreeSpinTimedPickerMembers[] = {
    {"VevererUredari", "vevereruredari", "WINDOW_VevererUredari_Freespin",
     WINDOW_KEY::buffalo_freedom_free_game, kWheels, 0.8, 2.5 + kFreeSpinTimedPickerFade,
     Regist<WINDOW_VevererUredari_Freespin>},
    {"GoldBonus", "goldbonus", "WINDOW_Goldbonus_Freespin", WINDOW_KEY::slot_selectFreespin, kWheels, 0.8,
     2.5 + kFreeSpinTimedPickerFade, Regist<WINDOW_SlotGoldBonus_Freespin>},
    {"DoziveZazor", "goldenvagas", "WINDOW_GoldenVagas_Freespin", WINDOW_KEY::golden_vegas_free_game, kWheels,
     0.8, 2.5 + kFreeSpinTimedPickerFade, Regist<WINDOW_DoziveZazor_Freespin>},
    {"RarozeVuziv",
     "rarozevuziv",
     "WINDOW_RarozeVuziv_Freespin",
     WINDOW_KEY::slot_select_free_game,
     {"idle/Wheel_7", "idle/Wheel_4"},
     0.7 + 0.3 + 1.6 - 1,
     1.2,
     Regist<WINDOW_RarozeVuziv_Freespin>},
    {"RidodirAdir",
     "ridodiradir",
     "WINDOW_RidodirAdir_Freespin",
     WINDOW_KEY::slot_select_free_game,
     {"panel_touch/touch_1", "panel_touch/touch_2"},
     0.8,
     2.5 + 0.6,
     Regist<WINDOW_RidodirAdir_Freespin>},
};

class TimedPickerTour : public PickerTour, public testing::WithParamInterface<TimedMember> {
protected:
    // Loads the packs, registers the window under the row's key and then connects the callback,
    // which notes each number and the time it came.
    TimedPickerTour() {
        const TimedMember& m = GetParam();
        LoadPicker(m.folder);
        picker = m.regist("slot/" + m.folder + "/blueprints", m.asset, m.key);
        picker->onSelectFreeSpinResult = {picker.get(), [this](int option) {
                                              reports.push_back(option);
                                              reportedAt = Clock::time();
                                          }};
    }

    // openedAt is taken right after opening, with no frame in between, so the countdown can be
    // measured from it.
    void Open() {
        reports.clear();
        gui->OpenWindow(GetParam().key);
        openedAt = Clock::time();
    }
    // The frames let the closing take effect before the window is opened again.
    void Close() {
        gui->CloseWindow(GetParam().key);
        RunFrames();
    }
    std::string Touch(int index) const {
        return Format("{0}/{1}", GetParam().asset, GetParam().touches.at(index));
    }
    // Picks out the row whose options are boxes; its looks and its reported number follow other
    // rules.
    bool IsBox() const { return GetParam().name == "RidodirAdir"; }
    // What the member reports for a touch of that option.
    int Expected(int index) const {
        // select_Type is the drawn feature, 0 or 1, so it must be read after opening. If 0 was
        // drawn, touching the second box still reports 1. The cast fits only the RidodirAdir row,
        // which IsBox ensures.
        return IsBox() ? dynamic_cast<WINDOW_RidodirAdir_Freespin*>(picker.get())->select_Type + 1
                       : index + 1;
    }

    Handle<FreeSpinTimedPicker> picker;
    std::vector<int> reports;
    double reportedAt = 0;
    double openedAt = 0;
};

TEST_P(TimedPickerTour, ATouchAfterTheOpeningIsReportedOnceAfterTheEnding) {
    // Twice: each opening shows the window anew and takes a new pick.
    for (const int pick : {1, 0}) {
        Open();
        RunFrames();
        EXPECT_FALSE(CanTap(Touch(pick))) << "no touch during the opening";
        // Just past the opening, when the panel must be fully visible and the options must take
        // touches.
        Wait(GetParam().opening + 0.1);
        EXPECT_EQ(picker->node()->GetComponent<UxPanel>()->alpha(), 1);
        if (pick == 1) Shot(Format("picker_{0}", GetParam().name));
        Tap(Touch(pick));
        const double pickedAt = Clock::time();
        // 1 - pick is the other one of the first two options, which every row has.
        EXPECT_FALSE(CanTap(Touch(1 - pick))) << "one pick only";
        if (IsBox()) {
            // The touched box shows the feature drawn at opening, and the other box the other one.
            constexpr std::string_view kBoxes[] = {"FirstBox", "SecondBox"};
            constexpr std::string_view kTypes[] = {"respin", "wild"};
            // Turns the reported number back into an index into kTypes.
            const int type = Expected(pick) - 1;
            // Tells whether a box shows the given feature on its "ok" side, for the touched box,
            // or its "off" side, for the other.
            const auto face = [&](int box, std::string_view side, int t) {
                return IsShown(
                    Format("{0}/idle/{1}/{2}/{3}", GetParam().asset, kBoxes[box], side, kTypes[t]));
            };
            // Example: the second box is touched and type 0 was drawn. SecondBox shows ok/respin
            // and not ok/wild, while FirstBox shows off/wild and not ok/wild.
            EXPECT_TRUE(face(pick, "ok", type));
            EXPECT_FALSE(face(pick, "ok", 1 - type));
            EXPECT_TRUE(face(1 - pick, "off", 1 - type));
            EXPECT_FALSE(face(1 - pick, "ok", 1 - type));
        } else {
            // A wheel marks the pick with a line and covers the others in black.
            EXPECT_TRUE(IsShown(Touch(pick) + "/Line_Select"));
            EXPECT_TRUE(IsShown(Touch(1 - pick) + "/Back_black"));
            EXPECT_FALSE(IsShown(Touch(pick) + "/Back_black"));
        }
        Wait(0.5);
        if (pick == 1) Shot(Format("picker_{0}_picked", GetParam().name));
        WaitFor("the report", [&] { return !reports.empty(); }, 10);
        // Measured from the touch, with three frames allowed for rounding to frame boundaries.
        EXPECT_NEAR(reportedAt - pickedAt, GetParam().endingAfterPick, 3 * Clock::kFrameSeconds);
        EXPECT_EQ(reports, std::vector{Expected(pick)});
        // Leaves time for a second report to show up, which would be an error.
        Wait(1);
        EXPECT_EQ(reports.size(), 1u) << "and only once";
        // This picker is gone from the registry after its report, without a call from the machine.
        if (GetParam().name == "RarozeVuziv")
            EXPECT_FALSE(gui->GetWindow(GetParam().key)) << "it closes itself";
        Close();
    }
}

// The minute counts from the opening call, so the opening animation is part of it. The countdown
// window fills the last ten seconds, from 50 s to 60 s.
TEST_P(TimedPickerTour, UntouchedTheCountdownPicksAfterAMinute) {
    Open();
    WaitUntilShown("WINDOW_CountDown", 60);
    EXPECT_NEAR(Clock::time() - openedAt, 50, 0.1);
    WaitUntilGone("WINDOW_CountDown", 11);
    EXPECT_NEAR(Clock::time() - openedAt, 60, 0.1);
    WaitFor("the report", [&] { return !reports.empty(); }, 10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports[0], 1);
    // The automatic pick may be any option: up to 3 for the wheels, up to 2 for the other rows.
    // ssize is signed and so compares directly with the int.
    EXPECT_LE(reports[0], std::ssize(GetParam().touches));
    Close();
}

// The row's name becomes the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(, TimedPickerTour, testing::ValuesIn(kFreeSpinTimedPickerMembers),
                         [](const testing::TestParamInfo<TimedMember>& info) { return info.param.name; });

}  // namespace
