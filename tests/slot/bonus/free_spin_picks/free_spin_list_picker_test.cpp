/*
 * Checks free spin pickers that offer a list of options and report the chosen one through a
 * callback as a number counted from 1. A table describes each picker with its pack, options and
 * timings, and the parameterized fixture registers the window from its row and records reports
 * with their times. The touch tests run on the first row, the countdown test on all four. Every
 * opening follows the same course: a start delay without touch, one pick by the player or the
 * countdown, an ending, then the report.
 */
#include <optional>

#include "model/db/game.h"
#include "picker_tour.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/free_spin_picks/window_slot_child_of_success_freespin.h"
#include "slot/bonus/free_spin_picks/window_slot_oz_freespin.h"
#include "slot/bonus/free_spin_picks/window_slot_the_universe_freespin.h"
#include "slot/bonus/free_spin_picks/window_slot_three_little_pigs_freespin.h"
#include "slot/room/window_count_down.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

// All four pickers share this key, which works because each test registers just one of them.
constexpr WINDOW_KEY kKey = WINDOW_KEY::slot_selectFreespin;

// One row per picker. The order of the options matters: the index of an option plus one is the
// number expected in the report.
struct Member {
    std::string name;
    std::string folder;
    std::string asset;
    std::vector<std::string> options;
    double startDelay;
    double endingAfterPick;  // until the option's number is reported
    // A plain function pointer to an instance of Regist, so that a row can name its concrete
    // window class while the tests handle the common base.
    Handle<FreeSpinListPicker> (*regist)(const std::string& pack, const std::string& asset);
};

template <class T>
Handle<FreeSpinListPicker> Regist(const std::string& pack, const std::string& asset) {
    return GUIController::instance()->RegistWindow<T>(pack, asset, kKey);
}

// About a hundred frames of fading, at 0.01 a frame.
constexpr double kFade = 100 * Clock::kFrameSeconds;

// Delays are in seconds. An ending of 2.5 + kFade means a fixed wait followed by a fade counted in
// frames, so it depends on the frame length; the pigs have a fixed 1.7 s instead.
const Member kMembers[] = {
    {"ChildOfSuccess",
     "childofsuccess",
     "WINDOW_SlotChildOfSuccess_Freespin",
     {"Dragon", "Phoenix", "Ship", "Turtle"},
     3,
     2.5 + kFade,
     Regist<WINDOW_SlotChildOfSuccess_Freespin>},
    {"Oz",
     "oz",
     "WINDOW_SlotOz_Freespin",
     {"Dorothy", "Scarecrow", "Woodcutter", "Lion"},
     3,
     2.5 + kFade,
     Regist<WINDOW_SlotOz_Freespin>},
    {"TheUniverse",
     "theuniverse",
     "WINDOW_Theuniverse_Freespin",
     {"Sun", "Earth", "Jupiter", "Saturn"},
     3,
     1,
     Regist<WINDOW_SlotTheUniverse_Freespin>},
    {"ThreeLittlePigs",
     "threelittlepigs",
     "WINDOW_ThreeLittlePigs_Freespin",
     {"ThirdPig", "SecondPIg", "FirstPig"},
     2.5,
     2.5 + 1.7,
     Regist<WINDOW_SlotThreeLittlePigs_Freespin>},
};

class ListPickerTour : public PickerTour, public testing::WithParamInterface<Member> {
protected:
    // The packs must be in place before the row's function registers the window. The callback is
    // set once and stays in force across reopening, which is why the tests clear the reports
    // themselves.
    ListPickerTour() {
        const Member& m = GetParam();
        LoadPicker(m.folder);
        picker = m.regist("slot/" + m.folder + "/blueprints", m.asset);
        picker->onSelectFreeSpinResult = {picker.get(), [this](int option) {
                                              reports.push_back(option);
                                              reportedAt = Clock::time();
                                          }};
    }

    void Open() {
        gui->OpenWindow(kKey);
        openedAt = Clock::time();
    }
    std::string Option(int index) const {
        return Format("{0}/idle/{1}", GetParam().asset, GetParam().options.at(index));
    }
    int options() const { return static_cast<int>(GetParam().options.size()); }
    // Back_black is the dark cover over an option that was not chosen.
    bool IsDimmed(int index) const { return IsShown(Option(index) + "/Back_black"); }

    Handle<FreeSpinListPicker> picker;
    std::vector<int> reports;
    double reportedAt = 0;
    double openedAt = 0;
};

