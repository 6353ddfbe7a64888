/*
 * Plays the two bonus games of this machine, a board of nine clams and a wheel, and checks that
 * both show what the result says. The second argument of Start chooses between them: 0 for the
 * board, 1 for the wheel. Results come from Draw or from Picks, and are compared with the screen
 * after HasEnded but before WaitForEnd, because the windows are gone once the run is over. The
 * wheel is also read through its handle, for the segment it landed on.
 */
#include <cmath>

#include "framework/utils/money.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "slot/bonus/window_slot_rezidodevuze_wheel.h"
#include "support/bonus_stage.h"
#include "support/tables.h"

namespace {

constexpr std::string_view kPack = "slot/rezidodevuze/blueprints";
constexpr std::string_view kBoard = "WINDOW_ReZidodeVuze_MiniGame/BonusGame";
constexpr std::string_view kWheel = "WINDOW_ReZidodeVuze_Wheel";
constexpr std::string_view kCountDown = "WINDOW_CountDown/Event";
// The entry types of the board. A pearl is worth its value in thousandths of bet / 25, and 0 makes
// an empty clam; the other type adds three picks and no money.
constexpr int kPearl = 1;
constexpr int kMorePicks = 2;

class GoldFishTour : public BonusStage {
protected:
    GoldFishTour() {
        LoadRealTables();
        Enter(SLOT_GAME_ID::HI_GOLDEN_FISH, {std::string(kPack)}, "resources/sound/slot/rezidodevuze");
        wheel = gui->RegistWindow<WINDOW_SlotReZidodeVuze_Wheel>(kPack, "WINDOW_ReZidodeVuze_Wheel",
                                                                 WINDOW_KEY::slot_rezidodevuze_bonus_wheel);
    }

    // Builds a result from (type, value) pairs and works out the win from the pearls alone. With a
    // bet of 25000, a pearl of 500 adds 25000 / 25 * 500 / 1000 = 500. Entries of other types add
    // nothing, so a wheel result made here has a win of 0 until the caller sets one.
    Ref<RESULT_SLOT_BONUS> Picks(std::vector<std::pair<int, int>> entries) const {
        auto result = New<RESULT_SLOT_BONUS>();
        BigInteger win = 0;
        for (const auto& [type, value] : entries) {
            auto& entry = result->m_BonusResultList.emplace_back();
            entry.m_byType = static_cast<uint8_t>(type);
            entry.m_nValue = value;
            if (type == kPearl) win += bet / 25 * value / 1000;
        }
        result->m_iResultBonusWinMoney = win.ToString();
        return result;
    }

    // Clams count from 1 and lie three to a row: clam 5 is in row (5 - 1) / 3 + 1 = 2, under
    // Row_2/Clam_05.
    static std::string Clam(int n, std::string_view part = "") {
        return Format("{0}/Clams/Row_{1}/Clam_{2:00}{3}{4}", kBoard, (n - 1) / 3 + 1, n,
                      part.empty() ? "" : "/", part);
    }
    // Counts the clams on which `part` is shown. The part is a format of its own that takes the
    // clam's number, so "OpenClam_{0:00}" looks for OpenClam_01 in clam 1 and for OpenClam_09 in
    // clam 9.
    static int Count(std::string_view part) {
        int shown = 0;
        for (int n = 1; n <= 9; ++n) shown += IsShown(Clam(n, Format(part, n))) ? 1 : 0;
        return shown;
    }
    std::string Total() { return TextOf(Format("{0}/StatusBar/Bar_1/Number_Totalwin", kBoard)); }
    std::string PicksLeft() { return TextOf(Format("{0}/StatusBar/Bar_2/Number_Pickleft", kBoard)); }

