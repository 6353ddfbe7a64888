/*
 * Plays the KILLER_WHALE machine with spins chosen in advance and times its special effects
 * against the clock. A test first tells the servers which keys or features come next, then spins,
 * then waits for a visible change and compares the time passed with the expected length. The order
 * matters, because a spin takes its result from what was queued before it. The tint of the
 * background serves as the sign of free spins: full brightness outside them, about a third of it
 * during them.
 */
#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/engine/reel_base.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Killer Whale: 1 to 4 the letters J, Q, K and A, 5 to 8 sea creatures, 9 the whale, 10 the wild and
// 12 the scatter.
class KillerWhaleTour : public MachineTour {
protected:
    static constexpr std::string_view kWhale = "WINDOW_EVENT_BIGWHALE/Big_whale";
    static constexpr uint8_t kWhaleKey = 9;

    // The red channel stands for the whole tint, where 1 is undarkened. The background must be on
    // screen, as the node found is used without a check.
    static float Grey() {
        return FindShown("WINDOW_SlotZuzuviVirev_Background/Background")
            ->GetComponent<Ux2DSprite>()
            ->color()
            .r;
    }
    static bool IsLetter(uint8_t key) { return key >= 1 && key <= 4; }
    static SymbolKeys Reel(int reel) {
        // Keys come reel by reel, three to a reel, so reel 4 is made of the keys at 12, 13 and 14.
        const SymbolKeys keys = ShownKeys();
        return SymbolKeys(keys.begin() + 3 * reel, keys.begin() + 3 * reel + 3);
    }
    // From the landing of the first reel to the rest of the second.
    double SecondReelLag() {
        const auto isReady = [](int reel) { return Machine()->reels.at(reel)->isReadyForSpin(); };
        // A reel at rest also counts as ready. Without this wait, a reel that has not begun to
        // turn could pass for one that has landed.
        WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
        WaitFor("the first reel", [&] { return isReady(0); }, 10);
        const double firstAt = Clock::time();
        WaitFor("the second reel", [&] { return isReady(1); }, 10);
        return Clock::time() - firstAt;
    }
};

// Letters on every reel, and three scatters.
constexpr std::initializer_list<uint8_t> kTrigger = {1, 12, 2, 3, 12, 4, 1, 12, 2, 3, 5, 4, 1, 6, 2};

TEST_F(KillerWhaleTour, TheWhaleTurnsTheLettersIntoWhalesFromTheRightAndTheSeaDarkens) {
    Enter(KILLER_WHALE);
    EXPECT_FLOAT_EQ(Grey(), 1);
    servers.NextSpin(GivenKeys(kTrigger));
    // The free spins are queued without features, so none of them can lengthen the series or bring
    // the whale back.
    QueueSpins(Rules(KILLER_WHALE).freeSpinCount, NoFeature());
    Spin();
    WaitUntilShown(kWhale, 40);
    const double whaleAt = Clock::time();
    EXPECT_FALSE(CanTap(kSpinButton));
    Wait(1.2);
    ShotOf("big_whale");
    // The rightmost reel changes first, 3.2 seconds after the whale appears, and the others follow
    // leftwards at 0.3 seconds each.
    WaitFor("the last reel to change", [] { return std::ranges::none_of(Reel(4), IsLetter); }, 5);
    EXPECT_NEAR(Clock::time() - whaleAt, 3.2, 0.1);
    EXPECT_TRUE(std::ranges::any_of(Reel(0), IsLetter)) << "the first reel changes last";
    WaitFor("the first reel to change", [] { return std::ranges::none_of(Reel(0), IsLetter); }, 5);
    // Four more reels at 0.3 seconds make 3.2 + 1.2 = 4.4 seconds.
    EXPECT_NEAR(Clock::time() - whaleAt, 3.2 + 4 * 0.3, 0.1);
    // The trigger holds two letters on each of its five reels and no whale, so ten whales mean
    // that every letter changed and nothing else did.
    EXPECT_EQ(std::ranges::count(ShownKeys(), kWhaleKey), 10);
    WaitUntilGone(kWhale, 5);
    // One more step of 0.3 seconds follows the first reel's change, then 82 frames and 0.4 seconds
    // until the whale is gone.
    EXPECT_NEAR(Clock::time() - whaleAt, 3.2 + 5 * 0.3 + 82 * Clock::kFrameSeconds + 0.4, 0.1);
    EXPECT_NEAR(Grey(), 0.345f, 0.01f);
    ShotOf("whales");

    // The trigger was spin 1, so spin 2 is the first free spin.
    WaitForWinOfSpin(2);
    ShotOf("free_spin");
    EXPECT_NEAR(Grey(), 0.345f, 0.01f) << "dark for the whole series";
    ExpectMatchesArePaid();
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FLOAT_EQ(Grey(), 1);
    ExpectSettled();
}

