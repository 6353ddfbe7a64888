/*
 * Plays the Black Knight slot with results queued on the server beforehand, then reads the reels,
 * windows and guide panels to see what the player gets. A queued result is fifteen keys, three for
 * each of the five reels in turn, and it must be queued before the spin that uses it. The tests
 * follow the reveal of the long knight on one reel, the window shown for a large win, and the big
 * wild that stays up through free spins, also after the game is launched again. Waits carry
 * generous limits, while the clock readings between them check the exact pace.
 */
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "support/slot_tour.h"

namespace {

// Keys of Black Knight: 1 the long knight, 2 the single one, 3 to 11 the others, 13 the castle scatter.
constexpr uint8_t kLong = 1;
constexpr uint8_t kKnight = 2;
constexpr std::string_view kCharge = "WINDOW_BlackKnight_Freespin";
constexpr std::string_view kBigWild = "WINDOW_BlackKnight_BigWildSpin";

class BlackKnightTour : public SlotTour {
protected:
    void Enter() {
        LoginAs(Veteran());
        EnterMachine(SLOT_GAME_ID::BLAK_KNIGHT);
    }

    // Read from the room at each call, so a machine must have been entered before this or Cell is
    // used.
    static Handle<SlotBase> Machine() { return Room()->_slot; }
    static Ref<SymbolBase> Cell(int reel, int row) { return Machine()->reels.at(reel)->GetSymbol(row); }
    // The bottom cell tells, because it is the one that is long from the start of the reveal. A
    // cell without a view counts as unlit, and isExpanding is tested before the indexed lookups.
    static bool IsLit(int reel) {
        const Handle<SymbolView> view = Cell(reel, 3)->currentView();
        return view && view->isExpanding && view->expandingObject.at(0).at(5)->activeSelf();
    }
    // The long knight's three parts, from the top.
    static void ExpectStandsWhole(int reel) {
        // Row and part add up to 3: the bottom row holds part 0 and the top row part 2.
        for (const auto [row, part] : {std::pair{1, 2}, {2, 1}, {3, 0}}) {
            EXPECT_EQ(Cell(reel, row)->keyOfCurrentView(), kLong) << "row " << row;
            EXPECT_EQ(Cell(reel, row)->expandingIndex, part) << "row " << row;
        }
    }
};

TEST_F(BlackKnightTour, TheLongKnightLandsDisguisedAndStandsWholeInTwoSteps) {
    Enter();
    // The same result three times, so the reveal must also work on a reel that has already shown
    // one.
    for (int round = 0; round < 3; ++round) {
        // Keys 3 to 5 belong to reel 1, and all of them are long.
        servers.NextSpin(GivenKeys({4, 8, 10, kLong, kLong, kLong, 5, 9, 7, 6, 10, 8, 3, 7, 9}));
        Spin();
        WaitFor("the reveal", [] { return IsLit(1); }, 30);
        const double litAt = Clock::time();
        // The single knight in the top or the middle row, and two others beside it.
        const std::vector<uint8_t> upper{Cell(1, 1)->keyOfCurrentView(), Cell(1, 2)->keyOfCurrentView()};
        // A pair such as 2 and 7 passes, 2 and 2 does not. The casts make the keys print as
        // numbers, as a uint8_t would print as a character.
        EXPECT_EQ(std::ranges::count(upper, kKnight), 1) << int(upper[0]) << " " << int(upper[1]);
        for (const uint8_t key : upper) EXPECT_TRUE(key == kKnight || (key >= 3 && key <= 10)) << int(key);
        EXPECT_EQ(Cell(1, 3)->keyOfCurrentView(), kLong);
        if (round == 0) Shot("slot_33_long_knight_rides_in");

        WaitFor("the upper parts", [] { return Cell(1, 1)->keyOfCurrentView() == kLong; }, 2);
        // Both times count from the lighting: the upper parts turn after 0.35 seconds, and the
        // light goes 0.6 seconds after them.
        EXPECT_NEAR(Clock::time() - litAt, 0.35, 0.05);
        ExpectStandsWhole(1);
        WaitFor("the light to go", [] { return !IsLit(1); }, 2);
        EXPECT_NEAR(Clock::time() - litAt, 0.95, 0.05);
        for (const int reel : {0, 2, 3, 4}) EXPECT_NE(Cell(reel, 3)->keyOfCurrentView(), kLong);
        WaitUntilIdle();
        ExpectSettled();
    }
    Shot("slot_33_long_knight");

    // Fewer than three on a reel land as single knights, and nothing is revealed.
    servers.NextSpin(GivenKeys({4, 8, 10, kLong, 5, kLong, 5, 9, 7, 6, 10, 8, 3, 7, 9}));
    Spin();
    WaitUntilIdle();
    EXPECT_EQ(Cell(1, 1)->keyOfCurrentView(), kKnight);
    EXPECT_EQ(Cell(1, 3)->keyOfCurrentView(), kKnight);
    // The result itself keeps the long key at index 3, the first of reel 1, so the single knights
    // are a matter of display.
    EXPECT_EQ(Room()->_resultSlotReel->m_SymbolList.at(3), kLong);

    // A room taken up again after a long knight shows none.
    servers.NextSpin(GivenKeys({4, 8, 10, kLong, kLong, kLong, 5, 9, 7, 6, 10, 8, 3, 7, 9}));
    Spin();
    WaitUntilIdle();
    LeaveMachine();
    EnterMachine(SLOT_GAME_ID::BLAK_KNIGHT);
    for (const uint8_t key : ShownKeys()) EXPECT_NE(key, kLong);
}

TEST_F(BlackKnightTour, TheLobbyOffersItAndTheKnightsChargeOverTurningReelsFromFiftyBets) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::BLAK_KNIGHT);
    Wait(1);
    Shot("lobby_black_knight");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(SLOT_GAME_ID::BLAK_KNIGHT);

    // Five single knights on the middle line alone pay 92 bets; the same with one fewer pays less than fifty.
    servers.NextSpin(GivenKeys({3, kKnight, 4, 5, kKnight, 6, 7, kKnight, 8, 9, kKnight, 10, 3, kKnight, 4}));
    Spin();
    WaitUntilShown(kCharge, 30);
    // Taken before the pause and the picture, so that the 4.5 seconds cover the window's whole
    // time on screen.
    const double shownAt = Clock::time();
    Wait(1);
    Shot("slot_33_knights_charge");
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels are still turning";
    WaitUntilGone(kCharge, 6);
    EXPECT_NEAR(Clock::time() - shownAt, 4.5, 0.1);
    WaitUntilIdle();
    ExpectSettled();

    // The last reel's middle key is 5 here, which leaves four knights on the line.
    servers.NextSpin(GivenKeys({3, kKnight, 4, 5, kKnight, 6, 7, kKnight, 8, 9, kKnight, 10, 3, 5, 4}));
    Spin();
    WaitUntilIdle();
    EXPECT_LT(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney), Bet() * 50);
    EXPECT_FALSE(IsShown(kCharge));
    ExpectSettled();
}

