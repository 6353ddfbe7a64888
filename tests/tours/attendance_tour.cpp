#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "hud/proc_event.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/web_records.h"
#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "standin/account/welcome_back.h"
#include "standin/web/promotions.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kDays = "WINDOW_7Days";
constexpr std::string_view kPass = "WINDOW_Attendance";
constexpr std::string_view kAttendanceWelcome = "WINDOW_777";
constexpr std::string_view kAttendancePay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kAttendanceBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kWheelCollect = "WINDOW_WHEELVIP/RESULT/TotalAni/Total/BtnCollect";
constexpr std::string_view kAttendanceThanksOk = "WINDOW_SuccessBuy/.../BtnOK";

std::string AttendancePath(std::string_view window, std::string_view path) {
    return fmt::format("{}/Bg/{}", window, path);
}

std::string Day(int day) {
    return AttendancePath(kDays, fmt::format("Day{}/Btn", day));
}

std::string PassDay(std::string_view track, int day) {
    return AttendancePath(kPass, fmt::format("{}/Day{}/Btn", track, day));
}

// The stand-in's promotions each run for a week of February 2027, a phase a day, and all at once in the
// first week of March.
DateTime February(int day, int hour = 12) {
    return DateTime(2027, 2, day, hour, 0, 0);
}

class AttendanceTour : public GameTour {
protected:
    void LogInOn(DateTime day, const Player& player = Veteran()) {
        Calendar::Pin(day);
        LoginAs(player);
    }

    const standin::Promotion& Promotion(std::string_view id) {
        for (const standin::Promotion& each : servers.player().State<standin::Promotions>().all) {
            if (each.id == id) return each;
        }
        GiveUp(fmt::format("no promotion {}", id));
    }

    void Finish(Routine routine) {
        const Ref<Job> job = Job::Make(std::move(routine));
        WaitFor("the request", [&] { return !job->isRunning(); }, 35);
    }

    // Until its flight has landed and the top bar has counted up.
    void Take(std::string_view button) {
        Tap(button);
        Wait(2.5);
    }

    // The service takes the first day and pays it after the game has stopped waiting for its answer.
    void TakeTheFirstDayAnsweredLate(DateTime day) {
        LogInOn(day);
        WaitUntilShown(Day(1));
        const BigInteger before = servers.Balance();
        servers.NextWeb("attendance.php").Delay(35);
        Tap(Day(1));
        Wait(36);
        EXPECT_EQ(servers.Balance() - before, BigInteger(1'000'000));
        ExpectBalancesAsTheServers();
        EXPECT_FALSE(CanTap(Day(1)));
    }

    // The service carries out the unanswered day as it comes back, while the game still waits for the event
    // list that it asked for after the day, which goes unanswered too. The game asks for the list again.
    void PayTheUnansweredDayWhileItsListIsAwaited(std::string_view page, int lists) {
        const BigInteger before = servers.Balance();
        WaitFor(
            "the event list asked for again", [&] { return servers.CountWeb("get_event.php") == lists + 1; },
            40);
        const std::vector<standin::WebRequest> asked = servers.ReceivedWeb(page);
        ASSERT_EQ(asked.size(), 1u);
        servers.casino().Serve(asked.back());
        ASSERT_GT(servers.Balance(), before);
        WaitFor(
            "the event list asked for once more",
            [&] { return servers.CountWeb("get_event.php") == lists + 2; }, 40);
        Wait(2.5);
    }

    // The service answers the event list asked for after the unanswered day first, from the progress before
    // it, and only then pays the day, as its web threads may when it comes back.
    void PayTheUnansweredDayAfterItsListIsAnswered(std::string_view page, int lists) {
        const BigInteger before = servers.Balance();
        WaitFor(
            "the event list asked for after the day",
            [&] { return servers.CountWeb("get_event.php") == lists + 1; }, 160);
        const std::vector<standin::WebRequest> asked = servers.ReceivedWeb(page);
        ASSERT_EQ(asked.size(), 1u);
        servers.casino().Serve(asked.back());
        ASSERT_GT(servers.Balance(), before);
        Wait(ProcEvent::kSettlingListPause + 2.5);
    }

    // The pass bought in its fifth phase owes four VIP days; one of them is taken.
    void TakeAVipDayOfAPassBoughtLate(int day) {
        LogInOn(February(12));
        Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
        Tap(kAttendancePay);
        WaitUntilGone(AttendancePath(kPass, "VIP/Btn"), 5);
        Tap(PassDay("VIP", day));
    }
};

