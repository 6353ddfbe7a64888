/*
 * Plays the Tales of Tree machine against servers whose next results the tests set, and checks
 * hawks, griffin, balances and the lobby's cells. Results are queued before the spin that uses
 * them. One call of Spin starts a run of free spins and the rest follow by themselves, so the
 * tests step through a run by waiting on spin counts and on what is shown.
 */
#include <functional>

#include <gmock/gmock.h>

#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

constexpr std::string_view kGriffin = "WINDOW_Slottalesoftree1_griffb";
// {0} is the reel, 0 to 4, and {1} the row, 0 to 2 from the top. The key at index 11 of a result
// lands on reel 11 / 3 = 3, row 11 % 3 = 2, so its hawk's name ends in wild32.
constexpr std::string_view kHawk = "WINDOW_TalesofTree1/Anchor/Root/PaylinePanel/TalesofTree1_wild{0}{1}";
constexpr uint8_t kTalesOfTree1Wild = 11;

class TalesOfTreeTour : public MachineTour {
protected:
    static bool AnyHawk() {
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (IsShown(Format(kHawk, i, j))) return true;
            }
        }
        return false;
    }
    // The griffin must be on screen when this is called, as the found node is used directly.
    static std::string GriffinState() {
        return std::string(FindShown(kGriffin)->GetComponent<Animator>()->stateName());
    }
};

// Keys reel by reel, each from the top: 1 to 10 plain, 11 the wild.
TEST_F(TalesOfTreeTour, TheGriffinsHawksBringTheWildsOfAFreeSpin) {
    Enter(TALES_OF_TREE1);
    // Outside free spins a wild shows as it comes.
    servers.NextSpin(GivenKeys({1, 2, 3, kTalesOfTree1Wild, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}));
    Spin();
    WaitForWinOfSpin(1);
    EXPECT_FALSE(AnyHawk());
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();

    servers.NextSpin(FreeSpins());
    // Two wilds, and then seven.
    servers.NextSpin(
        GivenKeys({1, 2, 3, kTalesOfTree1Wild, 5, 6, 1, 8, 9, 10, 1, kTalesOfTree1Wild, 3, 4, 5}));
    servers.NextSpin(
        GivenKeys({1, 2, 3, kTalesOfTree1Wild, kTalesOfTree1Wild, kTalesOfTree1Wild, 7, kTalesOfTree1Wild, 9,
                   kTalesOfTree1Wild, kTalesOfTree1Wild, 2, 3, kTalesOfTree1Wild, 5}));
    // Two free spins have their keys given above; these fill the rest of the run.
    QueueSpins(Rules(TALES_OF_TREE1).freeSpinCount - 2, NoFeature());
    Spin();
    WaitUntilShown(kGriffin, 30);
    EXPECT_EQ(GriffinState(), "TalesofTree_griff_wing") << "it beats its wings as it comes";
    ShotOf("griffin");

    WaitForSpins(2);
    // The wilds at indices 3 and 11 are reel 1, row 0 and reel 3, row 2. The hawk of the higher
    // reel comes first, and the other must follow within 0.15 seconds.
    WaitUntilShown(Format(kHawk, 3, 2), 30);
    EXPECT_FALSE(IsShown(Format(kHawk, 1, 0))) << "from the last reel to the first";
    Wait(0.15);
    EXPECT_TRUE(IsShown(Format(kHawk, 1, 0)));
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels turn on under the hawks";
    ShotOf("hawks");
    WaitForWinOfSpin(2);
    EXPECT_FALSE(AnyHawk());
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();

    WaitForSpins(3);
    WaitFor("the griffin's call", [] { return GriffinState() == "TalesofTree_griff_sign"; }, 10);
    const double calledAt = Clock::time();
    // Index 13 is the one wild on the last reel, where the hawks begin. The limit of 15 seconds is
    // far above the expected 6.78, so a late hawk fails the timing check, which prints the number.
    WaitFor("the hawks", [] { return IsShown(Format(kHawk, 4, 1)); }, 15);
    EXPECT_NEAR(Clock::time() - calledAt, 6.78, 0.2) << "many wilds take the long flight";
    WaitForWinOfSpin(3);
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    EXPECT_EQ(GriffinState(), "TalesofTree_griff_wing");

    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(kGriffin)) << "gone with the free spins";
    ExpectSettled();
}

