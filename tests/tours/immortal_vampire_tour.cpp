/*
 * Spins Immortal Vampire with results set in advance and checks the show played around them: bats
 * carry the wilds in, the reels stop on other symbols, and the wilds turn up afterwards. With five
 * wilds one becomes golden and a second wave of bats flies out of it. The helpers read the bats,
 * their clouds and the shown keys from the live nodes, so the order of waits in a test follows the
 * show's own timing. Other tests cover a big win's window, a return to an unshown spin, damaged
 * results and the pay table.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/reel_base.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Immortal Vampire: 1 to 10 plain symbols, 11 the wild, 12 the moon (free spins) and 13 the golden
// wild, which the machine shows in place of one of five wilds or more.
class ImmortalVampireTour : public MachineTour {
protected:
    static constexpr uint8_t kWild = 11;
    static constexpr uint8_t kGold = 13;
    static constexpr std::string_view kBats = "WINDOW_ImmortalVampire/Anchor/Root/BatMovePanel";

    static int Shown(uint8_t key) { return static_cast<int>(std::ranges::count(ShownKeys(), key)); }
    // The bats that have left the roost.
    static int FlyingBats() {
        const Handle<Node> panel = FindShown(kBats);
        const Vector3 roost = panel->Get("CreateBatObj")->localPosition();
        int flying = 0;
        for (const Handle<Node>& bat : panel->children()) {
            // The panel also holds the roost's marker and the reels' target nodes, which are not
            // bats.
            if (!bat->name.starts_with("BatPanel")) continue;
            // Distance alone is not enough: a bat waiting hidden at the golden cell is away from
            // the roost too, and is left out because its bat_move is off.
            flying +=
                (bat->localPosition() - roost).length() > 1 && bat->Get("bat_move")->activeSelf() ? 1 : 0;
        }
        return flying;
    }
    // The puffs that show where bats have landed.
    static int ArrivalClouds() {
        int clouds = 0;
        for (const Handle<Node>& bat : FindShown(kBats)->children()) {
            if (!bat->name.starts_with("BatPanel")) continue;
            const Handle<Node> cloud = bat->Get("bg_cloud_nomal_fx");
            // A cloud that has all but faded may still be active, so its alpha decides as well.
            clouds += cloud->activeInHierarchy() && cloud->GetComponent<UxWidget>()->alpha() > 0.05f ? 1 : 0;
        }
        return clouds;
    }
    // Bats are numbered as the keys are, reel by reel with three rows each: bat 4 belongs to reel
    // 4 / 3 = 1, row 4 % 3 = 1, both counted from 0.
    static Handle<Node> Bat(int index) { return FindShown(kBats)->Get(Format("BatPanel{0}", index)); }
    // In world units, two to the screen's height.
    static Vector3 TargetOf(int reel, int row) {
        return FindShown(kBats)->Get(Format("Reel_{0}/Symbol_{1}", reel, row))->position();
    }
    // A stop is not the end of the show: decoys may still stand where wilds belong. Use
    // WaitUntilIdle before checking the final screen.
    void WaitForStop() {
        WaitFor(
            "the reels to stop",
            [] { return Machine()->isReadyForSpin() && !Machine()->reelStopInfos.empty(); }, 30);
    }

    // The reels show the server's keys, but for the golden wild.
    static void ExpectResultWithGold(int golds) {
        SymbolKeys shown = ShownKeys();
        // Counted before the replacement, which turns the golden key back into a wild: 11, 11, 11,
        // 13, 11 becomes five times 11, as the server sent it.
        EXPECT_EQ(std::ranges::count(shown, kGold), golds);
        std::ranges::replace(shown, kGold, kWild);
        EXPECT_EQ(shown, Room()->_resultSlotReel->m_SymbolList);
    }
};

// The roost, where the bats set out from, sits between the title and the jackpot strip, touching neither.
TEST_F(ImmortalVampireTour, TheRoostKeepsClearOfTheTitleAndTheJackpot) {
    Enter(IMMORTAL_VAMPIRE);
    const Rect roost = AreaOf("WINDOW_ImmortalVampire/Anchor/Root/Roost");
    for (const std::string_view other :
         {"WINDOW_ImmortalVampire/Anchor/Title", "WINDOW_GAMEUI/Slot_UI/JackPot/Plate"})
        EXPECT_TRUE(roost.Intersection(AreaOf(other)).isEmpty()) << other;
    const Vector3 setOut = FindShown(kBats)->Get("CreateBatObj")->position();
    // The bats' starting point must lie at the middle of the drawn roost, within 0.01, half a
    // hundredth of the screen's height.
    EXPECT_LT((setOut.xy() - roost.center()).length(), 0.01f);
}

TEST_F(ImmortalVampireTour, FourWildsComeAsBatsAndTurnAfterTheStop) {
    Enter(IMMORTAL_VAMPIRE);
    EXPECT_EQ(Shown(kWild) + Shown(kGold), 0) << "the first screen has no wilds";
    // Wilds at 1, 5, 9 and 14, that is on the first, second, fourth and fifth reels. Four is one
    // short of the golden wild.
    servers.NextSpin(GivenKeys({1, 11, 2, 3, 4, 11, 5, 6, 7, 11, 8, 9, 10, 1, 11}));
    Spin();
    WaitFor("the bats", [] { return FlyingBats() == 4; }, 30);
    Wait(0.3);
    ShotOf("bats");
    // The bats have to arrive before the stop, so this must be asked ahead of WaitForStop.
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "while the reels turn";
    Wait(0.3);
    EXPECT_EQ(ArrivalClouds(), 4) << "where the bats have landed";
    WaitForStop();
    // The server's wilds are withheld at the stop; a wild seen here would give away the turn that
    // follows within two seconds.
    EXPECT_EQ(Shown(kWild), 0) << "decoys";
    WaitFor("the wilds", [] { return Shown(kWild) == 4; }, 2);
    ShotOf("wilds");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(FlyingBats(), 0) << "back at the roost";
    EXPECT_EQ(ArrivalClouds(), 0) << "long gone";
    ShotOf("bats_home");
}

TEST_F(ImmortalVampireTour, FiveWildsOnTwoReelsWakeTheGoldenVampireOnTheSecond) {
    Enter(IMMORTAL_VAMPIRE);
    // Five wilds fill the first reel and the upper two rows of the second. Key 3, the top of the
    // second reel, turns golden, while 2 and 4 are left to the second wave.
    servers.NextSpin(GivenKeys({11, 11, 11, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Spin();
    // The third wild cell and every later one but the golden wait, hidden, at the golden one.
    WaitFor("the bats", [] { return FlyingBats() > 0; }, 30);
    for (const int late : {2, 4}) {
        EXPECT_FALSE(Bat(late)->Get("bat_move")->activeSelf()) << late;
        EXPECT_LT((Bat(late)->position() - TargetOf(1, 0)).length(), 0.01) << late;
    }
    EXPECT_TRUE(Bat(3)->Get("bat_move")->activeSelf()) << "the golden one is served by the first wave";
    WaitForStop();
    const double stoppedAt = Clock::time();
    WaitFor("the golden wild", [] { return Shown(kGold) == 1; }, 3);
    // The golden wild comes one second after the stop, give or take a tenth; the wait above allows
    // three so that a late one fails here with its time.
    EXPECT_NEAR(Clock::time() - stoppedAt, 1, 0.1);
    EXPECT_EQ(ShownKeys()[3], kGold) << "on the second reel, above its last wild";
    EXPECT_NE(ShownKeys()[2], kWild);
    EXPECT_NE(ShownKeys()[4], kWild);
    Wait(0.7);
    ShotOf("golden_wild");
    // Half a second after the eye opens, the second wave flies out of it for a second.
    Wait(1.3);
    // Two seconds of waiting after the golden wild put this in mid-flight: both bats are visible,
    // away from the golden cell and not yet at their own, so their cells still show decoys.
    for (const auto [late, reel, row] : {std::tuple{2, 0, 2}, {4, 1, 1}}) {
        EXPECT_TRUE(Bat(late)->Get("bat_move")->activeSelf()) << late;
        EXPECT_GT((Bat(late)->position() - TargetOf(1, 0)).length(), 0.02) << late;
        EXPECT_GT((Bat(late)->position() - TargetOf(reel, row)).length(), 0.02) << late;
        EXPECT_NE(ShownKeys()[late], kWild) << late;
    }
    // Four plain wilds and the golden one account for the five that were sent.
    WaitFor("every wild", [] { return Shown(kWild) == 4; }, 3);
    WaitUntilIdle();
    ExpectResultWithGold(1);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectMatchesArePaid();
}

TEST_F(ImmortalVampireTour, AWinOfThirtyBetsIsAnnouncedBeforeTheReelsStop) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(IMMORTAL_VAMPIRE);
    Wait(1);
    Shot("lobby_immortal_vampire");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(IMMORTAL_VAMPIRE);
    servers.NextSpin(WinOf(30));
    Spin();
    // The window is named for 50 bets, yet a win of 30 is expected to bring it up.
    WaitUntilShown("WINDOW_ImmortalVampire_bet50", 30);
    const double shownAt = Clock::time();
    EXPECT_FALSE(Machine()->isReadyForSpin());
    Wait(0.5);
    ShotOf("thirty_bets");
    WaitUntilGone("WINDOW_ImmortalVampire_bet50", 6);
    // The window stays for five seconds; the limit of six above leaves room to measure a small
    // delay.
    EXPECT_NEAR(Clock::time() - shownAt, 5, 0.1);
    WaitUntilIdle();
    // The count is taken from the screen itself, so any number of golden wilds passes; what is
    // tested is that the other keys are the server's.
    ExpectResultWithGold(Shown(kGold));
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectMatchesArePaid();
}

TEST_F(ImmortalVampireTour, ASpinLeftUnshownKeepsItsWildsOnReturn) {
    EarlierRun([&] {
        Enter(IMMORTAL_VAMPIRE);
        servers.NextSpin(GivenKeys({1, 11, 2, 3, 4, 11, 5, 6, 7, 11, 8, 9, 10, 1, 2}));
        Spin();
        // The earlier run ends once the spin is counted, without waiting for its show, which
        // leaves the result for the next launch to present.
        WaitForSpins(1);
    });

    Launch();
    ReturnToMachine();
    // On return the wilds stand in their cells from the start, with no bats to bring them: three
    // here, at keys 1, 5 and 9.
    EXPECT_EQ(Shown(kWild), 3) << "no decoys";
    EXPECT_EQ(FlyingBats(), 0);
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();

    // An ordinary spin afterwards shows that the restored screen left the machine able to play.
    Play(WinOf(1));
    ExpectResultWithGold(0);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Keys too few, too many or unknown, with wilds or without, are logged; the room pays and can be left.
TEST_F(ImmortalVampireTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(IMMORTAL_VAMPIRE);
    // The screen takes 15 keys. The first two results are all wilds, two and forty of them, and so
    // call for bats with cells missing or to spare; the third has the right length but a key far
    // above 13, the highest known.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {11, 11}; },
        [](auto& result) { result.m_SymbolList.assign(40, 11); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
    };
    // Bats sent out for a damaged result must not be left hanging over the reels.
    PlayDamagedSpins(damages, [] { EXPECT_EQ(FlyingBats(), 0); });
}

TEST_F(ImmortalVampireTour, ItsPayTableTellsOfTheGoldenVampire) {
    Enter(IMMORTAL_VAMPIRE);
    ShootFirstPayTablePages("WINDOW_PayTable_ex/Bg/BtnNext");
    // A part of the text is enough, so the description may be reworded as long as it names the
    // golden vampire.
    EXPECT_THAT(TextOf("WINDOW_PayTable_ex/.../Label_BonusDesc"), testing::HasSubstr("golden vampire"));
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
}

}  // namespace