TEST_F(AttendanceTour, EachDayIsTakenOnceInItsPhaseUntilTheEventEnds) {
    LogInOn(February(1));
    WaitUntilShown(Day(1));
    Wait(0.6);
    Shot("attendance_due");
    EXPECT_FALSE(IsShown(AttendancePath(kDays, "BtnClose")));
    EXPECT_FALSE(CanTap(Day(2)));
    // A day that is not yet due still names what its button will do.
    EXPECT_EQ(TextOf(Day(2) + "/DS"), "Collect");

    const BigInteger before = servers.Balance();
    Take(Day(1));
    Shot("attendance_taken");
    EXPECT_EQ(servers.Balance() - before, BigInteger(1'000'000));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "BtnClose")));
    EXPECT_THAT(TextOf(AttendancePath(kDays, "Until_Label/Reset_Label")),
                testing::StartsWith("Receive At: 11:59:"));
    EXPECT_FALSE(CanTap(Day(1)));
    EXPECT_FALSE(CanTap(Day(2)));

    // Left open into the next phase, the window offers the next day by itself.
    for (int day = 2; day <= 7; ++day) {
        Calendar::Pin(February(day, 0).AddSeconds(5));
        WaitFor("the next day", [&] { return CanTap(Day(day)); }, 3);
        EXPECT_FALSE(IsShown(AttendancePath(kDays, "BtnClose")));
        Take(Day(day));
        ExpectBalancesAsTheServers();
    }
    EXPECT_EQ(servers.Balance() - before, BigInteger(16'000'000));
    EXPECT_EQ(servers.Count<CLLSRefreshExpBoostReq>(), 1);  // the fifth day's boost
    EXPECT_GT(DB::Packet().cllsLoginAck.value()->m_iBoostExp, 0);
    EXPECT_EQ(TextOf(AttendancePath(kDays, "Until_Label/Reset_Label")),
              "That was the last day of the event. Well played!");
    EXPECT_EQ(Promotion("attend_feb").step, 7);

    Calendar::Pin(February(8, 0));
    WaitUntilGone(kDays, 3);
}

// A player who comes only on the event's last day takes its first day then, and the window says no more than
// that the event's days are over: the six others were never taken.
TEST_F(AttendanceTour, ADayTakenOnTheLastDayEndsTheEventWithoutClaimingTheOthers) {
    LogInOn(February(7));
    WaitUntilShown(Day(1));
    Take(Day(1));
    EXPECT_EQ(Promotion("attend_feb").step, 1);
    EXPECT_EQ(TextOf(AttendancePath(kDays, "Until_Label/Reset_Label")),
              "That was the last day of the event. Well played!");
    EXPECT_FALSE(IsShown(AttendancePath(kDays, "Day2/Complete")));
}

TEST_F(AttendanceTour, AFailedCollectLeavesTheDayLockedButTheWindowClosable) {
    LogInOn(February(3));
    WaitUntilShown(Day(1));
    servers.NextWeb("attendance.php").Answer("[1]");
    Tap(Day(1));
    WaitUntilShown(AttendancePath(kDays, "BtnClose"));
    Tap(Day(1));
    Wait(1);
    EXPECT_EQ(servers.CountWeb("attendance.php"), 1);
    EXPECT_EQ(Promotion("attend_feb").step, 0);
    ExpectBalancesAsTheServers();
    Tap(AttendancePath(kDays, "BtnClose"));
    WaitUntilGone(kDays);
    EXPECT_TRUE(CanTap("WINDOW_UI/Chip/Btn"));
}

// The service takes the day and pays it after the game has stopped waiting for its answer: the game asks
// again, and the top bar and the day come to what the service holds. The collect lock holds until the window
// is reopened, so the next phase's day is shown due but not asked for.
TEST_F(AttendanceTour, ADayPaidAfterTheWindowStoppedWaitingIsShownTaken) {
    TakeTheFirstDayAnsweredLate(February(3));
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "Until_Label/Reset_Label")));
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "BtnClose")));

    Calendar::Pin(February(4, 0).AddSeconds(5));
    WaitFor("the next day", [&] { return CanTap(Day(2)); }, 3);
    Tap(Day(2));
    Wait(1);
    EXPECT_EQ(servers.CountWeb("attendance.php"), 1);
    EXPECT_EQ(Promotion("attend_feb").step, 1);
    ExpectBalancesAsTheServers();
    PressBack();
    WaitUntilGone(kDays);
}

