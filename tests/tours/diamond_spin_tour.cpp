/*
 * Plays a respin from the spin that wins it to its payout, with the keys dictated to the test
 * servers. A test queues its keys, and edits the respin's reply where needed, before it spins.
 * WatchRespin then follows the feature by the clock, so it has to be called before the intro goes,
 * as its times count from there. Afterwards the test waits for the machine to idle and compares
 * balances, matches and request counts.
 */
#include "framework/sound/sound_controller.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "slot/engine/reel_base.h"
#include "standin/slot/diamond_spin.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Diamond Spin: 5 the wild, 6 the diamond, 7 the seven, 8 the blank. A diamond in the middle of the
// second reel wins a respin, in which the middles of the first two turn wild and the third spins again.
class DiamondSpinTour : public MachineTour {
protected:
    static constexpr std::string_view kIntro = "WINDOW_SlotDimondSpin/Anchor/Root/RespinIntro";
    static constexpr std::string_view kThunder = "WINDOW_SlotDimondSpin/Anchor/Root/RespinFx/RespinThunder";
    static constexpr std::string_view kLastReelLit =
        "WINDOW_SlotDimondSpin/Anchor/Root/GuidePanel/RightReelAfter";

    static std::string Badge(int multiple) {
        return Format("WINDOW_SlotDimondSpin/Anchor/Root/RespinMultiple/x{0}", multiple);
    }
    // Looks at x2 to x5 alone. A count of 1 beside a badge known to be shown rules out the other
    // three.
    static int ShownBadges() {
        int shown = 0;
        for (int multiple = 2; multiple <= 5; ++multiple) shown += IsShown(Badge(multiple)) ? 1 : 0;
        return shown;
    }
    static int PlayingTunes() {
        int playing = 0;
        for (int tune = 1; tune <= 5; ++tune)
            playing += SoundController::instance()->isSFXPlaying(Format("B_Slot_Diamondspin_spin{0}", tune));
        return playing;
    }
    // Keys run reel by reel, each from the top: index 1 is the middle of the first reel, index 4
    // the diamond of the second.
    static standin::Keys Middles(int first) { return {8, uint8_t(first), 8, 8, 6, 8, 8, 3, 8}; }
    static standin::Keys FirstTwoReels() {
        const SymbolKeys keys = ShownKeys();
        return {keys.begin(), keys.begin() + 6};
    }

    // From the start of the respin: the intro, the badge, the last reel alone, and the win of the respin.
    // Without a multiple, the server's. The intro of a respin that is taken up is seen a little late, behind
    // the loading screen.
    struct Respin {
        // 0 takes the value that the machine holds once the intro shows.
        int multiple = 0;
        bool slides = false;  // the first reel, by a cell
        double lateness = 0;
    };
    void WatchRespin(Respin respin) {
        WaitUntilShown(kIntro, 30);
        // Moves the start back by the lateness, and the time checks below widen by as much: with
        // 0.2, an intro seen 0 to 0.4 seconds after its start still passes.
        const double introAt = Clock::time() - respin.lateness;
        const int multiple = respin.multiple != 0 ? respin.multiple : Machine()->randomMultipleCount;
        EXPECT_EQ(ShownBadges(), 0);
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying("E_Slot_Diamondspin_SymbolHit"));
        const float middle = Machine()->reels[0]->GetSymbol(2)->localPositionWithOffset().y;
        // Ends well before the last reel lights up at 1.7 seconds, so a slide has to show early in
        // the intro.
        Wait(0.5);
        const float moved = Machine()->reels[0]->GetSymbol(2)->localPositionWithOffset().y;
        if (respin.slides) {
            EXPECT_GT(moved, middle) << "the first reel slides up";
        } else {
            EXPECT_FLOAT_EQ(moved, middle);
        }
        WaitUntilShown(kLastReelLit, 2);
        EXPECT_NEAR(Clock::time() - introAt, 1.7, 2 * Clock::kFrameSeconds + respin.lateness);
        if (multiple >= 2 && multiple <= 5) {
            EXPECT_TRUE(IsShown(Badge(multiple)));
            EXPECT_EQ(ShownBadges(), 1);
        } else {
            EXPECT_EQ(ShownBadges(), 0) << "a multiple without a badge";
        }
        // Whatever stopped there, both reels now read blank, wild, blank: 8, 7, 8 and 8, 6, 8 each
        // become 8, 5, 8.
        EXPECT_EQ(FirstTwoReels(), (standin::Keys{8, 5, 8, 8, 5, 8}));
        EXPECT_TRUE(IsShown(kLastReelLit));
        WaitUntilShown(kThunder, 2);
        Wait(0.5);
        ShotOf("respin");
        EXPECT_FALSE(Machine()->reels[2]->isReadyForSpin()) << "the last reel turns alone";
        EXPECT_TRUE(Machine()->reels[0]->isReadyForSpin());
        WaitUntilGone(kThunder, 4);
        // Also counted from the intro: 5.1 less 1.7 leaves 3.4 seconds from the lit reel to the
        // end of the thunder.
        EXPECT_NEAR(Clock::time() - introAt, 5.1, 2 * Clock::kFrameSeconds + respin.lateness);
    }
};

