/*
 * Plays the Shoot the Cannon machine through its screen: each test queues the server's replies
 * first, spins, then waits for windows, sounds and cells to appear and compares them with the keys
 * it sent. The order matters, because a free spin starts by itself and takes the next queued
 * reply. Spins are counted from the one that wins the free spins, so the first free spin is spin
 * 2. The tests cover shot reels in free spins, the same wilds outside them, the sorting of the
 * expansions' masks, and replies with damaged keys.
 */
#include <functional>

#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/rect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/bonus/effects/window_shoot_the_cannon_freespin.h"
#include "slot/engine/reel_base.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Shoot the Cannon: 1 to 10 plain symbols, 11 the wild, 12 the map of free spins and 13 the cannon's
// tall wild, which only the machine shows.
constexpr uint8_t kShootTheCannonWild = 11;
// The replies queued here never carry this key. They send 11, and a shot reel then shows 13 in its
// three cells, which is how a test tells a shot reel from one that merely holds wilds.
constexpr uint8_t kCannonWild = 13;
constexpr std::string_view kShip = "WINDOW_ShootTheCannon_Ship";
constexpr std::string_view kSmoke = "WINDOW_SlotShootTheCannon/Anchor/Root/GuidePanel_Free/reel_free";
// Two frames of tolerance for the timed steps, since a wait can notice a change only on a frame.
constexpr double kShootTheCannonSoon = 2 * Clock::kFrameSeconds;

std::string Expansion(int reel) {
    return Format("WINDOW_SlotShootTheCannon/Anchor/Root/PaylinePanel/Expansion_{0}", reel);
}
// The same panel as in `Expansion`, but with a path relative to the machine's own node, for
// lookups that start there and not at the window.
std::string ExpansionOfMachine(int reel) {
    return Format("Anchor/Root/PaylinePanel/Expansion_{0}", reel);
}

// True only while the sound is playing, so each check has to come at the moment when the sound is
// due.
bool CannonPlays(std::string_view sound) {
    return SoundController::instance()->isSFXPlaying(sound);
}

class ShootTheCannonTour : public MachineTour {
protected:
    // Call it once `kShip` is shown: the callers read the window's animator straight from the
    // result.
    static Handle<WIMDOW_SlotShootTheCannon_Freespin> Ship() {
        return GUIController::instance()->GetWindow<WIMDOW_SlotShootTheCannon_Freespin>(
            WINDOW_KEY::slot_selectFreespin);
    }
    // The reel's cells as shown, from the top.
    static SymbolKeys Reel(int index) {
        // The keys run reel by reel, three to a reel, so reel 3 is places 9 to 11 of the 15.
        const SymbolKeys keys = ShownKeys();
        return SymbolKeys(keys.begin() + 3 * index, keys.begin() + 3 * index + 3);
    }
};

