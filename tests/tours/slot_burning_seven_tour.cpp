/*
 * Plays the Burning Seven machine with scripted replies and checks how burning reels, the boxes
 * above them and the free game appear and go away again. The keys come from `BurningOn` or from
 * ready-made outcomes, are queued before the spin, and are followed on screen by the paths that
 * `Node` builds. Much of the checking is about the way back: after a celebration, a next spin or
 * the last free spin, the usual box and symbols must have returned.
 */
#include "framework/utils/money.h"
#include "net/game/slot.h"
#include "platform/core/text.h"
#include "slot/bonus/shared/free_game_stage.h"
#include "slot/bonus/shared/machine_hook.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "standin/slot/burning_seven.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;
using standin::burning_seven::IsBurning;

class BurningSevenTour : public MachineTour {
protected:
    static constexpr std::string_view kRoot = "WINDOW_BurningSeven/Anchor/Root";
    static constexpr std::string_view kBoxes = "WINDOW_BurningSeven/Anchor/Boxes";

    static std::string Node(std::string_view under, std::string_view path) {
        return Format("{0}/{1}", under, path);
    }
    // Asks the machine's hook, which holds a state of its own beside the machine's `isFreeSpin`.
    // It is static and takes nothing, so it can be handed to `WaitFor` as it is.
    static bool IsFreeGame() { return MachineHook<FreeGameStage>(Machine())->is_free_game(); }

    // The first `reels` reels all burning, and nothing on a line after them.
    static standin::Keys BurningOn(int reels) {
        // Three keys to a reel, with the burning ones on the first three reels. Reels 0 and 1 have
        // no key in common.
        standin::Keys keys = {2, 4, 6, 8, 10, 12, 2, 4, 6, 1, 3, 5, 7, 9, 11};
        for (int place = 0; place < 15; ++place) {
            // A burning key is one above its plain one, so taking one away puts the fire out. With
            // `reels` 2, places 6 to 8 turn from 2, 4, 6 into 1, 3, 5, while the first two reels
            // stay as they are.
            if (place >= reels * 3 && IsBurning(keys[place])) --keys[place];
        }
        return keys;
    }
};

TEST_F(BurningSevenTour, ThreeBurningReelsBurnInTurnAndPayBesideTheLines) {
    Enter(BURNING7);
    // The amounts are multiples of the bet: with a bet of 100 this one reads as 500 and `Amount_2`
    // as 5000, with the commas added by the formatter.
    EXPECT_EQ(TextOf(Node(kBoxes, "Box_BurningSeven/Amount_0")), Utils::GetMoneyCommaString(Bet() * 5))
        << "the first bet shows at once";
    EXPECT_EQ(TextOf(Node(kBoxes, "Box_BurningSeven/Amount_2")), Utils::GetMoneyCommaString(Bet() * 50));

    servers.NextSpin(GivenKeys(BurningOn(3)));
    // This edit changes nothing; it only reads the reply on its way to the game and checks the win
    // in it.
    servers.Edit<SpinReelAck>([this](SpinReelAck& reply) {
        const standin::Keys keys = reply.m_ResultSlotReel.m_SymbolList;
        // The lines are judged on the plain keys, so a burning symbol counts as its plain one, and
        // the three burning reels add five bets. With a bet of 100, line pay of 40 and a pay unit
        // of 20, the win is 100 * 40 / 20 + 500 = 700.
        const int64_t lines = Rules(BURNING7).Judge(standin::burning_seven::Normal(keys)).pay();
        EXPECT_EQ(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney),
                  Bet() * lines / Rules(BURNING7).payUnit + Bet() * 5);
    });
    // Taken before the spin, as the spin takes the bet from the balance.
    const BigInteger before = ShownBalance();
    Spin();
    // Reel 1 has to burn while reel 2 still turns: the burning goes along with the stops and does
    // not wait for the last one.
    WaitUntilShown(Node(kRoot, "BurnPanel/Burn_1"), 30);
    EXPECT_FALSE(Machine()->reels.at(2)->isReadyForSpin()) << "the next reel still turns";
    WaitUntilShown(Node(kRoot, "AnimationPanel/ScatterTension"), 5);
    Shot("slot_35_tension");
    WaitUntilShown(Node(kRoot, "FirePanel/FireBox_0"), 10);
    // The two boxes take turns: the congratulation stands in the place of the amounts while the
    // reels burn.
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_Congratulation")));
    EXPECT_FALSE(IsShown(Node(kBoxes, "Box_BurningSeven")));
    Wait(0.5);
    ShotOf("burning");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_BurningSeven"))) << "back once the celebration has gone";
    EXPECT_FALSE(IsShown(Node(kRoot, "BurnPanel/Burn_0")));
    // The symbol itself has to be active again once the fire over it has gone, or the cell would
    // stay empty.
    EXPECT_TRUE(Machine()->reels.at(0)->GetSymbol(1)->currentView()->node()->activeSelf());

    // Two burning reels burn, and then all is as before, with no fire box.
    servers.NextSpin(GivenKeys(BurningOn(2)));
    Spin();
    WaitUntilShown(Node(kRoot, "BurnPanel/Burn_1"), 30);
    // Checked as soon as the reels are ready, so two burning reels must have cleared up by then,
    // without a celebration to end them.
    WaitFor("the reels to stop", [] { return Machine()->isReadyForSpin(); }, 10);
    EXPECT_FALSE(IsShown(Node(kRoot, "FirePanel/FireBox_0")));
    EXPECT_FALSE(IsShown(Node(kRoot, "BurnPanel/Burn_0")));
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_BurningSeven")));
}

