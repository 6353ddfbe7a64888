/*
 * Plays the two bonuses of a fish-themed slot machine, a pick among nine clams and a wheel, and
 * holds the screen, the requests and the balance against the server's draw. A test notes the
 * balance, calls KeepTheDraw() and queues a result before it spins; the draw then stands in drawn,
 * which the checking helpers read. ExpectBoard() judges the finished clam board,
 * ExpectWheelStopped() the resting wheel, and ExpectPaid() the way back to the reels. Other tests
 * break a bonus off and return to it, feed it damaged entries, or read the pay table.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/format.h"
#include "platform/core/rect.h"
#include "platform/widgets/ux_widget.h"
#include "slot/bonus/hi_gold_fish/window_slot_rezidodevuze_wheel.h"
#include "slot/room/bonus_rules.h"
#include "support/incidents.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;
using standin::ExtendBonus;

// Keys of Hi Gold Fish: 1 to 9 plain symbols, the wild 10, the clam 11, three of which open the clam pick,
// and the wheel 12, three of which spin the gold fish's wheel.
constexpr std::string_view kBoard = "WINDOW_ReZidodeVuze_MiniGame/BonusGame";
constexpr std::string_view kReZidodeVuzeWheel = "WINDOW_ReZidodeVuze_Wheel";
constexpr std::string_view kEventCountDown = "WINDOW_CountDown/Event";
constexpr std::string_view kGoldFishResult = "WINDOW_BonusResult";
constexpr std::string_view kReels = "WINDOW_ReZidodeVuze/Anchor/Root/Reels";
// Types of a bonus entry. A pearl carries a value, which may be 0.
constexpr int kPearl = 1;
// An entry of this type grants three further picks.
constexpr int kMorePicks = 2;

class ReZidodeVuzeTour : public MachineTour {
protected:
    // Builds the path of clam n, from 1 to 9, three to a row: clam 5 is in row (5 - 1) / 3 + 1 =
    // 2, so Row_2/Clam_05. A part is appended after a slash.
    static std::string Clam(int n, std::string_view part = "") {
        return Format("{0}/Clams/Row_{1}/Clam_{2:00}{3}{4}", kBoard, (n - 1) / 3 + 1, n,
                      part.empty() ? "" : "/", part);
    }
    // The part is itself a format for the clam's number: for clam 7, OpenClam_{0:00} becomes
    // OpenClam_07. The result is the number of clams on which that part is shown.
    static int Count(std::string_view part) {
        int shown = 0;
        for (int n = 1; n <= 9; ++n) shown += IsShown(Clam(n, Format(part, n))) ? 1 : 0;
        return shown;
    }
    std::string Total() { return TextOf(Format("{0}/StatusBar/Bar_1/Number_Totalwin", kBoard)); }
    std::string PicksLeft() { return TextOf(Format("{0}/StatusBar/Bar_2/Number_Pickleft", kBoard)); }
    static Handle<WINDOW_SlotReZidodeVuze_Wheel> Wheel() {
        return GUIController::instance()->GetWindow<WINDOW_SlotReZidodeVuze_Wheel>(
            WINDOW_KEY::slot_rezidodevuze_bonus_wheel);
    }

    // Each entry opened one clam, the rest show what was left over, and the total is the server's win.
    void ExpectBoard() {
        const int entries = static_cast<int>(drawn.m_BonusResultList.size());
        EXPECT_EQ(Count("OpenClam_{0:00}"), entries);
        // With six entries, six clams are open and three show what was left over; none may stay
        // closed.
        EXPECT_EQ(Count("FailedClam_{0:00}"), 9 - entries);
        EXPECT_EQ(Count("CloseClam_{0:00}"), 0);
        int found = 0;
        for (const auto& entry : drawn.m_BonusResultList) found += entry.m_byType == kMorePicks ? 1 : 0;
        const int revealedExtra = Count("FailedClam_{0:00}/Score/+3Picks");
        // The nine clams hide at most two extra-pick prizes. With none found, three clams are open
        // and one or two prizes must turn up among the other six; with one found, six are open and
        // exactly one must turn up among the other three; with two found, none may be left.
        if (found >= 2)
            EXPECT_EQ(revealedExtra, 0);
        else if (9 - entries > 1)
            EXPECT_TRUE(revealedExtra >= 1 && revealedExtra <= 2 - found) << revealedExtra;
        // Looks for the amount inside the label, so other text around it does no harm.
        EXPECT_THAT(Total(), testing::HasSubstr(Utils::GetMoneyStringWithColor(
                                 nullptr, BonusRules::WinOf(drawn), INCREASETYPE::CHIP_SHORT)));
        EXPECT_EQ(PicksLeft(), "0");
    }

    // The result window, then the machine again with its music, and the server's win on the balance.
    void ExpectPaid(const BigInteger& before) {
        // Call this before the result window has gone, or the wait runs out.
        WaitUntilShown(kGoldFishResult, 20);
        WaitUntilIdle();
        EXPECT_FALSE(IsShown(kGoldFishResult));
        EXPECT_FALSE(IsShown(kBoard));
        EXPECT_FALSE(IsShown(kReZidodeVuzeWheel));
        EXPECT_TRUE(IsShown(kReels));
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));
        ExpectSettled();
        // The balance from before the spin, less the bet, plus the bonus win: 1000 with a bet of
        // 100 and a win of 250 must end at 1150. This holds only because the triggering spin pays
        // nothing else.
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn));
    }

    // The wheel rests on a segment of the server's value, with its marker lit.
    void ExpectWheelStopped(std::string_view shot = {}) {
        // An empty shot name leaves out the pictures and the check of the numbers while the wheel
        // turns, and goes straight to the stop.
        WaitUntilShown(kReZidodeVuzeWheel, 40);
        Wait(0.1);
        EXPECT_FALSE(IsShown(kBoard));
        // The marker must still be dark here; otherwise the wait for it below would pass at once
        // and prove nothing about the stop.
        EXPECT_FALSE(IsShown(Format("{0}/WHEEL/PRIZE_Big", kReZidodeVuzeWheel)));
        if (!shot.empty()) {
            Wait(4.5);
            ShotOf(Format("{0}_turning", shot));
            // Each multiplier's sign stands before its number, never alone under it, where a turned face
            // showed it as a plus.
            EXPECT_EQ(PaleGoldOnWheel(FindShown(Format("{0}/WHEEL/Wheels_spin/Numbers", kReZidodeVuzeWheel)),
                                      OnEachSegment(18, 10, 20, 560 * 228.f / 820), 9),
                      0);
        }
        WaitUntilShown(Format("{0}/WHEEL/PRIZE_Big", kReZidodeVuzeWheel), 12);
        if (!shot.empty()) ShotOf(Format("{0}_stopped", shot));
        // Read only after the marker is lit, when the wheel has come to rest.
        const int segment = Wheel()->landedSegment;
        // Compares values and not a fixed index, so any segment that carries the server's value
        // will do.
        EXPECT_EQ(Wheel()->m_arrWheelValue.at(static_cast<size_t>(segment)),
                  WINDOW_SlotReZidodeVuze_Wheel::WantedValue(drawn));
        const float z = FindShown(Format("{0}/WHEEL/Wheels_spin", kReZidodeVuzeWheel))->localEulerAngles().z;
        // Segments are 20 degrees wide and the wheel rests in the middle of one: segment 3 at 70
        // degrees, segment 17 at 350. The remainder drops full turns, so -10 and 350 count as the
        // same angle.
        EXPECT_NEAR(std::remainder(z - (20.f * static_cast<float>(segment) + 10), 360.f), 0, 0.01);
    }
};

TEST_F(ReZidodeVuzeTour, LeftAloneTheClamsArePickedForThePlayerAndTheRestShown) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(HI_GOLDEN_FISH);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "the lobby offers it to play";
    ChooseMachine(HI_GOLDEN_FISH);
    TapChannel(1);
    WaitForMachine();
    ShotOf("entered");
    // The second run shows that the board, its countdown and its picks start afresh.
    for (int run = 0; run < 2; ++run) {
        const BigInteger before = ShownBalance();
        // Needed in each run, before the spin, so that drawn holds this run's bonus and not the
        // last one's.
        KeepTheDraw();
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kBoard, 40);
        if (run == 0) {
            ShotOf("clams");
            // The top bar stays in view above the board.
            const auto area = [&](std::string_view path) {
                // Corners 0 and 2 lie opposite each other, which is enough to span the rectangle.
                const auto corners = FindShown(path)->GetComponent<UxWidget>()->worldCorners();
                return Rect{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
            };
            const Rect bar = area("WINDOW_UI/Strip");
            EXPECT_TRUE(bar.Intersection(area(Format("{0}/Sea", kBoard))).isEmpty());
            EXPECT_TRUE(bar.Intersection(area(Format("{0}/Title", kBoard))).isEmpty());
        }
        // Counted from the moment the board is shown: no countdown at 29 seconds, a countdown at
        // 30, and at 40.2 all picks made. The extra 0.2 seconds lets the automatic picks finish.
        Wait(29);
        EXPECT_FALSE(IsShown(kEventCountDown));
        Wait(1);
        EXPECT_TRUE(IsShown(kEventCountDown)) << "thirty seconds after the board was set";
        // The countdown only warns: no clam is opened for the player until it has run out.
        EXPECT_EQ(Count("OpenClam_{0:00}"), 0);
        Wait(10.2);
        EXPECT_FALSE(IsShown(kEventCountDown));
        EXPECT_EQ(PicksLeft(), "0") << "every pick at forty seconds";
        WaitFor(
            "the clams left over",
            [] { return Count("FailedClam_{0:00}/Score") + Count("OpenClam_{0:00}") == 9; }, 8);
        if (run == 0) {
            Wait(0.3);
            ShotOf("clams_revealed");
        }
        ExpectBoard();
        ExpectPaid(before);
    }
    // One request for each run; a second one for the same bonus would show here.
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 2);
    Play(WinOf(1));
    ExpectMatchesArePaid();
}

// The clams are tapped in the order 1, 2, 3 and so on, and tap n must reveal entry n: the server's
// list decides what opens, not the clam.
TEST_F(ReZidodeVuzeTour, TouchedClamsOpenTheServersEntriesInTurn) {
    Enter(HI_GOLDEN_FISH);
    const BigInteger before = ShownBalance();
    KeepTheDraw();
    servers.NextSpin(Bonus());
    Spin();
    WaitUntilShown(kBoard, 40);
    const auto& entries = drawn.m_BonusResultList;
    // Mirrors the game's own count of picks, which starts at three.
    int left = 3;
    for (int n = 1; n <= static_cast<int>(entries.size()); ++n) {
        const auto& entry = entries.at(n - 1);
        Tap(Clam(n));
        const std::string open = Format("OpenClam_{0:00}/Score/", n);
        if (entry.m_byType != kPearl) {
            EXPECT_TRUE(IsShown(Clam(n, open + "+3Picks"))) << n;
            // Three are added and the tap itself uses one, so from 3 left the bar goes to 5. A
            // pearl takes it from 3 to 2.
            left += 3;
        } else {
            // A pearl worth 0 shows as empty instead of giving a number.
            EXPECT_TRUE(IsShown(Clam(n, open + (entry.m_nValue == 0 ? "EMPTY" : "Number_Reward")))) << n;
        }
        EXPECT_EQ(PicksLeft(), std::to_string(--left));
        if (n == 2) {
            Wait(0.5);
            ShotOf("clams_picked");
        }
    }
    EXPECT_EQ(left, 0);
    // With nine entries each clam is already open and there is none left to try.
    if (entries.size() < 9) {
        // Taps went from clam 1 up to the number of entries, so clam 9 is untouched. It is checked
        // at once, before the clams left over are revealed.
        Tap(Clam(9));
        EXPECT_TRUE(IsShown(Clam(9, "CloseClam_09"))) << "no pick is left";
    }
    WaitFor(
        "the clams left over",
        [] { return Count("FailedClam_{0:00}/Score") + Count("OpenClam_{0:00}") == 9; }, 8);
    ExpectBoard();
    ExpectPaid(before);
}

TEST_F(ReZidodeVuzeTour, TheWheelStopsOnTheServersMultiplier) {
    Enter(HI_GOLDEN_FISH);
    // The second round also shows that the wheel can be opened and spun again after it was put
    // away.
    for (const int multiplier : {20, 100}) {
        const BigInteger before = ShownBalance();
        KeepTheDraw();
        servers.NextSpin(ExtendBonus(multiplier));
        Spin();
        ExpectWheelStopped(multiplier == 20 ? "wheel" : "");
        // The draw itself is checked first: at a bet of 100, a multiplier of 20 has to be worth
        // 2000.
        EXPECT_EQ(BonusRules::WinOf(drawn), Bet() * multiplier);
        ExpectPaid(before);
    }
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 2);
}

// The wheel's free spins start as it stops, with no result window; the series is left in the middle and
// played out on return.
TEST_F(ReZidodeVuzeTour, TheWheelsFreeSpinsAreLeftInTheMiddleAndPlayedOutOnReturn) {
    const int count = Rules(HI_GOLDEN_FISH).bonusFreeSpinCount;
    // The sums below rest on ten free spins, so another number ends the test here.
    ASSERT_EQ(count, 10);
    EarlierRun([&] {
        Enter(HI_GOLDEN_FISH);
        KeepTheDraw();
        // A multiplier of 0 makes this the wheel result that gives free spins. The three wins
        // queued after it serve the first three of them.
        servers.NextSpin(ExtendBonus(0));
        QueueSpins(3, WinOf(1));
        Spin();
        ExpectWheelStopped();
        WaitFor("the free spins", [] { return Machine()->isFreeSpin(); }, 20);
        EXPECT_FALSE(IsShown(kReZidodeVuzeWheel)) << "the free-spin start puts it away";
        EXPECT_FALSE(IsShown(kGoldFishResult));
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._freeSpin));
        WaitForWinOfSpin(2);
        ShotOf("free_spin");
        ExpectMatchesArePaid();
        EXPECT_TRUE(IsShown(kReels));
        // Spin 1 won the wheel and spins 2 to 4 are free, so the run ends with seven of the ten
        // left.
        WaitForSpins(4);
        EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    });

    // Thirteen results for the seven spins left, none of which may start a new feature that would
    // lengthen the series.
    servers.NextSpin(WinOf(1));
    QueueSpins(12, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_EQ(DB::Packet().enterSlotRoomAck.value()->m_ResultSlotReel.m_sFreeSpinCount, count - 3);
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    // Only spins since the new launch are counted: 10 - 3 = 7.
    EXPECT_EQ(SpinCount(), count - 3);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
    // Empties the queue of the results that the series did not use. Otherwise the next spin would
    // get one of them in place of its own win.
    while (standin::TakeWish(servers.player())) {
    }
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(ReZidodeVuzeTour, AClamPickLeftInTheMiddleIsPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(HI_GOLDEN_FISH);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kBoard, 40);
    });

    // Changes nothing in the reply: it only copies the bonus sent on entry into drawn, which
    // ExpectBoard() reads. It has to be in place before the launch.
    servers.Edit<EnterSlotRoomAck>([this](EnterSlotRoomAck& reply) { drawn = reply.m_ResultSlotBonus; });
    Launch();
    ReturnToMachine();
    WaitUntilShown(kBoard, 10);
    // Three seconds are enough because a resumed pick does not wait out the forty seconds of a
    // fresh board.
    WaitFor("the picks", [this] { return PicksLeft() == "0"; }, 3);
    EXPECT_EQ(Count("OpenClam_{0:00}"), static_cast<int>(drawn.m_BonusResultList.size()))
        << "every entry at once, on clams at random";
    WaitFor(
        "the clams left over",
        [] { return Count("FailedClam_{0:00}/Score") + Count("OpenClam_{0:00}") == 9; }, 8);
    ExpectBoard();
    // Checked step by step here, since ExpectPaid() needs the balance from before a spin that
    // belongs to the earlier run.
    WaitUntilShown(kGoldFishResult, 20);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kBoard));
    ExpectSettled();
    // The bonus is taken up where it was left, so it is only ended, not started again.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(ReZidodeVuzeTour, ADamagedResultEndsTheRunAtOnceAndPays) {
    Enter(HI_GOLDEN_FISH);
    GameConfig::instance().useReporter = true;
    LogCapture log;
    // Entries are pairs of type and value, and logged is the text that the run must report for
    // them.
    struct Case {
        std::vector<std::pair<int, int>> entries;
        bool isWheel;
        std::string_view logged;
    };
    // A clam pick needs three entries, and three more for each extra-pick entry: a pearl, an extra
    // pick and a pearl make three where six are due. The wheel fails both with no entry and with a
    // value that none of its segments has.
    const Case cases[] = {
        {{}, false, "Count is 0, not 3"},
        {{{kPearl, 1}, {kPearl, 1}, {kPearl, 1}, {kPearl, 1}}, false, "Count is 4, not 3"},
        {{{kPearl, 1}, {kMorePicks, 0}, {kPearl, 1}}, false, "Count is 3, not 6"},
        {{{kPearl, 1}, {kPearl, -5}, {kPearl, 1}}, false, "A pearl cannot be worth -5"},
        {{}, true, "the wheel has no value"},
        {{{0, 7}}, true, "The wheel has no segment of 7"},
    };
    for (const auto& [entries, isWheel, logged] : cases) {
        const BigInteger before = ShownBalance();
        // Replaces the entries of the next bonus, so the multiplier of 5 given below never reaches
        // the wheel.
        NextBonusEntries(entries);
        servers.NextSpin(isWheel ? ExtendBonus(5) : Bonus());
        Spin();
        WaitUntilIdle();
        // The log runs on through all cases. Each text belongs to one case only, so a count of 1
        // means reported once, not merely reported.
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kBoard));
        EXPECT_FALSE(IsShown(kReZidodeVuzeWheel));
        ExpectSettled();
        // Neither the board nor the wheel is shown, yet the server's win still has to reach the
        // balance.
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn)) << logged;
    }
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), std::size(cases));
}

TEST_F(ReZidodeVuzeTour, ItsPayTableTellsOfTheClamsAndTheWheel) {
    Enter(HI_GOLDEN_FISH);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    const std::string window = "WINDOW_ReZidodeVuze_PayTable";
    const std::string pages = window + "/.../Page/";
    // Pages 1 and 4 are only pictured; the texts are checked on pages 2 and 3.
    for (int page = 1; page <= 4; ++page) {
        ShotOf(Format("pay_table_{0}", page));
        if (page == 2) {
            EXPECT_THAT(TextOf(pages + "Page_2/Bonus/Label (1)"), testing::HasSubstr("CLAMS"));
            EXPECT_THAT(TextOf(pages + "Page_2/Wheel/Label"), testing::HasSubstr("10 free spins"));
        }
        if (page == 3) {
            EXPECT_THAT(TextOf(pages + "Page_3/GameRules/Label (2)"), testing::HasSubstr("25"));
            // A pearl pays thousandths of the line bet: the rules give the least and the most of the clam
            // table.
            std::vector<int> pearls;
            // Rows with a multiplier of 0 are the empty clams and would make the least pearl 0.
            for (const auto& row : DB::Table().ReZidodeVuzeBonusMultiply.items())
                if (row->multiplier > 0) pearls.push_back(row->multiplier);
            // The least and the greatest of an empty list are undefined, so the test must stop
            // here if there are no pearls.
            ASSERT_FALSE(pearls.empty());
            // In thousandths, 500 is half a line bet; a greatest pearl of 2000 would have to read
            // as 2 line bets.
            EXPECT_EQ(std::ranges::min(pearls), 500) << "half a line bet";
            EXPECT_THAT(
                TextOf(pages + "Page_3/GameRules/Label (5)"),
                testing::AllOf(testing::HasSubstr("half a line bet"),
                               testing::HasSubstr(Format("{0} line bets", std::ranges::max(pearls) / 1000))));
        }
        // Three taps lead through four pages. On the last one the button must no longer react,
        // which is checked after the loop.
        if (page < 4) {
            Tap(window + "/.../Button/Btn_3");
            Wait(0.3);
        }
    }
    EXPECT_FALSE(CanTap(window + "/.../Button/Btn_3"));
}

}  // namespace