// Neither the day nor the event list asked for then is answered, and the service pays the day as it comes
// back, while the game still waits for that list: the list is asked for again, and the day and the top bar
// come to what the service holds.
TEST_F(AttendanceTour, ADayPaidWhileItsListWentUnansweredIsShownTakenWithItsPrize) {
    LogInOn(February(3));
    WaitUntilShown(Day(1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("attendance.php").Ignore();
    servers.NextWeb("get_event.php").Ignore();
    Tap(Day(1));
    PayTheUnansweredDayWhileItsListIsAwaited("attendance.php", lists);
    EXPECT_EQ(Promotion("attend_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "Day1/Complete")));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "BtnClose")));
}

// The service comes back and answers the event list asked for after the unanswered day before it pays the
// day: the list still shows the day due, so it is asked for again a little later, and the day shows taken.
TEST_F(AttendanceTour, ADayPaidAfterItsListWasAnsweredIsShownTaken) {
    LogInOn(February(3));
    WaitUntilShown(Day(1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("attendance.php").Ignore();
    Tap(Day(1));
    PayTheUnansweredDayAfterItsListIsAnswered("attendance.php", lists);
    EXPECT_EQ(Promotion("attend_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "Day1/Complete")));
    EXPECT_FALSE(IsShown(AttendancePath(kDays, "Day1/Focus")));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(AttendancePath(kDays, "BtnClose")));
}

// In the first week of March the lobby opens the attendance, the pass and the lottery one after another. The
// attendance's day of the last phase, paid late, takes its every day: the list asked for again keeps it in
// its place, and the lobby still goes on to the pass and then the lottery.
TEST_F(AttendanceTour, ALastDayPaidLateKeepsTheEventsThatFollowIt) {
    TakeTheFirstDayAnsweredLate(DateTime(2027, 3, 7, 12, 0, 0));
    Tap(AttendancePath(kDays, "BtnClose"));
    WaitUntilShown(PassDay("Free", 1));
    EXPECT_FALSE(IsShown("WINDOW_Mega"));
    PressBack();
    WaitUntilShown("WINDOW_Mega/Bg/BtnClose");
}

TEST_F(AttendanceTour, NothingToTakeOnlySetsTheClockAgain) {
    LogInOn(February(3));
    WaitUntilShown(Day(1));
    servers.NextWeb("attendance.php").Answer(R"([0, "none"])");
    const int syncs = servers.CountWeb("unixtime.php");
    Tap(Day(1));
    Wait(1);
    EXPECT_EQ(servers.CountWeb("unixtime.php"), syncs + 1);
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(Day(1)));
}

TEST_F(AttendanceTour, TheWindowKeepsToItsEventWhenANewListComes) {
    LogInOn(February(3));
    WaitUntilShown(Day(1));
    const std::string list = fmt::format(
        R"([0, [{{"type": "Relay", "eventID": "other", "start": "2027-02-01", "end": "2027-02-09", "items": []}},
                {{"type": "Attendance", "eventID": "attend_feb", "start": "2027-01-31 20:00:00",
                  "end": "2027-02-07 20:00:00", "items": [1, 2, 3, 4, 5, 6, 7]}}],
            [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]])");
    servers.NextWeb("get_event.php").Answer(list);
    Finish(ProcEvent::GetEvent());
    Take(Day(1));
    EXPECT_EQ(Promotion("attend_feb").step, 1);
    ExpectBalancesAsTheServers();

    servers.NextWeb("get_event.php").Answer("[0, [], [], [], [], [], []]");
    Finish(ProcEvent::GetEvent());
    WaitUntilGone(kDays, 3);
}

TEST_F(AttendanceTour, ThePassSellsItsVipDaysAndTheMissedOnesAreCaughtUpOn) {
    LogInOn(February(10));  // its third phase
    WaitUntilShown(PassDay("Free", 1));
    Wait(0.6);
    Shot("pass_locked");
    EXPECT_FALSE(CanTap(PassDay("VIP", 1)));
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "VIP/Day1/Lock")));
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "BtnClose")));

    const BigInteger before = servers.Balance();
    Take(PassDay("Free", 1));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "BtnClose")));

    // Backing out of the store's sheet leaves the track locked.
    Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    Tap(kAttendanceBackOut);
    Tap(kBoxRight);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "VIP/Btn/Btn_box")));

    Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    Tap(kAttendancePay);
    WaitUntilGone(AttendancePath(kPass, "VIP/Btn"), 5);
    Shot("pass_bought");
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    EXPECT_EQ(servers.Balance(), before + 1'000'000);  // the pass itself brings no chips
    // Two phases have gone by: their VIP days are owed, and the third is today's.
    EXPECT_TRUE(CanTap(PassDay("VIP", 1)));
    EXPECT_TRUE(CanTap(PassDay("VIP", 2)));
    EXPECT_TRUE(CanTap(PassDay("VIP", 3)));
    EXPECT_FALSE(CanTap(PassDay("VIP", 4)));
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "BtnClose")));

    Take(PassDay("VIP", 1));
    Take(PassDay("VIP", 3));
    EXPECT_EQ(servers.Balance(), before + 6'000'000);
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(CanTap(PassDay("VIP", 1)));
    EXPECT_FALSE(CanTap(PassDay("VIP", 3)));
    EXPECT_EQ(Promotion("pass_feb").catchUp, std::vector<std::string>{"V2"});

    // The second VIP day spins the wheel, which the back key does not leave, and comes back to the pass.
    Tap(PassDay("VIP", 2));
    WaitUntilShown("WINDOW_WHEELVIP/.../Hub");
    WaitUntilGone(kPass);
    PressBack();
    WaitUntilShown(kWheelCollect, 15);
    Wait(0.6);
    Shot("pass_wheel");
    const standin::LedgerEntry won = servers.player().Ledger().back();
    EXPECT_EQ(won.reason, "attendance pass wheel");
    EXPECT_EQ(TextOf("WINDOW_WHEELVIP/.../Label_Total"), Utils::GetMoneyCommaString(won.amount.ToString()));
    Tap(kWheelCollect);
    Tap(kWheelCollect);
    WaitUntilShown(AttendancePath(kPass, "BtnClose"), 4);
    EXPECT_FALSE(IsShown("WINDOW_WHEELVIP"));
    Wait(1);
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(Promotion("pass_feb").catchUp.empty());
    Tap(AttendancePath(kPass, "BtnClose"));
    WaitUntilGone(kPass);
}