TEST_F(ShootTheCannonTour, TheShipFiresAtEachReelOfWildsBeforeTheReelsStop) {
    Enter(SHOOT_THE_CANNON);
    const int count = Rules(SHOOT_THE_CANNON).freeSpinCount;
    servers.NextSpin(FreeSpins());
    // Reels 1 and 3 all wild: captains on reels 0 and 2 win along four reels.
    servers.NextSpin(GivenKeys({1, 2, 3, kShootTheCannonWild, kShootTheCannonWild, kShootTheCannonWild, 1, 5,
                                6, kShootTheCannonWild, kShootTheCannonWild, kShootTheCannonWild, 7, 8, 9}));
    // Two wilds and a captain on reel 1 are not shot.
    servers.NextSpin(
        GivenKeys({1, 2, 3, kShootTheCannonWild, kShootTheCannonWild, 1, 1, 5, 6, 4, 5, 6, 7, 8, 9}));
    // Five reels of wilds sail and fire as four.
    servers.NextSpin(GivenKeys(standin::Keys(15, kShootTheCannonWild)));
    // Three free spins are scripted above, and losses fill the rest: with 10 free spins, 7 losses
    // are queued.
    QueueSpins(count - 3, Loss());
    Spin();

    // The free spins open with the ship, without firing, and their own guide.
    WaitUntilShown(kShip, 30);
    EXPECT_EQ(Ship()->_ani_Ship->stateName(), "sootthecannon_ship_ani");
    EXPECT_EQ(Machine()->node()->Get<UxPanel>("Anchor/Root/GuidePanel_Free")->alpha(), 1);
    Wait(1);
    ShotOf("free_spins_begin");
    // Its title leaves the machine's and the jackpot bar uncovered.
    const auto area = [&](std::string_view path) {
        const auto corners = FindShown(path)->GetComponent<UxWidget>()->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, which is enough to span the rectangle.
        return Rect{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
    };
    const Rect title = area(Format("{0}/Title", kShip));
    EXPECT_TRUE(title.Intersection(area("WINDOW_SlotShootTheCannon/Anchor/Title")).isEmpty());
    EXPECT_TRUE(title.Intersection(area("WINDOW_GAMEUI/.../JackPot/Plate")).isEmpty());
    // The opening and the firing use the same window. Without this wait, the next one would find
    // the opening ship still there and the times below would count from the wrong moment.
    WaitUntilGone(kShip, 5);

    WaitUntilShown(kShip, 30);
    // Zero for the times that follow: the ship goes at 3.5 s, reel 3's expansion comes at 3.6 s
    // and the smoke at 3.7 s.
    const double shipAt = Clock::time();
    EXPECT_EQ(Ship()->_ani_Ship->stateName(), "sootthecannon_shipopen02_ani") << "for two reels";
    EXPECT_TRUE(CannonPlays("E_Slot_STCannon_Ship"));
    EXPECT_TRUE(CannonPlays("E_Slot_DuviruRevor_Fire"));
    // The delay is looked up by the number of reels shot less one: index 1 for two reels here,
    // index 3 for the four-reel volley further down. The extra 0.05 s puts the check just after
    // the sound has begun.
    Wait(WIMDOW_SlotShootTheCannon_Freespin::kBeforeCannon.at(1) + 0.05);
    EXPECT_TRUE(CannonPlays("E_Slot_STCannon_Cannon2"));
    ShotOf("ship_fires");
    WaitUntilGone(kShip, 5);
    EXPECT_NEAR(Clock::time() - shipAt, 3.5, kShootTheCannonSoon);
    EXPECT_TRUE(IsShown(Expansion(1)));
    // The expansions open one after another, so at this moment reel 1 has its own and reel 3 is
    // still a tenth of a second away.
    EXPECT_FALSE(IsShown(Expansion(3)));
    WaitUntilShown(Expansion(3), 0.2);
    EXPECT_NEAR(Clock::time() - shipAt, 3.6, kShootTheCannonSoon);
    WaitUntilShown(kSmoke, 0.2);
    const double smokeAt = Clock::time();
    EXPECT_NEAR(smokeAt - shipAt, 3.7, kShootTheCannonSoon);
    // The smoke has to come while no stop is recorded yet, as the ship fires before the reels
    // land.
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels still turn";
    Wait(0.5);
    ShotOf("cannon_smoke");
    WaitUntilGone(kSmoke, 5);
    EXPECT_NEAR(Clock::time() - smokeAt, 2.5, kShootTheCannonSoon);

    WaitForWinOfSpin(2);
    EXPECT_EQ(Reel(1), SymbolKeys(3, kCannonWild));
    EXPECT_EQ(Reel(3), SymbolKeys(3, kCannonWild));
    EXPECT_FALSE(IsShown(Expansion(0)));
    ExpectMatchesArePaid();
    // The shot reels' cells stay under their expansion.
    for (const auto& [reel, row] : Machine()->matchedSymbolPositions) {
        const Handle<Node> view = Machine()->reels.at(reel)->GetSymbol(row)->currentView()->node();
        // Comparing two truths with "not equal" asks that exactly one holds: a matched symbol is
        // either lifted into the payline panel or stands on a shot reel. A matched cell of reel 0
        // must be lifted, one of reel 1 must not.
        EXPECT_NE(view->parent() == Machine()->paylinePanel->node(), reel == 1 || reel == 3) << reel << row;
    }
    ShotOf("reels_shot");

    WaitForWinOfSpin(3);
    EXPECT_FALSE(IsShown(Expansion(1))) << "gone with the next spin";
    // The two wilds keep key 11, where a shot reel would show 13 in all three cells.
    EXPECT_EQ(Reel(1), (SymbolKeys{kShootTheCannonWild, kShootTheCannonWild, 1}));
    ExpectMatchesArePaid();

    WaitUntilShown(kShip, 30);
    // All five reels are wild, yet the animation, the delay and the sound are those for four.
    EXPECT_EQ(Ship()->_ani_Ship->stateName(), "sootthecannon_shipopen04_ani");
    Wait(WIMDOW_SlotShootTheCannon_Freespin::kBeforeCannon.at(3) + 0.05);
    EXPECT_TRUE(CannonPlays("E_Slot_STCannon_Cannon4"));
    // A screen of wilds pays nothing, and the next spin follows at once.
    WaitFor("the reels to stop", [] { return Machine()->isReadyForSpin(); }, 30);
    RunFrames(1);
    EXPECT_EQ(ShownKeys(), SymbolKeys(15, kCannonWild));
    ShotOf("all_reels_shot");
    // The queued losses play out here, which ends the free spins.
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(ShootTheCannonTour, OutsideFreeSpinsAReelOfWildsIsNotShot) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SHOOT_THE_CANNON);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(SHOOT_THE_CANNON);
    // Reel 1 is all wild, as in the free spin above, and joins the 1s on reels 0 and 2 into a win,
    // which the wait below needs.
    servers.NextSpin(GivenKeys(
        {1, 2, 3, kShootTheCannonWild, kShootTheCannonWild, kShootTheCannonWild, 1, 5, 6, 4, 5, 6, 7, 8, 9}));
    Spin();
    WaitForWinOfSpin(1);
    EXPECT_FALSE(IsShown(kShip));
    // In free spins an expansion is still up while the win is shown, so this is the moment at
    // which a shot reel would be seen.
    EXPECT_FALSE(IsShown(Expansion(1)));
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    WaitUntilIdle();
    ExpectSettled();
}