// A reply whose win is below five bets opens no celebration: the burning then ends as the next spin starts.
TEST_F(BurningSevenTour, BurningWithoutACelebrationEndsWithTheNextSpin) {
    Enter(BURNING7);
    servers.NextSpin(GivenKeys(BurningOn(3)));
    // The keys still burn on three reels; only the win is taken away, which keeps the celebration
    // from opening.
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) { reply.m_ResultSlotReel.m_iResultSlotWinMoney = "0"; });
    Spin();
    WaitUntilShown(Node(kRoot, "FirePanel/FireBox_0"), 30);
    WaitUntilIdle();
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_Congratulation"))) << "no celebration has ended it";

    servers.NextSpin(Loss());
    Spin();
    // Waits until reel 0 is really turning, so that the checks below see what the start of the
    // spin has put back and not what its stop does.
    WaitFor(
        "the first reel to turn",
        [] { return Machine()->reels.at(0)->fsm.currentState() == ReelBase::STATE::IN_SPINNING; }, 5);
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_BurningSeven")));
    EXPECT_FALSE(IsShown(Node(kRoot, "BurnPanel/Burn_0")));
    EXPECT_TRUE(Machine()->reels.at(0)->GetSymbol(1)->currentView()->node()->activeSelf());
    WaitUntilIdle();
    ExpectReelsShowTheResult();
}

TEST_F(BurningSevenTour, TheFreeGameSetsTheReelsOnFireAndTheJackpotsFollowTheBet) {
    const int count = Rules(BURNING7).freeSpinCount;
    // Plays the trigger and three free spins in a run of its own, so that the rest of the test can
    // come back to a round already under way.
    EarlierRun([&] {
        Enter(BURNING7);
        const std::string grand = Node(kBoxes, "Box_BurningSeven/Amount_2");
        Tap(kBetDown);
        Wait(0.5);
        // The bet has already changed here while the amount is still on its way; 1.2 s after the
        // tap it must have arrived.
        EXPECT_NE(TextOf(grand), Utils::GetMoneyCommaString(Bet() * 50)) << "it counts to the new bet";
        Wait(0.7);
        EXPECT_EQ(TextOf(grand), Utils::GetMoneyCommaString(Bet() * 50));

        servers.NextSpin(FreeSpins());
        QueueSpins(3, WinOf(1));
        Spin();
        WaitUntilShown("WINDOW_BurningSeven_Freespin", kCycleLimit);
        WaitUntilShown(Node(kRoot, "FreeFires/Fire_14"), 5);
        Wait(0.4);
        ShotOf("free_game_start");
        WaitFor("the symbols to burn", [] { return !IsShown("WINDOW_BurningSeven_Freespin"); }, 10);
        // The cast makes a failure print the key as a number, since a `uint8_t` would be printed
        // as a character.
        for (const uint8_t key : ShownKeys()) EXPECT_TRUE(IsBurning(key)) << int(key);
        EXPECT_TRUE(IsFreeGame());
        EXPECT_TRUE(IsShown(Node(kBoxes, "Box_Freespin")));
        // Spin 1 is the trigger, so these are the first two free spins; the third is spin 4, where
        // this run ends.
        for (const int spin : {2, 3}) {
            WaitForWinOfSpin(spin);
            EXPECT_TRUE(Machine()->isFreeSpin());
            ExpectMatchesArePaid();
        }
        ShotOf("free_spin");
        WaitForSpins(4);
    });

    // Entered in the middle, the room shows the start with the first free spin.
    servers.NextSpin(WinOf(1));
    // Three free spins are used up and one is queued above, which leaves `count` less 4: with 10
    // free spins, 6 here and 7 in this run. They are queued before the launch because the round
    // goes on without a call to `Spin`.
    QueueSpins(count - 4, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitUntilShown("WINDOW_BurningSeven_Freespin", kCycleLimit);
    // The free game's look may come later than its window, so it is waited for and not checked at
    // once.
    WaitFor("the free game's look", IsFreeGame, 10);
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), count - 3);
    EXPECT_FALSE(Machine()->isFreeSpin());
    // The machine's round and the hook's look are separate states, and both have to end.
    EXPECT_FALSE(IsFreeGame());
    EXPECT_TRUE(IsShown(Node(kBoxes, "Box_BurningSeven")));
    ExpectSettled();
}

// No symbol of the machine is a bonus, so the bonus card pictures what wins it: a burning seven.
TEST_F(BurningSevenTour, ItsPayTablesBonusCardPicturesABurningSeven) {
    Enter(BURNING7);
    const std::string name = OpenPayTableAtItsSecondPage();
    // Stops the test here, as the path below is built from this name.
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(FindShown(name + "/.../Bonus_Symbol_e1/Symbol_0/Symbol_SevenFire"))
        << "the bonus card shows a picture";
    ShotOf("pay_table_bonus");
}

}  // namespace