TEST_F(DiamondSpinTour, ADiamondInTheMiddleRespinsTheLastReelOverTwoWildMiddles) {
    Enter(DIMOND_SPIN);
    EXPECT_FALSE(SoundController::instance()->isSFXPlaying("B_Slot_Diamondspin_Main")) << "no music";
    const BigInteger before = ShownBalance();
    servers.NextSpin(GivenKeys(Middles(7)));
    Spin();
    Wait(0.5);
    EXPECT_EQ(PlayingTunes(), 1);
    WaitFor("the reels to stop", [] { return Machine()->reels[2]->isReadyForSpin(); }, 30);
    EXPECT_EQ(PlayingTunes(), 0) << "the tune ends with the last reel";
    EXPECT_TRUE(IsShown("WINDOW_SlotDimondSpin/.../Reel_1/.../Symbol_Diamond/default/Fx_Effect"));

    WatchRespin({});
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(servers.Count<CLGSRespinStartReq>(), 1);
    EXPECT_EQ(servers.Count<CLGSRespinEndReq>(), 1);
    // The bet comes off once, though the last reel turns twice.
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));
    ShotOf("after_respin");
    EXPECT_EQ(ShownBadges(), 1) << "until the next spin";

    servers.NextSpin(Loss());
    Spin();
    Wait(0.2);
    EXPECT_EQ(ShownBadges(), 0);
    EXPECT_FALSE(IsShown(kLastReelLit));
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(servers.Count<CLGSRespinStartReq>(), 1) << "a loss wins no respin";
}

TEST_F(DiamondSpinTour, ABlankInTheFirstMiddleSlidesThatReelBackAndAnUnknownMultipleShowsNoBadge) {
    Enter(DIMOND_SPIN);
    // The first reel stops on 7, 8, 1 from the top, so a slide up by one cell brings the 1 into
    // the middle.
    servers.NextSpin(GivenKeys({7, 8, 1, 8, 6, 8, 8, 2, 8}));
    // Set before the spin, as the respin starts without another call from the test. 7 lies outside
    // x2 to x5.
    servers.Edit<CLGSRespinStartAck>(
        [](CLGSRespinStartAck& reply) { reply.m_ResultRespin.m_nRandomMultiple = 7; });
    Spin();
    WatchRespin({.multiple = 7, .slides = true});
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(ShownBadges(), 0);

    Play(WinOf(2));
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(DiamondSpinTour, ARespinLeftInTheMiddleIsPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(DIMOND_SPIN);
        servers.NextSpin(GivenKeys({8, 1, 8, 8, 6, 8, 8, 4, 8}));
        Spin();
        // Breaks off with the respin begun but not played out, the state that the return takes up.
        WaitUntilShown(kIntro, 30);
    });

    Launch();
    ReturnToMachine();
    WatchRespin({.lateness = 0.2});
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(servers.Count<CLGSRespinEndReq>(), 1);

    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

}  // namespace