TEST_P(ListPickerTour, ATouchAfterTheStartDelayIsReportedOnceAfterTheEnding) {
    const int last = options() - 1;
    // The universe tells the machine of the option a second after the touch, and that it is done after the
    // fade.
    std::optional<double> doneAt;
    // The cast gives null for the other pickers, and doneAt then stays empty.
    if (const auto universe = dynamic_cast<WINDOW_SlotTheUniverse_Freespin*>(picker.get()))
        universe->onSelectFreeSpinResultEx = {picker.get(), [&](bool done) {
                                                  if (done) doneAt = Clock::time();
                                              }};
    Open();
    Wait(GetParam().startDelay - 0.3);
    EXPECT_FALSE(CanTap(Option(last))) << "no touch during the start delay";
    // Now 0.2 s past the start delay, so the option must take the tap.
    Wait(0.5);
    Shot(Format("picker_{0}", GetParam().name));
    Tap(Option(last));
    const double pickedAt = Clock::time();
    EXPECT_FALSE(CanTap(Option(0))) << "one pick only";
    // The universe's rocket flies first.
    Wait(GetParam().name == "TheUniverse" ? 1.1 : 0.4);
    // Every option except the picked one must be dark.
    for (int i = 0; i < options(); ++i) EXPECT_EQ(IsDimmed(i), i != last) << i;
    Shot(Format("picker_{0}_picked", GetParam().name));

    WaitFor("the report", [&] { return !reports.empty(); }, 10);
    // Three frames of tolerance, since both the waits and the callback fall on frame boundaries.
    EXPECT_NEAR(reportedAt - pickedAt, GetParam().endingAfterPick, 3 * Clock::kFrameSeconds);
    // The last index plus one: 4 for a picker with four options, 3 for the pigs.
    EXPECT_EQ(reports, std::vector{last + 1});
    // Long enough to catch a second report, and also the universe's done signal, which follows its
    // report by 2.5 s and a fade.
    Wait(4.5);
    EXPECT_EQ(reports, std::vector{last + 1}) << "and only once";
    if (GetParam().name == "TheUniverse") {
        ASSERT_TRUE(doneAt);
        EXPECT_NEAR(*doneAt - pickedAt, 1 + 2.5 + kFade, 3 * Clock::kFrameSeconds);
    }
    gui->CloseWindow(kKey);
}

// The machines' own tours touch their pickers; the countdown that picks for an idle player is the window's.
class ListPickerCountdownTour : public ListPickerTour {};

// Runs with auto spin off and on, which sets the idle time to 60 s or 30 s. The time counts from
// the end of the start delay, and the countdown window covers its last ten seconds.
TEST_P(ListPickerCountdownTour, UntouchedTheCountdownPicksOneOfTheFirstThree) {
    for (const bool autoSpin : {false, true}) {
        DB::Game().isSlotAutoSpin.set_value(autoSpin);
        const double countdown = autoSpin ? 30 : 60;
        reports.clear();
        Open();
        WaitUntilShown("WINDOW_CountDown", countdown + 10);
        // With a start delay of 3 s the countdown appears at 3 + 60 - 10 = 53 s, or at 23 s during
        // auto spin.
        EXPECT_NEAR(Clock::time() - openedAt, GetParam().startDelay + countdown - 10, 0.1) << autoSpin;
        // Its dial keeps to the corner that the window gives it, clear of every option.
        Wait(0.5);
        if (!autoSpin) Shot(Format("picker_{0}_countdown", GetParam().name));
        for (int i = 0; i < options(); ++i)
            EXPECT_TRUE(AreaOf("WINDOW_CountDown/Event/Rim").Intersection(AreaOf(Option(i))).isEmpty()) << i;
        // Ten seconds of countdown and one of slack.
        WaitUntilGone("WINDOW_CountDown", 11);
        EXPECT_NEAR(Clock::time() - openedAt, GetParam().startDelay + countdown, 0.1) << autoSpin;
        WaitFor("the report", [&] { return !reports.empty(); }, 10);
        // An assertion, because the next lines read the first report.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_GE(reports[0], 1);
        // The upper bound is 3 even for the pickers with four options: the automatic pick never
        // reaches the fourth.
        EXPECT_LE(reports[0], 3);
        gui->CloseWindow(kKey);
        RunFrames();
    }
    // The flag lives in the shared game data, so it is put back for the tests that follow.
    DB::Game().isSlotAutoSpin.set_value(false);
}

// The first round picks option 0 and so darkens the others. The second round then fails if opening
// does not restore the covers, the panel's alpha and the colours of the names.
TEST_P(ListPickerTour, AReopenedPickerShowsEveryOptionAndTakesANewPick) {
    for (const int pick : {0, 1}) {
        reports.clear();
        Open();
        RunFrames();
        EXPECT_EQ(picker->node()->GetComponent<UxPanel>()->alpha(), 1);
        for (int i = 0; i < options(); ++i) {
            EXPECT_FALSE(IsDimmed(i)) << i;
            // Not every option needs a Name node; where Find returns nothing, the colour check is
            // skipped.
            if (const Handle<Node> name =
                    picker->node()->Find(Format("idle/{0}/Name", GetParam().options[i])))
                EXPECT_EQ(name->GetComponent<Ux2DSprite>()->color(), Color::White()) << i;
        }
        Wait(GetParam().startDelay + 0.2);
        Tap(Option(pick));
        WaitFor("the report", [&] { return !reports.empty(); }, 10);
        EXPECT_EQ(reports, std::vector{pick + 1});
        gui->CloseWindow(kKey);
        RunFrames();
    }
}

const auto kName = [](const testing::TestParamInfo<Member>& info) { return info.param.name; };
// The countdown suite has a class of its own so that it can run over all rows while the touch
// tests run over one. The row's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(, ListPickerTour, testing::Values(kMembers[0]), kName);
INSTANTIATE_TEST_SUITE_P(, ListPickerCountdownTour, testing::ValuesIn(kMembers), kName);

}  // namespace
