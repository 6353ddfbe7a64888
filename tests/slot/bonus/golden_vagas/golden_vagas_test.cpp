/*
 * Plays a bonus of three spins in its real window on a BonusStage and compares what the screen
 * shows with the result that was handed in. A run goes from Start through the window's own waiting
 * and spinning to HasEnded, then to WaitForEnd and ExpectSettled. In between, ExpectSpins follows
 * the spins by their pay-table lights and checks the counter, the symbols and the running win, so
 * it has to begin before the first light goes out again. Results are either drawn by the stage or
 * built by hand with Spins.
 */
#include <set>

#include "framework/utils/money.h"
#include "platform/core/clock.h"
#include "slot/bonus/golden_vagas/window_golden_vagas_bonus.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kPack = "slot/goldenvagas/blueprints";
constexpr std::string_view kWindow = "WINDOW_GoldenVagas_Bonus";
constexpr std::string_view kPanel = "WINDOW_GoldenVagas_Bonus/Anchor/Root/BackPanel";

class MiniSlotTour : public BonusStage {
protected:
    MiniSlotTour() {
        Enter(SLOT_GAME_ID::GOLDEN_VEGAS, {std::string(kPack)}, "resources/sound/slot/goldenvagas");
        window =
            gui->RegistWindow<WINDOW_GoldenVagas_Bonus>(kPack, kWindow, WINDOW_KEY::golden_vegas_bonus_game);
    }
    // The scale is static and outlives the test. The test with long frames raises it to 15, and if
    // it were left before setting 1 again, later tests would run at that pace without this line.
    ~MiniSlotTour() override { Clock::timeScale = 1; }

    // Takes (kind, value) pairs in the order of the spins. The kind is narrowed to a byte, while a
    // negative value goes in as it is, which the damaged cases rely on. Nothing here ties the win
    // to the values.
    static Ref<RESULT_SLOT_BONUS> Spins(BigInteger win, std::vector<std::pair<int, int>> spins) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        for (const auto& [kind, value] : spins) {
            auto& entry = result->m_BonusResultList.emplace_back();
            entry.m_byType = static_cast<uint8_t>(kind);
            entry.m_nValue = value;
        }
        return result;
    }

    std::string SpinsLeft() { return TextOf(Format("{0}/Spin_box/Spin_Text", kPanel)); }
    std::string Win() { return TextOf(Format("{0}/LB_luckb/Bonus_Money_Text", kPanel)); }
    static std::string Money(const BigInteger& amount) {
        return Utils::Get_LongMoneyString(amount, false, false);
    }
    // The pay-table entry of the kind lights up when its spin has stopped.
    static bool IsLit(int kind) { return IsShown(Format("{0}/LB_paytable/Entry{1}", kPanel, kind)); }

    // The result row, reel by reel.
    std::vector<int> Row() const {
        // Index 2 is the cell that counts in each reel; its neighbours are not judged.
        std::vector<int> row;
        for (const auto& reel : window->dicSymbolIndex) row.push_back(reel.at(2));
        return row;
    }

    // Each spin stops on its kind's symbols and adds its share; the last ends on the server's total.
    void ExpectSpins(const RESULT_SLOT_BONUS& result) {
        const BigInteger total = BonusRules::WinOf(result);
        // The sum divides the win further down, so a result passed to this method needs values
        // that add up to more than zero.
        int64_t units = 0;
        for (const auto& entry : result.m_BonusResultList) units += entry.m_nValue;
        BigInteger shown = 0;
        for (size_t spin = 0; spin < result.m_BonusResultList.size(); ++spin) {
            const auto& entry = result.m_BonusResultList[spin];
            WaitFor("the spin's stop", [&] { return IsLit(entry.m_byType); }, 8);
            // Reads 2, 1 and 0 for three entries: a spin leaves the counter when it starts, so it
            // is already gone when it stops.
            EXPECT_EQ(SpinsLeft(), std::to_string(result.m_BonusResultList.size() - spin - 1));
            const std::vector<int> row = Row();
            const std::set<int> distinct(row.begin(), row.end());
            if (entry.m_byType == 1 || entry.m_byType == 5) {
                EXPECT_GT(distinct.size(), 1u) << "mixed kinds never show three alike";
                for (const int symbol : row)
                    EXPECT_TRUE(entry.m_byType == 1 ? symbol <= 2 : symbol == 3 || symbol == 4);
            } else {
                // Kinds 2, 3 and 4 stand for symbols 0, 1 and 2 (4 - 3 + 1 = 2), kinds 6, 7 and 8
                // for symbols 3, 4 and 5 (8 - 3 = 5). The offset changes because the mixed kind 5
                // lies between them.
                EXPECT_EQ(distinct, std::set<int>{entry.m_byType - 3 + (entry.m_byType <= 4 ? 1 : 0)});
            }
            // Goes by the value of the spin, not by its kind or its money: 20 leaves the effect
            // hidden, 35 and 50 show it.
            EXPECT_EQ(IsShown("WINDOW_GoldenVagas_Bonus/Anchor/Root/Win_fx_02"), entry.m_nValue >= 25);
            // The division comes first and drops a remainder, which the last spin makes up by
            // going straight to the total.
            shown =
                spin + 1 == result.m_BonusResultList.size() ? total : shown + total / units * entry.m_nValue;
            WaitFor("the count", [&] { return Win().find(Money(shown)) != std::string::npos; }, 2);
            // Were the next spin of the same kind, the light of this one would pass for its stop,
            // so the loop waits until it is out.
            if (spin + 1 < result.m_BonusResultList.size())
                WaitFor("the next spin", [&] { return !IsLit(entry.m_byType); }, 2);
        }
    }

    // Leaves the window alone from start to end. The times count from the moment the panel shows:
    // the counter still reads 3 after 5.5 seconds and 2 after 6.1, which puts the first spin at
    // about six. A name in `shot` adds pictures and one more second of spinning; ExpectSpins waits
    // for a light and not for a time, so it copes with both.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false, std::string_view shot = {}) {
        Start(result, 0, isSkip);
        WaitUntilShown(kPanel, 2);
        if (!shot.empty()) Shot(Format("{0}_open", shot));
        Wait(5.5);
        EXPECT_EQ(SpinsLeft(), "3") << "no spin before six seconds";
        Wait(0.6);
        EXPECT_EQ(SpinsLeft(), "2");
        if (!shot.empty()) {
            Wait(1);
            Shot(Format("{0}_spinning", shot));
        }
        ExpectSpins(*result);
        if (!shot.empty()) Shot(Format("{0}_won", shot));
        // The run reports its end while the window is still open, so the two checks of the window
        // have to stand on either side of the wait.
        WaitFor("the end", [this] { return HasEnded(); }, 3);
        EXPECT_TRUE(IsShown(kWindow)) << "the window stays a second";
        Wait(1.1);
        EXPECT_FALSE(IsShown(kWindow)) << "the game closes its window itself";
        WaitForEnd(2);
        ExpectSettled();
    }

    Handle<WINDOW_GoldenVagas_Bonus> window;
};