// Left open, the pass offers each day of its free track in its own phase, once, with the wheel on the fourth
// and the scratch card on the seventh, and closes when its week is over.
TEST_F(AttendanceTour, ThePassRunsThroughItsWeek) {
    LogInOn(February(8));  // its first phase
    WaitUntilShown(PassDay("Free", 1));
    const BigInteger chips = servers.Balance();
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    for (int day = 1; day <= 7; ++day) {
        if (day > 1) {
            Calendar::Pin(February(day + 7));
            WaitFor("the next day", [&] { return CanTap(PassDay("Free", day)); }, 3);
        }
        EXPECT_FALSE(IsShown(AttendancePath(kPass, "BtnClose")));
        EXPECT_FALSE(CanTap(PassDay("Free", day + 1)));
        if (day == 4) {
            Tap(PassDay("Free", day));
            WaitUntilShown(kWheelCollect, 15);
            Tap(kWheelCollect);
        } else if (day == 7) {
            Tap(PassDay("Free", day));
            WaitUntilShown("WINDOW_Scratch/Bg/Pack02/BtnSkip");
            Wait(0.6);
            Tap("WINDOW_Scratch/Bg/Pack02/BtnSkip");
            WaitFor("the count", [&] { return CanTap(AttendancePath("WINDOW_Scratch", "BtnClose")); }, 10);
            Wait(1.5);
            Tap(AttendancePath("WINDOW_Scratch", "BtnClose"));
        } else {
            Take(PassDay("Free", day));
        }
        WaitUntilShown(AttendancePath(kPass, "BtnClose"), 4);
        Wait(1.5);
        EXPECT_FALSE(CanTap(PassDay("Free", day)));
        ExpectBalancesAsTheServers();
        EXPECT_EQ(Promotion("pass_feb").step, day);
    }
    EXPECT_EQ(servers.Balance(standin::Currency::Gems) - gems, BigInteger(8));
    int paid = 0;
    for (const standin::LedgerEntry& entry : servers.player().Ledger())
        paid += entry.reason.starts_with("attendance");
    EXPECT_EQ(paid, 7);
    EXPECT_GT(servers.Balance() - chips, BigInteger(6'000'000));
    EXPECT_EQ(TextOf(AttendancePath(kPass, "Until_Label/Reset_Label")),
              "That was the last day of the event. Well played!");

    Calendar::Pin(February(15));
    WaitUntilGone(kPass, 3);
}

TEST_F(AttendanceTour, AFailedPassCollectLeavesItClosable) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    servers.NextWeb("vip_attendance.php").Answer("[1]");
    Tap(PassDay("Free", 1));
    WaitUntilShown(AttendancePath(kPass, "BtnClose"));
    Tap(AttendancePath(kPass, "BtnClose"));
    WaitUntilGone(kPass);
}

// The service pays today's VIP day after the game has stopped waiting for its answer: the game asks again,
// and the top bar and the pass come to what the service holds, with the owed days still to take.
TEST_F(AttendanceTour, APassDayPaidAfterTheWindowStoppedWaitingIsShownTaken) {
    LogInOn(February(12));
    Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    Tap(kAttendancePay);
    WaitUntilGone(AttendancePath(kPass, "VIP/Btn"), 5);
    const BigInteger before = servers.Balance();
    servers.NextWeb("vip_attendance.php").Delay(35);
    Tap(PassDay("VIP", 5));
    Wait(36);
    EXPECT_EQ(servers.Balance() - before, BigInteger(10'000'000));
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(CanTap(PassDay("VIP", 5)));
    EXPECT_TRUE(CanTap(PassDay("VIP", 1)));

    // The collect lock holds until the window is reopened: an owed day is not asked for, and the pass can
    // still be closed.
    Tap(PassDay("VIP", 1));
    Wait(1);
    EXPECT_EQ(servers.CountWeb("vip_attendance.php"), 1);
    EXPECT_EQ(servers.Balance() - before, BigInteger(10'000'000));
    Tap(AttendancePath(kPass, "BtnClose"));
    WaitUntilGone(kPass);
    Tap("LobbyBanner/Attendance");
    WaitFor("the owed day", [&] { return CanTap(PassDay("VIP", 1)); });
    EXPECT_FALSE(CanTap(PassDay("VIP", 5)));
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "BtnClose")));
    Take(PassDay("VIP", 1));
    EXPECT_EQ(servers.Balance() - before, BigInteger(15'000'000));
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(CanTap(PassDay("VIP", 1)));
}