    // Each entry opened one clam, the rest show what was left over, and the total is the server's win.
    void ExpectBoard(const RESULT_SLOT_BONUS& result) {
        const int entries = static_cast<int>(result.m_BonusResultList.size());
        EXPECT_EQ(Count("OpenClam_{0:00}"), entries);
        EXPECT_EQ(Count("FailedClam_{0:00}"), 9 - entries);
        EXPECT_EQ(Count("CloseClam_{0:00}"), 0);
        int found = 0;
        for (const auto& entry : result.m_BonusResultList) found += entry.m_byType == kMorePicks ? 1 : 0;
        const int revealedExtra = Count("FailedClam_{0:00}/Score/+3Picks");
        // The board holds two +3 clams in all. With one among six entries, three clams are left
        // over and exactly one of them must show it; with none among three entries, one or two of
        // the six must. With both found, none may be left.
        if (found >= 2)
            EXPECT_EQ(revealedExtra, 0);
        else if (9 - entries > 1)
            EXPECT_TRUE(revealedExtra >= 1 && revealedExtra <= 2 - found) << revealedExtra;
        EXPECT_NE(Total().find(Utils::GetMoneyStringWithColor(nullptr, BonusRules::WinOf(result),
                                                              INCREASETYPE::CHIP_SHORT)),
                  std::string::npos)
            << Total();
        EXPECT_EQ(PicksLeft(), "0");
    }

    // Without skip, the times run from the board's appearance: no count-down at 29 seconds, one at
    // 30, and every pick made by 40.2. With skip the waiting is left out and the run goes straight
    // to its end. The board must be checked before WaitForEnd, since afterwards it is hidden.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false, std::string_view shot = {}) {
        Start(result, 0, isSkip);
        if (!isSkip) {
            WaitUntilShown(kBoard, 2);
            if (!shot.empty()) Shot(Format("{0}_board", shot));
            Wait(29);
            EXPECT_FALSE(IsShown(kCountDown));
            Wait(1);
            EXPECT_TRUE(IsShown(kCountDown)) << "thirty seconds after the board was set";
            EXPECT_EQ(Count("OpenClam_{0:00}"), 0);
            Wait(10.2);
            EXPECT_FALSE(IsShown(kCountDown));
            EXPECT_EQ(PicksLeft(), "0") << "every pick at forty seconds";
        }
        WaitFor("the clams left over", [this] { return HasEnded(); }, 8);
        if (!shot.empty()) Shot(Format("{0}_revealed", shot));
        ExpectBoard(*result);
        WaitForEnd(2);
        ExpectSettled();
        EXPECT_FALSE(IsShown(kBoard));
    }

    // The wheel rests on a segment of the server's value, with its marker lit.
    void PlayWheel(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false, std::string_view shot = {}) {
        Start(result, 1, isSkip);
        WaitUntilShown(kWheel, 2);
        Wait(0.1);
        EXPECT_FALSE(IsShown(kBoard));
        // The big prize stays hidden while the wheel turns, which lets its appearance serve as the
        // sign of the stop below.
        EXPECT_FALSE(IsShown(Format("{0}/WHEEL/PRIZE_Big", kWheel)));
        if (!shot.empty()) {
            Wait(4.5);
            Shot(Format("{0}_turning", shot));
        }
        WaitUntilShown(Format("{0}/WHEEL/PRIZE_Big", kWheel), 12);
        if (!shot.empty()) Shot(Format("{0}_stopped", shot));
        // Read after the prize has appeared, when the wheel is at rest. Several segments may carry
        // one value, so the test asks for the value of the landed segment and not for a certain
        // segment.
        const int segment = wheel->landedSegment;
        EXPECT_EQ(wheel->m_arrWheelValue.at(static_cast<size_t>(segment)),
                  WINDOW_SlotReZidodeVuze_Wheel::WantedValue(*result));
        const float z = FindShown(Format("{0}/WHEEL/Wheels_spin", kWheel))->localEulerAngles().z;
        // Segments are 20 degrees wide and the wheel rests on the middle of one: segment 3 means 3
        // * 20 + 10 = 70. The remainder folds full turns away, so an angle of -10 still matches
        // the 350 of segment 17, the difference of -360 becoming 0.
        EXPECT_NEAR(std::remainder(z - (20.f * static_cast<float>(segment) + 10), 360.f), 0, 0.01);
        WaitFor("the wheel's end", [this] { return HasEnded(); }, 5);
        WaitForEnd(2);
        ExpectSettled();
    }

    Handle<WINDOW_SlotReZidodeVuze_Wheel> wheel;
};