// No server announces an all-win, so the machine's effect for one is played here as its spin's stop would.
TEST_F(KillerWhaleTour, AnAllWinCallsTheKillerWhalesForSevenSeconds) {
    // The effect is not open to callers outside the class. A derived class may name it, and the
    // pointer it gets works on any SlotBase, so no AllWin is ever created.
    struct AllWin : SlotBase {
        static Routine Play(SlotBase& machine, uint8_t key) {
            return (machine.*&AllWin::PlayAllWinEffect)(key);
        }
    };
    Enter(KILLER_WHALE);
    const Handle<Animator> whales = Machine()->node()->Get<Animator>("Anchor/Root");
    EXPECT_EQ(whales->stateName(), "Window_Event_All_Whale_idle");
    const RoutineHandle effect = Job::Make(AllWin::Play(*Machine(), 5))->routine();
    const double calledAt = Clock::time();
    // No frame is waited for in between: the routine runs up to its first pause as soon as the job
    // is made.
    EXPECT_EQ(whales->stateName(), "Window_Event_All_Whale");
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying("E_Slot_Killer_15killer"));
    // The machine's own music is silent while the killer whales are heard.
    EXPECT_FALSE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));
    Wait(1);
    ShotOf("killer_whales");
    WaitFor("the effect to end", [&] { return !effect.isRunning(); }, 10);
    EXPECT_NEAR(Clock::time() - calledAt, 7, 0.1);
    // An ordinary spin afterwards shows that the effect has left the machine playable.
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(KillerWhaleTour, OnReturnInFreeSpinsTheSeaDarkensWithoutTheWhale) {
    EarlierRun([&] {
        Enter(KILLER_WHALE);
        servers.NextSpin(FreeSpins());
        // The earlier run plays the trigger and two free spins, three spins in all, and breaks off
        // inside the series.
        QueueSpins(2, WinOf(1));
        Spin();
        WaitForSpins(3);
    });
    // Two free spins are already played, so only the rest of the series is queued for the return.
    QueueSpins(Rules(KILLER_WHALE).freeSpinCount - 2, NoFeature());
    Launch();
    ReturnToMachine();
    // The limit lies just above the dark tint of 0.345, so it is passed only when the fade is
    // nearly done.
    WaitFor("the sea to darken", [] { return Grey() < 0.35f; }, 3);
    EXPECT_FALSE(IsShown(kWhale));
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FLOAT_EQ(Grey(), 1);
    ExpectSettled();
}

TEST_F(KillerWhaleTour, TheSecondReelLingersOnAScatter) {
    Enter(KILLER_WHALE);
    // The two spins differ in a single key, the middle one of the second reel: 6 here and the
    // scatter 12 below. Any change in the lag is therefore due to the scatter.
    servers.NextSpin(GivenKeys({1, 2, 3, 5, 6, 7, 1, 2, 3, 5, 6, 7, 1, 2, 3}));
    Spin();
    const double plain = SecondReelLag();
    // The first spin has to finish before the second is measured, or its reels would be timed
    // instead.
    WaitUntilIdle();
    servers.NextSpin(GivenKeys({1, 2, 3, 5, 12, 7, 1, 2, 3, 5, 6, 7, 1, 2, 3}));
    Spin();
    // The scatter holds the reel 0.2 seconds longer. Both lags are read at frame steps, hence the
    // tolerance of two frames.
    EXPECT_NEAR(SecondReelLag() - plain, 2 * 0.1, 2 * Clock::kFrameSeconds);
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(KillerWhaleTour, TheLobbyOffersItAndItsPayTableTellsOfTheWhaleAndWhatTheScattersPay) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(KILLER_WHALE);
    Wait(0.5);
    Shot("lobby_killer_whale");
    EXPECT_FALSE(IsShown(cell + "/StickerComing"));
    EnterMachine(KILLER_WHALE);
    ShootFirstPayTablePages("Popup/Button/Btn_3");
    // The scatters' words promise a pay only where the servers pay three of them.
    const std::string scatters = TextOf("Popup/Page/Page_2/SCATTER1");
    EXPECT_THAT(scatters, testing::HasSubstr("10 free spins"));
    // This holds both ways: a promise without a pay fails, and so does a pay that the page does
    // not mention.
    EXPECT_EQ(scatters.find("pay") != std::string::npos, Rules(KILLER_WHALE).Judge(kTrigger).scatterPay > 0)
        << scatters;
    EXPECT_THAT(TextOf("Popup/Page/Page_2/Whale/Label"), testing::HasSubstr("into a whale"));
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_3");
    // Btn_1 closes the pay table, whereas Btn_3 turned the page.
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

}  // namespace
