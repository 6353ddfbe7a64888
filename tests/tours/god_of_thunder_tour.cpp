/*
 * Plays the machine whose free spins run on four mini machines at once, and checks their stops,
 * the wild reel that is copied between them, the sum of their wins and the window that announces a
 * big one. Most tests queue the servers' replies first, then spin and wait for what the player
 * would see. The test of the thor window instead hands made-up results straight to the machine, so
 * that it can set the wins exactly.
 */
#include "framework/jobs/job.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/slot_god_of_thunder.h"
#include "slot/room/window_slot_win.h"
#include "standin/slot/god_of_thunder.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

// Keys of God of Thunder: 1 to 9 plain, 10 the wild, 11 the tall wild that only the machine shows, 12 the
// storm.
constexpr uint8_t kGodOfThunderWild = 10;
constexpr uint8_t kTallWild = SlotGodOfThunder::KEY_EXWILD;
constexpr std::string_view kThor = "WINDOW_GodofThunder_Freespin";

class GodOfThunderTour : public MachineTour {
protected:
    // This name hides the base's Enter, so the call inside has to name its class.
    void Enter() { MachineTour::Enter(SLOT_GAME_ID::GOD_OF_THUNDER); }

    static Handle<SlotGodOfThunder> Thunder() { return Machine().As<SlotGodOfThunder>(); }
    static Handle<SlotGodOfThunder> Mini(int index) { return Thunder()->miniSlots.at(index); }

    // Makes a reply with a win of the given size and fifteen plain symbols. The win is a decimal
    // string, which lets a test pass amounts that fit no built-in integer.
    static Ref<RESULT_SLOT_REEL> ResultOf(std::string_view win) {
        auto result = New<RESULT_SLOT_REEL>();
        result->m_iResultSlotWinMoney = std::string(win);
        result->m_SymbolList.assign(15, 1);
        return result;
    }
};