// Neither the day nor the event list that the pass asks for then is answered: the pass keeps its days and
// shows the day due, takes no tap on it until it is reopened, and the lobby can open it again.
TEST_F(AttendanceTour, AnUnansweredPassDayWhoseListIsNotAnsweredEitherKeepsThePass) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    servers.NextWeb("vip_attendance.php").Ignore();
    servers.NextWeb("get_event.php").Ignore();
    Tap(PassDay("Free", 1));
    Wait(65);
    EXPECT_EQ(servers.Count<CLLSRefrescashReq>(), 1);
    EXPECT_EQ(Promotion("pass_feb").step, 0);
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(PassDay("Free", 1)));
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "BtnClose")));
    Tap(PassDay("Free", 1));
    Wait(1);
    EXPECT_EQ(servers.CountWeb("vip_attendance.php"), 1);
    PressBack();
    WaitUntilGone(kPass);
    Tap("LobbyBanner/Attendance");
    WaitFor("the first day", [&] { return CanTap(PassDay("Free", 1)); });
    Take(PassDay("Free", 1));
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    ExpectBalancesAsTheServers();
}

// The service opens the VIP track after the game has stopped waiting for its answer: the pass asks again and
// offers the days that the purchase brought.
TEST_F(AttendanceTour, AVipTrackOpenedAfterThePassStoppedWaitingIsOffered) {
    LogInOn(February(10));
    WaitUntilShown(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    servers.NextWeb("event_purchase.php").Delay(35);
    Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    Tap(kAttendancePay);
    Wait(36);
    EXPECT_TRUE(Promotion("pass_feb").isVip);
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "VIP/Btn")));
    for (int day = 1; day <= 3; ++day) EXPECT_TRUE(CanTap(PassDay("VIP", day))) << day;
    EXPECT_FALSE(CanTap(PassDay("VIP", 4)));
    Take(PassDay("VIP", 1));
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(CanTap(PassDay("VIP", 1)));
}

// A slow store server takes the pass's payment after the game gave up on its answer and said that the
// purchase did not go through. The store delivers the receipt at the next start: after its thank-you the pass
// opens its VIP track, once, with the days that the purchase brought, and sells it no more.
TEST_F(AttendanceTour, APassWhosePaymentTimedOutIsOpenedAtTheNextStart) {
    EarlierRun([&] {
        LogInOn(February(10));
        WaitUntilShown(AttendancePath(kPass, "VIP/Btn/Btn_box"));
        servers.NextWeb("/store/purchases").Delay(60);
        Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
        Tap(kAttendancePay);
        WaitUntilShown(kBoxRight, 40);
        Tap(kBoxRight);
        EXPECT_TRUE(IsShown(AttendancePath(kPass, "VIP/Btn/Btn_box")));
        EXPECT_EQ(servers.CountWeb("event_purchase.php"), 0);
    });
    Launch();
    Tap(kGuestButton);
    WaitUntilShown(kAttendanceThanksOk, kLoadingLimit);
    Tap(kAttendanceThanksOk);
    WaitFor("the VIP track", [&] { return CanTap(PassDay("VIP", 1)); }, 20);
    EXPECT_TRUE(Promotion("pass_feb").isVip);
    EXPECT_EQ(servers.CountWeb("event_purchase.php"), 1);
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "VIP/Btn")));
    for (int day = 1; day <= 3; ++day) EXPECT_TRUE(CanTap(PassDay("VIP", day))) << day;
    Take(PassDay("Free", 1));
    Take(PassDay("VIP", 3));
    ExpectBalancesAsTheServers();

    PressBack();
    WaitUntilGone(kPass);
    Tap("LobbyBanner/Attendance");
    WaitFor("the owed days", [&] { return CanTap(PassDay("VIP", 1)); });
    Wait(1);
    EXPECT_EQ(servers.CountWeb("event_purchase.php"), 1);
}