// The servers' free spins bring the hawks' wilds to some spins and none to others, as the reels fall; the
// lobby card promises them to the free spins, and not to every one.
TEST_F(TalesOfTreeTour, AFreeSpinMayBringNoWildAndTheLobbyCardPromisesNoneToEach) {
    Enter(TALES_OF_TREE1);
    servers.NextSpin(FreeSpins());
    servers.NextSpin(GivenKeys({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}));
    QueueSpins(Rules(TALES_OF_TREE1).freeSpinCount - 1, NoFeature());
    Spin();
    WaitForSpins(2);
    // reelStopInfos is empty while the reels turn. Once it fills, the time for hawks has passed;
    // checked earlier, their absence would prove nothing.
    WaitFor("the reels to stop", [] { return !Machine()->reelStopInfos.empty(); }, 10);
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_FALSE(AnyHawk()) << "no griffin's flight and no hawk for a spin without wilds";
    const std::string card =
        Utils::GetTableText(DB::Table().slotGames[static_cast<int>(TALES_OF_TREE1)]->explain);
    EXPECT_THAT(card, testing::HasSubstr("hawks bring wilds"));
    EXPECT_THAT(card, testing::Not(testing::HasSubstr("every free spin")));
    WaitUntilIdle();
    ExpectSettled();
}

// Keys too few, too many or unknown, in free spins or not, are logged; the room pays and can be left.
TEST_F(TalesOfTreeTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(TALES_OF_TREE1);
    // A full result has 15 keys, 5 reels of 3. These give an unknown key on reel 1, row 1, then 4
    // keys, then 20. They leave the win itself alone, so the balance shown must still match the
    // servers'.
    const std::function<void(RESULT_SLOT_REEL&)> damages[] = {
        [](auto& result) { result.m_SymbolList.at(4) = 200; },
        [](auto& result) { result.m_SymbolList = {1, kTalesOfTree1Wild, 1, 1}; },
        [](auto& result) { result.m_SymbolList.resize(20, kTalesOfTree1Wild); },
    };
    for (const auto& damage : damages) {
        servers.Edit<SpinReelAck>([&](SpinReelAck& reply) { damage(reply.m_ResultSlotReel); });
        Play(WinOf(2));
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
    // In free spins, where the hawks bring the wilds.
    servers.NextSpin(FreeSpins());
    QueueSpins(Rules(TALES_OF_TREE1).freeSpinCount, WinOf(1));
    const int scatters = SpinCount() + 1;
    Spin();
    WaitForWinOfSpin(scatters);
    // The free spins run on without another Spin: each round damages the next reply and waits for
    // one more win.
    for (const auto& damage : damages) {
        servers.Edit<SpinReelAck>([&](SpinReelAck& reply) { damage(reply.m_ResultSlotReel); });
        WaitForWinOfSpin(SpinCount() + 1);
        EXPECT_TRUE(Machine()->isFreeSpin());
        EXPECT_FALSE(AnyHawk());
    }
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
    LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

// Looks at the two cells in the lobby without entering either machine.
TEST_F(TalesOfTreeTour, TheLobbyOffersTalesOfTreeAndHoneyBeeToPlay) {
    LoginAs(Veteran());
    for (const SLOT_GAME_ID game : {TALES_OF_TREE1, HONEY_BEE}) {
        const std::string cell = ScrollToMachine(game);
        Wait(0.5);
        EXPECT_FALSE(IsShown(cell + "/StickerComing")) << EnumName(game);
    }
    Shot("lobby_tales_of_tree");
}

}  // namespace