// The masks of the expansions follow the machine's depth within the frame, and the next frame leaves them.
TEST_F(ShootTheCannonTour, TheExpansionsMasksFollowTheMachinesDepth) {
    Enter(SHOOT_THE_CANNON);
    const Handle<Node> wild = Machine()->node()->Get(ExpansionOfMachine(2) + "/expansion_paybox/sc_wildex");
    const auto ship = wild->Get<SpriteRenderer>("ewild_ship");
    const auto mask = wild->Get<SpriteMask>("ewild_back_mask");
    const auto line = wild->Get<SpriteRenderer>("ewild_line_fx01");
    const auto lineMask = wild->Get<SpriteMask>("ewild_line_mask");
    // Reads the orders afresh at each call, so it serves before and after the depth changes. Each
    // mask must span its sprite: with the ship at 100, its mask runs from 98 to 108, and with the
    // line at 100, from 99 to 110.
    const auto check = [&] {
        EXPECT_EQ(mask->frontSortingOrder, ship->sortingOrder + 8);
        EXPECT_EQ(mask->backSortingOrder, ship->sortingOrder - 2);
        EXPECT_EQ(lineMask->frontSortingOrder, line->sortingOrder + 10);
        EXPECT_EQ(lineMask->backSortingOrder, line->sortingOrder - 1);
    };
    check();
    const int before = ship->sortingOrder;
    // The masks are brought up to date while a frame runs, so the check has to wait for one.
    Machine()->panel->set_depth(Machine()->panel->depth() + 40);
    RunFrames(1);
    check();
    // Shows that the new depth did reach the sprites; had nothing moved, the check above would
    // pass without proving anything.
    EXPECT_GT(ship->sortingOrder, before);
    const int after = ship->sortingOrder;
    // A marker set by hand: code that rewrote the masks on every frame would put the ship's order
    // plus 8 back.
    mask->frontSortingOrder = 0;
    RunFrames(1);
    EXPECT_EQ(mask->frontSortingOrder, 0) << "nothing changed";
    EXPECT_EQ(ship->sortingOrder, after);
}

// In free spins too, keys too few, too many or unknown are logged; the room pays and can be left.
TEST_F(ShootTheCannonTour, ADamagedFreeSpinIsPaidAndTheRoomCanBeLeft) {
    Enter(SHOOT_THE_CANNON);
    servers.NextSpin(FreeSpins());
    // One damage for each of the first four free spins, in this order: 2 keys, 4 keys, three more
    // than the reply had, and 15 keys of the unknown value 200.
    const std::function<void(RESULT_SLOT_REEL&)> damages[] = {
        [](auto& result) { result.m_SymbolList = {kShootTheCannonWild, kShootTheCannonWild}; },
        [](auto& result) {
            result.m_SymbolList = {kShootTheCannonWild, kShootTheCannonWild, kShootTheCannonWild,
                                   kShootTheCannonWild};
        },
        [](auto& result) { result.m_SymbolList.insert(result.m_SymbolList.end(), 3, kShootTheCannonWild); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
    };
    // Every free spin is a win, because the loop waits for the win of each damaged one.
    QueueSpins(Rules(SHOOT_THE_CANNON).freeSpinCount, WinOf(1));
    Spin();
    for (int spin = 0; spin < std::ssize(damages); ++spin) {
        // The index is captured by value, so the edit keeps its own damage whenever the reply
        // comes; the array is captured by reference and outlives the loop.
        servers.Edit<SpinReelAck>([&, spin](SpinReelAck& reply) { damages[spin](reply.m_ResultSlotReel); });
        // Spin 1 won the free spins, so damage 0 belongs to spin 2 and damage 3 to spin 5.
        WaitForWinOfSpin(spin + 2);
    }
    WaitUntilIdle();
    ExpectSettled();
    LeaveMachine();
    // The damaged keys must not have cost or gained anything: the account agrees with the server
    // after leaving.
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

}  // namespace