TEST_F(BlackKnightTour, TheBigWildStandsThroughTheFreeSpinsAndThreeKnightsStandAsOne) {
    Enter();
    servers.NextSpin(FreeSpins());
    // For the first free spin: keys 6 to 8 are reel 2, given as single knights, yet the reel must
    // show the long one.
    servers.NextSpin(GivenKeys({4, 8, 10, 5, 9, 7, kKnight, kKnight, kKnight, 6, 10, 8, 3, 7, 9}));
    QueueSpins(7, NoFeature());
    Spin();
    WaitUntilShown(kBigWild, 30);
    EXPECT_EQ(Machine()->node()->Get<UxPanel>("Anchor/Root/GuidePanel_free")->alpha(), 1);
    WaitForSpins(2);
    WaitFor("the reveal", [] { return IsLit(2); }, 30);
    WaitFor("the upper parts", [] { return Cell(2, 1)->keyOfCurrentView() == kLong; }, 2);
    ExpectStandsWhole(2);
    Shot("slot_33_free_spins");
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_TRUE(IsShown(kBigWild)) << "it stays until the next paid spin";
    ExpectSettled();

    servers.NextSpin(Loss());
    Spin();
    WaitUntilGone(kBigWild, 2);
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(BlackKnightTour, FreeSpinsTakenUpAgainKeepTheirGuideAndTheirBigWild) {
    // The earlier run ends after three spins, the paid one and two free ones, so the feature is
    // still open when the game is launched again.
    EarlierRun([&] {
        Enter();
        servers.NextSpin(FreeSpins());
        QueueSpins(2, NoFeature());
        Spin();
        WaitForSpins(3);
    });
    // Results for the spins that remain, queued before the machine takes them up by itself.
    QueueSpins(8, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitUntilShown(kBigWild, 10);
    EXPECT_EQ(Machine()->node()->Get<UxPanel>("Anchor/Root/GuidePanel_free")->alpha(), 1);
    EXPECT_EQ(Machine()->node()->Get<UxPanel>("Anchor/Root/GuidePanel")->alpha(), 0);
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(Machine()->node()->Get<UxPanel>("Anchor/Root/GuidePanel")->alpha(), 1);
    ExpectSettled();
}

}  // namespace