// The service pays a day after the game has stopped waiting for it and after the event list, asked for then
// and a few times after while it showed the day due, was answered, so that the pass still offers it.
// Reopened, the pass gets nothing for that day, and then shows it taken and the balances with its prize, and
// can be closed.
TEST_F(AttendanceTour, APassDayPaidAfterItsListWasAnsweredIsShownTakenWhenItGetsNothing) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const BigInteger before = servers.Balance();
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    Tap(PassDay("Free", 1));
    WaitFor(
        "the event list asked for again",
        [&] { return servers.CountWeb("get_event.php") == lists + ProcEvent::kSettlingListAttempts; }, 45);
    Wait(2);
    EXPECT_EQ(Promotion("pass_feb").step, 0);
    const std::vector<standin::WebRequest> asked = servers.ReceivedWeb("vip_attendance.php");
    ASSERT_EQ(asked.size(), 1u);
    servers.casino().Serve(asked.back());
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    EXPECT_GT(servers.Balance(), before);

    Tap(AttendancePath(kPass, "BtnClose"));
    WaitUntilGone(kPass);
    Tap("LobbyBanner/Attendance");
    WaitFor("the first day", [&] { return CanTap(PassDay("Free", 1)); });
    Tap(PassDay("Free", 1));
    WaitUntilShown(AttendancePath(kPass, "BtnClose"), 5);
    Wait(1);
    EXPECT_EQ(servers.CountWeb("vip_attendance.php"), 2);
    EXPECT_FALSE(CanTap(PassDay("Free", 1)));
    ExpectBalancesAsTheServers();
    Tap(AttendancePath(kPass, "BtnClose"));
    WaitUntilGone(kPass);
}

// A pass day and the event list asked for after it go unanswered, and the service pays the day as it comes
// back: the pass asks for the list again, and shows the day taken and its prize on the top bar.
TEST_F(AttendanceTour, APassDayPaidWhileItsListWentUnansweredIsShownTakenWithItsPrize) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    servers.NextWeb("get_event.php").Ignore();
    Tap(PassDay("Free", 1));
    PayTheUnansweredDayWhileItsListIsAwaited("vip_attendance.php", lists);
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "Free/Day1/Complete")));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "BtnClose")));
}

// The same for a pass day: the list answered before the day's payment is asked for again a little later.
TEST_F(AttendanceTour, APassDayPaidAfterItsListWasAnsweredIsShownTaken) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    Tap(PassDay("Free", 1));
    PayTheUnansweredDayAfterItsListIsAnswered("vip_attendance.php", lists);
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "Free/Day1/Complete")));
    EXPECT_FALSE(IsShown(AttendancePath(kPass, "Free/Day1/Focus")));
    ExpectBalancesAsTheServers();
}

// The service stays silent for longer than a few asks of the list and pays the day as it comes back, after
// answering the list then asked for: the list is asked for again until the day shows taken, and its prize
// reaches the top bar.
TEST_F(AttendanceTour, APassDayPaidAfterALongSilenceIsShownTakenWithItsPrize) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    for (int ask = 0; ask < 4; ++ask) servers.NextWeb("get_event.php").Ignore();
    Tap(PassDay("Free", 1));
    PayTheUnansweredDayAfterItsListIsAnswered("vip_attendance.php", lists + 4);
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "Free/Day1/Complete")));
    ExpectBalancesAsTheServers();
}

// The service refuses the list at once while it is away, then comes back within five minutes and pays the
// day: the list is asked for again as far apart as when the service is silent, so that the day still shows
// taken and its prize reaches the top bar.
TEST_F(AttendanceTour, APassDayPaidAfterTheServiceFailedFastForMinutesIsShownTakenWithItsPrize) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    servers.EveryWeb("get_event.php").FailWithStatus(503);
    Tap(PassDay("Free", 1));
    const double tapped = Clock::realTime();
    std::vector<double> askedAt;
    WaitFor(
        "the service to come back",
        [&] {
            while (servers.CountWeb("get_event.php") > lists + std::ssize(askedAt))
                askedAt.push_back(Clock::realTime());
            return Clock::realTime() - tapped >= 135;
        },
        140);
    ASSERT_GE(askedAt.size(), 2u);
    for (size_t ask = 1; ask < askedAt.size(); ++ask)
        EXPECT_GE(askedAt[ask] - askedAt[ask - 1], ProcEvent::kSilentListAskSeconds - 0.1) << "ask " << ask;

    servers.BehaveAgain();
    const std::vector<standin::WebRequest> day = servers.ReceivedWeb("vip_attendance.php");
    ASSERT_EQ(day.size(), 1u);
    servers.casino().Serve(day.back());
    Wait(ProcEvent::kSilentListAskSeconds + ProcEvent::kSettlingListPause + 2.5);
    EXPECT_EQ(Promotion("pass_feb").step, 1);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "Free/Day1/Complete")));
    ExpectBalancesAsTheServers();
}