TEST_F(GodOfThunderTour, FreeSpinsSplitIntoFourMachinesThatStopInTurnAndAWildReelFliesToTheOthers) {
    Enter();
    const Handle<Node> main = Machine()->node()->Get("Anchor/Root/Reels");
    // Replies are used in the order they are queued: this one answers the paid spin and opens the
    // feature, and the ones after it go to the mini machines.
    servers.NextSpin(FreeSpins());
    // The first machine's middle reel is all wild.
    servers.NextSpin(GivenKeys(
        {1, 2, 3, 4, 5, 6, kGodOfThunderWild, kGodOfThunderWild, kGodOfThunderWild, 7, 8, 9, 1, 2, 3}));
    QueueSpins(5, NoFeature());
    Spin();

    WaitFor("the mini machines", [] { return Thunder()->onMiniMode; }, 40);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_EQ(Machine()->multiSlotCount, standin::god_of_thunder::kMiniSlots);
    for (int mini = 0; mini < 4; ++mini) {
        EXPECT_TRUE(Mini(mini)->node()->activeSelf());
        for (const Ref<ReelBase>& reel : Mini(mini)->reels)
            EXPECT_EQ(reel->GetSymbol(1)->keyOfCurrentView(), kTallWild) << "each reel starts as a tall wild";
    }
    Shot("slot_47_mini_machines");

    // Four replies answer the one request, and the spin is closed without one.
    WaitForSpins(2);
    // Counted before the machines stop, so that finding the same number after the wins shows that
    // the feature spin sent no end request.
    const int endRequests = servers.Count<SLotSpinEndReq>();
    WaitFor("the first machine to stop", [] { return Mini(0)->spinStop; }, 30);
    const double firstAt = Clock::time();
    WaitFor("the second", [] { return Mini(1)->spinStop; }, 5);
    EXPECT_NEAR(Clock::time() - firstAt, 0.45, 0.1);
    WaitFor("the last", [] { return Mini(3)->spinStop; }, 5);
    // Both gaps are measured from the first stop, so the last machine, three steps of 0.45 seconds
    // later, is due at 1.35 seconds.
    EXPECT_NEAR(Clock::time() - firstAt, 3 * 0.45, 0.1);
    ASSERT_EQ(Room()->_resultSlotReelList.size(), 4u);

    // One machine shows the tall wild, and it flies over to the middle reel of the other three.
    ASSERT_EQ(Thunder()->cloneWildList.size(), 1u);
    // A copy, so the checks below still have the source and its targets if the machine changes its
    // list while the wilds fly.
    const SlotGodOfThunder::CloneWildSet clone = Thunder()->cloneWildList.front();
    // Keys lie three to a reel: the wilds queued at places 6 to 8 make up reel 6 / 3 = 2, counted
    // from zero.
    EXPECT_EQ(clone.sourceIndexSet.reelIndex, 2);
    ASSERT_EQ(clone.targetIndexSets.size(), 3u);
    for (const auto& target : clone.targetIndexSets) {
        EXPECT_NE(target.slotIndex, clone.sourceIndexSet.slotIndex);
        EXPECT_EQ(target.reelIndex, 2);
        for (int row = 1; row <= 3; ++row)
            EXPECT_NE(Mini(target.slotIndex)->reels.at(2)->GetSymbol(row)->keyOfCurrentView(),
                      kGodOfThunderWild)
                << "a target reel lands on ordinary symbols first";
    }
    WaitFor("the flights", [] { return Thunder()->cloneWilds.at(0)->activeSelf(); }, 5);
    Wait(0.3);
    Shot("slot_47_wild_flies");
    // The target reels change only when the wild lands, so this waits until all three show it in
    // their first row.
    WaitFor("the landing", [&] {
        return std::ranges::all_of(clone.targetIndexSets, [](const SlotGodOfThunder::IndexSet& target) {
            return Mini(target.slotIndex)->reels.at(2)->GetSymbol(1)->keyOfCurrentView() == kTallWild;
        });
    });
    WaitForWinOfSpin(2);
    Shot("slot_47_four_wins");
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    EXPECT_EQ(servers.Count<SLotSpinEndReq>(), endRequests);

    WaitUntilIdle();
    EXPECT_FALSE(Thunder()->onMiniMode);
    EXPECT_TRUE(main->activeSelf());
    ExpectSettled();
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The machine and each of its mini machines keep an all-win banner of their own, hidden under the celebration
// window until an all-win shows it; they go with the room.
TEST_F(GodOfThunderTour, EachOfItsMachinesHasAnAllWinBanner) {
    Enter();
    const Handle<Node> celebration = Room()->_windowSlotWin->node();
    // Counts the banners under the celebration window and checks on the way that each is hidden.
    // Once the room is gone the handle is empty, and the count is then zero.
    const auto banners = [&] {
        int count = 0;
        for (const Handle<Node>& child :
             celebration ? celebration->children() : std::vector<Handle<Node>>()) {
            if (child->name.starts_with("freespin_allwin_symbol")) {
                EXPECT_FALSE(child->activeSelf());
                ++count;
            }
        }
        return count;
    };
    EXPECT_EQ(banners(), 1 + standin::god_of_thunder::kMiniSlots);
    LeaveMachine();
    EXPECT_EQ(banners(), 0);
}

// The thor window opens from thirty bets, however the four wins add up.
TEST_F(GodOfThunderTour, ThorAnnouncesThirtyBetsAndTheFourWinsAreAddedInFull) {
    Enter();
    const BigInteger bet = Bet();
    // Runs the four-result stop without a server and tells whether it opened the thor window. The
    // window is closed first, or one left open by the call before would be taken for an answer to
    // this one.
    const auto thorAfter = [&](std::vector<Ref<RESULT_SLOT_REEL>> results) {
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_godofthunder_freespin);
        Wait(0.1);
        Job::Make(Machine()->PreSpinStop(std::move(results), bet));
        RunFrames();
        return IsShown(kThor);
    };
    // The two sides of the limit: at a bet of 100 they are 3000, which opens the window, and 2999,
    // which does not.
    const std::string thirty = (bet * 30).ToString();
    const std::string lessThanThirty = (bet * 30 - 1).ToString();
    EXPECT_TRUE(thorAfter({ResultOf(thirty), ResultOf("0"), ResultOf("0"), ResultOf("0")}));
    Wait(1);  // as it fades in
    Shot("slot_47_thor");
    EXPECT_FALSE(thorAfter({ResultOf(lessThanThirty), ResultOf("0"), ResultOf("0"), ResultOf("0")}));
    EXPECT_FALSE(Thunder()->noShowWinEffect) << "thirty bets less one are no small win";
    // Beyond 64 bits each.
    const std::string huge = "92233720368547758070";
    // Each is ten times the largest signed 64-bit number. Cut to 64 bits it would be -10 and the
    // four together -40, far below thirty bets, so the window opens only if nothing is cut.
    EXPECT_TRUE(thorAfter({ResultOf(huge), ResultOf(huge), ResultOf(huge), ResultOf(huge)}));
    EXPECT_FALSE(thorAfter({ResultOf(thirty), ResultOf("0"), ResultOf("0")})) << "three results are skipped";

    // A win of 1 sets the flag, one of five bets clears it, and no win at all does not set it
    // again.
    EXPECT_FALSE(thorAfter({ResultOf("1"), ResultOf("0"), ResultOf("0"), ResultOf("0")}));
    EXPECT_TRUE(Thunder()->noShowWinEffect);
    EXPECT_FALSE(thorAfter({ResultOf((bet * 5).ToString()), ResultOf("0"), ResultOf("0"), ResultOf("0")}));
    EXPECT_FALSE(Thunder()->noShowWinEffect);
    EXPECT_FALSE(thorAfter({ResultOf("0"), ResultOf("0"), ResultOf("0"), ResultOf("0")}));
    EXPECT_FALSE(Thunder()->noShowWinEffect);

    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_godofthunder_freespin);
    Wait(1);
    // A wrong number of results is turned down by the return value, and the ordinary spin after it
    // shows that the machine still plays.
    EXPECT_FALSE(Thunder()->SpinStop({ResultOf("0"), ResultOf("0"), ResultOf("0")})) << "one result too few";
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(GodOfThunderTour, TheLobbyOffersItAndItsPayTableListsItsSymbols) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::GOD_OF_THUNDER);
    Wait(1);
    Shot("lobby_god_of_thunder");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(SLOT_GAME_ID::GOD_OF_THUNDER);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    Shot("slot_47_pay_table_1");
    // Back closes the pay table, and the spin that follows needs the machine free again.
    PressBack();
    Wait(0.6);
    Play(WinOf(1));
    ExpectSettled();
}

}  // namespace