TEST_F(MiniSlotTour, UntouchedThreeSpinsPayTheServersWin) {
    PlayUntouched(Draw(), false, "vegas");
    PlayUntouched(Draw());
    Reenter();
    // A win that does not divide evenly: the values add up to 60 and 1000003 / 60 is 16666. The
    // count shows 33332, then 166660, and then 1000003, where plain shares would stop at 999960.
    PlayUntouched(Spins(1'000'003, {{1, 2}, {5, 8}, {8, 50}}), true);
}

TEST_F(MiniSlotTour, APressSpinsAtOnceAndOnlyOnce) {
    const auto result = Spins(bet * 60, {{2, 5}, {6, 20}, {4, 35}});
    Start(result);
    WaitUntilShown(Format("{0}/Spin_box/LB_Spin_01", kPanel), 2);
    Wait(1);
    Tap(Format("{0}/Spin_box/LB_Spin_01", kPanel));
    // Read right after the tap, long before the six seconds are over, so the press and not the
    // timer took this spin.
    EXPECT_EQ(SpinsLeft(), "2");
    EXPECT_TRUE(IsShown(Format("{0}/Spin_box/LB_Spin_02", kPanel)));
    ExpectSpins(*result);
    WaitFor("the end", [this] { return HasEnded(); }, 3);
    WaitForEnd(3);
    ExpectSettled();
}

// Frames of a quarter of a second: the stop timer lands exactly on its intervals, and a frame moves a reel
// by three cells. Every reel still stops, on the row of its spin.
TEST_F(MiniSlotTour, LongFramesStopEveryReelOnItsSymbols) {
    const auto result = Spins(bet * 30, {{3, 10}, {7, 10}, {1, 10}});
    Start(result);
    WaitUntilShown(kPanel, 2);
    Clock::timeScale = 15;
    // The wait is divided by the scale, so 6.5 seconds of game time pass, just beyond the start of
    // the first spin.
    Wait(6.5 / 15);
    ExpectSpins(*result);
    WaitFor("the end", [this] { return HasEnded(); }, 1);
    Clock::timeScale = 1;
    WaitForEnd(3);
    ExpectSettled();
}

// As when the result window is closed at once.
TEST_F(MiniSlotTour, EndedEarlyTheRunTakesItsWindowAlong) {
    Start(Spins(bet, {{2, 1}, {2, 1}, {2, 1}}));
    WaitUntilShown(kPanel, 2);
    WaitFor("the end", [this] { return HasEnded(); }, 25);
    Wait(0.5);
    // Half a second after the end falls within the second that the window stays open, so Terminate
    // has an open window to close.
    bonus->Terminate();
    RunFrames();
    EXPECT_FALSE(IsShown(kWindow));
    WaitForEnd(0.1);
    ExpectSettled();
}

// The cases are a missing result, wrong counts, kinds on either side of 1 to 8, a negative value,
// and values whose sum could not divide the win. The messages all differ, so a count of 1 holds
// even when the log still has the lines of earlier cases.
TEST_F(MiniSlotTour, ADamagedResultEndsTheRunAtOnce) {
    for (const auto& [result, logged] :
         {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
          {Spins(100, {}), "Count is 0, not 3"},
          {Spins(100, {{1, 2}, {2, 5}}), "Count is 2, not 3"},
          {Spins(100, {{1, 2}, {2, 5}, {3, 1}, {4, 1}}), "Count is 4, not 3"},
          {Spins(100, {{1, 2}, {9, 5}, {3, 1}}), "A spin of kind 9 and value 5 cannot be played"},
          {Spins(100, {{1, 2}, {0, 5}, {3, 1}}), "A spin of kind 0 and value 5 cannot be played"},
          {Spins(100, {{1, 2}, {2, -5}, {3, 1}}), "A spin of kind 2 and value -5 cannot be played"},
          {Spins(100, {{1, 0}, {2, 0}, {3, 0}}), "The spins' values add up to nothing"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kWindow));
        ExpectSettled();
    }
}

}  // namespace