// The balances asked for after the pass day's list are answered only after the game stopped waiting: their
// late answer still brings the day's prize to the top bar.
TEST_F(AttendanceTour, BalancesAnsweredLateAfterAnUnansweredPassDayReachTheTopBar) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    const int lists = servers.CountWeb("get_event.php");
    servers.NextWeb("vip_attendance.php").Ignore();
    servers.NextWeb("get_event.php").Ignore();
    servers.Next<CLLSRefrescashReq>().Delay(35);
    Tap(PassDay("Free", 1));
    PayTheUnansweredDayWhileItsListIsAwaited("vip_attendance.php", lists);
    EXPECT_NE(DB::Account().balance.value(), servers.Balance());
    Wait(35);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "Free/Day1/Complete")));
    ExpectBalancesAsTheServers();
    EXPECT_EQ(servers.Count<CLLSRefrescashReq>(), 1);
}

// A day whose progress cannot be read is refused whole: the pass keeps its counters and credits nothing.
TEST_F(AttendanceTour, APassDayThatCannotBeReadChangesNothing) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    Ref<Web_Event_Data> pass;
    for (const Ref<Web_Event_Data>& event : DB::Account().web_evnet_data) {
        if (event->event_id == "pass_feb") pass = event;
    }
    ASSERT_TRUE(pass);
    const std::tuple before{pass->state, pass->visit, pass->state2, pass->visit2};
    servers.NextWeb("vip_attendance.php").Answer(R"([0, {"type": "gem", "value": "3"}, [0, 1, 3, "x", 0]])");
    Tap(PassDay("Free", 1));
    WaitUntilShown(AttendancePath(kPass, "BtnClose"));
    EXPECT_EQ(std::tuple(pass->state, pass->visit, pass->state2, pass->visit2), before);
    ExpectBalancesAsTheServers();
}

TEST_F(AttendanceTour, CatchUpDaysOutsideTheWeekArePassedOver) {
    LogInOn(February(10));
    WaitUntilShown(PassDay("Free", 1));
    servers.NextWeb("vip_attendance.php")
        .Answer(R"([0, {"type": "gem", "value": "0"}, [1, "V9", "N0", "V", "N2"]])");
    Tap(PassDay("Free", 1));
    WaitFor("the second day", [&] { return CanTap(PassDay("Free", 2)); });
    EXPECT_TRUE(CanTap(PassDay("Free", 1)));  // the service took nothing
    EXPECT_FALSE(CanTap(PassDay("VIP", 1)));
}

class ScratchDayTour : public AttendanceTour {
protected:
    // The pass bought in its fifth phase owes four VIP days, of which the fourth is a scratch card.
    void SetUp() override {
        TakeAVipDayOfAPassBoughtLate(4);
        WaitUntilShown(kSkip);
        Wait(0.6);
    }

    static constexpr std::string_view kSkip = "WINDOW_Scratch/Bg/Pack02/BtnSkip";
};

TEST_F(ScratchDayTour, TheCardIsRevealedCountedAndPaidThenThePassComesBack) {
    Shot("scratch_card");
    const standin::LedgerEntry won = servers.player().Ledger().back();
    EXPECT_EQ(won.reason, "attendance pass scratch card");
    EXPECT_FALSE(CanTap(AttendancePath("WINDOW_Scratch", "BtnClose")));
    const BigInteger shown = DB::Account().balance.value();

    Tap(kSkip);
    EXPECT_FALSE(CanTap(kSkip));
    WaitFor("the count", [&] { return CanTap(AttendancePath("WINDOW_Scratch", "BtnClose")); }, 10);
    EXPECT_EQ(TextOf("WINDOW_Scratch/.../Label_01"), Utils::GetMoneyCommaString(won.amount.ToString()));
    Wait(2.5);
    Shot("scratch_card_paid");
    EXPECT_EQ(DB::Account().balance.value() - shown, won.amount);
    ExpectBalancesAsTheServers();

    // Untouched, the card goes back to the pass by itself.
    WaitUntilShown(PassDay("VIP", 1), 12);
    WaitUntilGone("WINDOW_Scratch");
}

TEST_F(ScratchDayTour, TheBackKeyBeforeTheFlightStillShowsTheTotal) {
    const standin::LedgerEntry won = servers.player().Ledger().back();
    const BigInteger shown = DB::Account().balance.value();
    PressBack();
    WaitUntilGone("WINDOW_Scratch");
    EXPECT_FALSE(IsShown(kPass));
    EXPECT_EQ(DB::Account().balance.value() - shown, won.amount);
    ExpectBalancesAsTheServers();
}

// The pass bought in its fifth phase owes four VIP days, of which the second spins the VIP wheel.
class WheelDayTour : public AttendanceTour {
protected:
    void SetUp() override {
        TakeAVipDayOfAPassBoughtLate(2);
        WaitUntilShown(kWheelCollect, 15);
    }
};