TEST_F(GoldFishTour, UntouchedTheBoardPicksForThePlayerAndShowsTheRest) {
    PlayUntouched(Draw(0), false, "clams");
    PlayUntouched(Draw(0));
    Reenter();
    // Nine entries are the fullest board: three picks and twice three more open all the clams, so
    // nothing is left over to reveal.
    PlayUntouched(Picks({{kPearl, 500},
                         {kMorePicks, 0},
                         {kPearl, 0},
                         {kMorePicks, 0},
                         {kPearl, 20000},
                         {kPearl, 1000},
                         {kPearl, 3000},
                         {kPearl, 0},
                         {kPearl, 10000}}),
                  true);
}

// The entries are dealt in the order of the touches, wherever the player taps: clam 5 gets the
// first, clam 1 the second, which is worth 0 and shows EMPTY. The counter goes from 3 to 2 to 1,
// then to 1 - 1 + 3 = 3 at the +3 clam, and three more taps use up the six entries.
TEST_F(GoldFishTour, TouchedClamsOpenTheServersEntriesInTurn) {
    const auto result =
        Picks({{kPearl, 2000}, {kPearl, 0}, {kMorePicks, 0}, {kPearl, 5000}, {kPearl, 500}, {kPearl, 1000}});
    Start(result);
    WaitUntilShown(kBoard, 2);
    Tap(Clam(5));
    EXPECT_TRUE(IsShown(Clam(5, "OpenClam_05/Score/Number_Reward")));
    EXPECT_EQ(PicksLeft(), "2");
    Tap(Clam(1));
    EXPECT_TRUE(IsShown(Clam(1, "OpenClam_01/Score/EMPTY")));
    Tap(Clam(9));
    EXPECT_TRUE(IsShown(Clam(9, "OpenClam_09/Score/+3Picks")));
    EXPECT_EQ(PicksLeft(), "3");
    Wait(0.5);
    Shot("clams_picked");
    for (const int n : {2, 3, 4}) Tap(Clam(n));
    EXPECT_EQ(PicksLeft(), "0");
    // A tap with the counter at 0 must change nothing; clam 6 is opened later as one of those left
    // over.
    Tap(Clam(6));
    EXPECT_TRUE(IsShown(Clam(6, "CloseClam_06"))) << "no pick is left";
    WaitFor("the clams left over", [this] { return HasEnded(); }, 8);
    ExpectBoard(*result);
    WaitForEnd(2);
    ExpectSettled();
}

TEST_F(GoldFishTour, TheWheelStopsOnTheServersMultiplierOrFreeSpins) {
    PlayWheel(Draw(1), false, "gold_fish_wheel");
    auto freeSpins = Picks({});
    // Free spins are told by the type of the entry, and its value is left at the default.
    freeSpins->m_BonusResultList.emplace_back().m_byType = WINDOW_SlotReZidodeVuze_Wheel::kFreeSpins;
    PlayWheel(freeSpins);
    Reenter();
    auto hundred = Picks({{0, 100}});
    // Picks counts pearls only, so the hundredfold win of this wheel entry is set by hand.
    hundred->m_iResultBonusWinMoney = (bet * 100).ToString();
    PlayWheel(hundred, true);
}

TEST_F(GoldFishTour, ADamagedResultEndsTheRunAtOnce) {
    struct Case {
        Ref<RESULT_SLOT_BONUS> result;
        int variant;
        std::string_view logged;
    };
    // Naming Case in the first element gives the list its type; the braces after it convert to it.
    // The board wants 3 entries plus 3 for each +3 among them, which is why three pearls are
    // enough but two pearls and a +3 call for 6.
    for (const Case& run :
         {Case{nullptr, 0, "result is null"},
          {Picks({}), 0, "Count is 0, not 3"},
          {Picks({{kPearl, 1}, {kPearl, 1}, {kPearl, 1}, {kPearl, 1}}), 0, "Count is 4, not 3"},
          {Picks({{kPearl, 1}, {kMorePicks, 0}, {kPearl, 1}}), 0, "Count is 3, not 6"},
          {Picks({{kPearl, 1}, {kPearl, -5}, {kPearl, 1}}), 0, "A pearl cannot be worth -5"},
          {Picks({}), 1, "the wheel has no value"},
          {Picks({{0, 7}}), 1, "The wheel has no segment of 7"}}) {
        Start(run.result, run.variant);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(run.logged), 1) << run.logged;
        EXPECT_FALSE(IsShown(kBoard));
        EXPECT_FALSE(IsShown(kWheel));
        ExpectSettled();
    }
}

}  // namespace