// The service has paid the wheel as its result shows. Nothing round the wheel takes a touch, and a wheel that
// the game closes before its collect still leaves its total on the balance that the top bar shows, once.
TEST_F(WheelDayTour, AWheelClosedBeforeItsCollectStillShowsItsTotal) {
    const standin::LedgerEntry won = servers.player().Ledger().back();
    EXPECT_EQ(won.reason, "attendance pass wheel");
    const BigInteger shown = DB::Account().balance.value();
    for (const Spot& spot : TappableSpots())
        EXPECT_TRUE(spot.node->IsInside(FindShown("WINDOW_WHEELVIP"))) << spot.node->path() << " is live";
    TapAt(MiddleOf("WINDOW_Lobby/.../Games/TableGame/Baccarat"));
    TapAt(MiddleOf("WINDOW_UI/Chip/Btn"));
    PressBack();
    Wait(2);
    EXPECT_TRUE(IsInLobby());
    EXPECT_TRUE(CanTap(kWheelCollect));
    EXPECT_EQ(DB::Account().balance.value(), shown);

    GUIController::instance()->CloseWindow(WINDOW_KEY::wheel_vip);
    WaitUntilGone("WINDOW_WHEELVIP");
    Wait(2);
    EXPECT_EQ(DB::Account().balance.value() - shown, won.amount);
    ExpectBalancesAsTheServers();
}

TEST_F(AttendanceTour, ARefusedReceiptLeavesThePassLocked) {
    LogInOn(February(10));
    WaitUntilShown(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(AttendancePath(kPass, "VIP/Btn/Btn_box"));
    Tap(kAttendancePay);
    WaitFor("the verdict", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    Wait(1);
    EXPECT_TRUE(IsShown(AttendancePath(kPass, "VIP/Btn/Btn_box")));
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    EXPECT_EQ(servers.CountWeb("event_purchase.php"), 0);
    EXPECT_FALSE(Promotion("pass_feb").isVip);
    ExpectBalancesAsTheServers();
    PressBack();
    WaitUntilGone(kPass);
}

TEST_F(AttendanceTour, AReturningPlayerTakesTheWelcomeGiftOnce) {
    LogInOn(February(20),
            Veteran().With<standin::WelcomeBack>([](auto& welcome) { welcome.isGiftDue = true; }));
    WaitUntilShown(AttendancePath(kAttendanceWelcome, "BtnReward"));
    Wait(0.6);
    Shot("welcome_back");
    const BigInteger shown = DB::Account().balance.value();
    Tap(AttendancePath(kAttendanceWelcome, "BtnReward"));
    WaitUntilGone(kAttendanceWelcome, 4);
    Wait(1);
    EXPECT_EQ(DB::Account().balance.value() - shown, BigInteger(3'000'000));
    ExpectBalancesAsTheServers();
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_byIsWelcome, 0);
    EXPECT_EQ(servers.Count<CLLSRefreshExpBoostReq>(), 1);
    EXPECT_FALSE(servers.player().State<standin::WelcomeBack>().isGiftDue);
}

TEST_F(AttendanceTour, ARefusedOrUnansweredWelcomeGiftCreditsNothing) {
    const Player returning =
        Veteran().With<standin::WelcomeBack>([](auto& welcome) { welcome.isGiftDue = true; });
    servers.Next<CLLSGetWelcomeBonusReq>().Refuse<CLLSGetWelcomeBonusAck>(2);
    LogInOn(February(20), returning);
    const BigInteger before = servers.Balance();
    Tap(AttendancePath(kAttendanceWelcome, "BtnReward"));
    WaitUntilGone(kAttendanceWelcome, 2);
    EXPECT_EQ(DB::Account().balance.value(), before);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_byIsWelcome, 0);
}

TEST_F(AttendanceTour, AWelcomeGiftLeftUntakenStillShowsInTheBalances) {
    LogInOn(February(20),
            Veteran().With<standin::WelcomeBack>([](auto& welcome) { welcome.isGiftDue = true; }));
    WaitUntilShown(AttendancePath(kAttendanceWelcome, "BtnReward"));
    Wait(1);
    PressBack();
    WaitUntilGone(kAttendanceWelcome);
    ExpectBalancesAsTheServers();
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"),
              Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems).ToString()));
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_byIsWelcome, 0);
}

TEST_F(AttendanceTour, AWelcomeGiftThatIsNotAnsweredLeavesTheWindowToTheBackKey) {
    servers.Next<CLLSGetWelcomeBonusReq>().Ignore();
    LogInOn(February(20),
            Veteran().With<standin::WelcomeBack>([](auto& welcome) { welcome.isGiftDue = true; }));
    const BigInteger before = servers.Balance();
    Tap(AttendancePath(kAttendanceWelcome, "BtnReward"));
    Wait(3);
    EXPECT_TRUE(IsShown(kAttendanceWelcome));
    PressBack();
    WaitUntilGone(kAttendanceWelcome);
    EXPECT_EQ(DB::Account().balance.value(), before);
}

}  // namespace
