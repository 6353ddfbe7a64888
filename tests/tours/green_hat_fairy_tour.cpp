#include <set>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Green Hat Fairy: 1 the fairy, 10 the ten, 11 the wild, which stands three rows tall and nudges.
constexpr uint8_t kFairy = 1;
constexpr uint8_t kTen = 10;
constexpr uint8_t kGreenHatFairyWild = 11;
constexpr std::string_view kFairyRun = "WINDOW_GreenHatFairy_Leprechaunmove/Leprechaun";
constexpr std::string_view kGuide = "WINDOW_GreenHatFairy/Anchor/Root/GuidePanel_Free/Guide";

// Five fairies on the top line, which pay the line bet a thousand times: fifty bets. The rows below match
// nothing, unless `tens` puts so many tens at the start of the middle one.
standin::Keys FiveFairies(int tens = 0) {
    // Keys 0, 3, 6, 9 and 12 are the top row. The other two rows change from reel to reel, so that
    // no second line pays by accident and the total stays at exactly 1000.
    standin::Keys keys = {kFairy, 2, 7, kFairy, 3, 8, kFairy, 4, 9, kFairy, 5, 2, kFairy, 6, 3};
    // With three tens, keys 1, 4 and 7 change: the middle row of the first three reels. That adds
    // a small second win and lifts the total just over the limit. More than five tens would run
    // past the list, and at() would throw.
    for (int reel = 0; reel < tens; ++reel) keys.at(reel * 3 + 1) = kTen;
    return keys;
}

// One case of the run: the result to play, the state of the effect switch before entry, and
// whether she is expected. The text is printed only when that expectation fails.
struct FairyRun {
    const char* what;
    standin::Keys keys;
    bool isEffectOn;
    bool runs;
};

class GreenHatFairyTour : public MachineTour, public testing::WithParamInterface<FairyRun> {};

// The same poll that waits for the win also watches her window, because she comes and goes within
// the spin and a look afterwards would miss her.
TEST_P(GreenHatFairyTour, TheFairyRunsBeforeTheReelsStopOnAWinOfMoreThanFiftyBets) {
    const FairyRun& run = GetParam();
    GameConfig& config = GameConfig::instance();
    // Both switches are written in every case, off as well as on, and before the room is entered.
    config.useReporter = config.effect = run.isEffectOn;
    Enter(GREEN_HAT_FAIRY);
    servers.NextSpin(GivenKeys(run.keys));
    Spin();
    bool hasRun = false, hasShot = false;
    bool stoppedUnder = false;
    double ranAt = 0;
    WaitFor(
        "the win",
        [&] {
            if (IsShown(kFairyRun)) {
                if (!hasRun) ranAt = Clock::time();
                hasRun = true;
                // Sticks once set: a single poll that finds her on screen with a stop already
                // planned fails the test, even if later polls are in order.
                stoppedUnder |= !Machine()->reelStopInfos.empty();
                // The picture is taken once, on the first poll more than 1.4 s after she appeared,
                // when she is well into her run.
                if (!hasShot && Clock::time() - ranAt > 1.4) {
                    ShotOf("fairy_run");
                    hasShot = true;
                }
            }
            return Machine()->isReadyForSpin() && !Machine()->reelStopInfos.empty();
        },
        30);
    EXPECT_EQ(hasRun, run.runs) << run.what;
    EXPECT_FALSE(stoppedUnder) << "the reels stop after her";
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    if (!run.isEffectOn) return;
    // The switch goes off once she has run.
    EXPECT_FALSE(config.effect);
    // A small win, far from fifty bets, shows that the switch held for one run only: with it off
    // again, the size of the win decides.
    Play(WinOf(1));
    EXPECT_FALSE(IsShown(kFairyRun));
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, GreenHatFairyTour,
                         testing::Values(FairyRun{"fifty bets are not enough", FiveFairies(), false, false},
                                         FairyRun{"a little more is", FiveFairies(3), false, true},
                                         FairyRun{"with the effect switch on, any win", FiveFairies(0), true,
                                                  true}),
                         [](const testing::TestParamInfo<FairyRun>& info) {
                             // The names follow the position in the list above, not the content of
                             // a case, so a case that is added or moved needs its name changed
                             // here too.
                             return std::string(info.index == 0   ? "FiftyBets"
                                                : info.index == 1 ? "MoreThanFifty"
                                                                  : "EffectSwitch");
                         });

class FairyTour : public MachineTour {};

// Ties the keys used above to the limit: 1000 line pays at 20 to the bet are 1000 / 20 = 50 bets,
// exactly on it. If the pays change, this fails and tells why the run's cases no longer fit.
TEST_F(FairyTour, FiftyBetsAreTheLinePaysOfFiveFairies) {
    Enter(GREEN_HAT_FAIRY);
    EXPECT_EQ(Rules(GREEN_HAT_FAIRY).Judge(FiveFairies()).pay(), 1000);
    EXPECT_GT(Rules(GREEN_HAT_FAIRY).Judge(FiveFairies(3)).pay(), 1000);
    EXPECT_EQ(Rules(GREEN_HAT_FAIRY).payUnit, 20);
}

// A reel of wilds slides in with the sound of a win when it lies within the win, else with the other.
TEST_F(FairyTour, AReelOfWildsSlidesInWithTheSoundOfWhetherItWon) {
    const auto sounds = [] { return SoundController::instance(); };
    Enter(GREEN_HAT_FAIRY);
    const std::string hit = "E_Slot_GHFairy_Nudge";
    const std::string miss = "E_Slot_GHFairy_NudgeFail";
    // Both results win with three fairies from the left. In the first the wilds fill keys 3 to 5,
    // the second reel, and stand in for its fairy. In the second they fill keys 12 to 14, the last
    // reel, behind a fourth reel that has already broken the line.
    for (const auto& [keys, sound] :
         {std::pair{standin::Keys{kFairy, 2, 7, kGreenHatFairyWild, kGreenHatFairyWild, kGreenHatFairyWild,
                                  kFairy, 4, 9, 5, 6, 2, 3, 7, 8},
                    hit},
          std::pair{standin::Keys{kFairy, 2, 7, kFairy, 3, 8, kFairy, 4, 9, 5, 6, 2, kGreenHatFairyWild,
                                  kGreenHatFairyWild, kGreenHatFairyWild},
                    miss}}) {
        servers.NextSpin(GivenKeys(keys));
        Spin();
        bool heard = false, heardOther = false;
        // Called on each poll of both waits, since a sound is only noticed while it plays. The
        // other sound is listened for as well, so playing both fails.
        const auto listen = [&] {
            heard |= sounds()->isSFXPlaying(sound);
            heardOther |= sounds()->isSFXPlaying(sound == hit ? miss : hit);
        };
        WaitFor("the stop", [&] { return listen(), !Machine()->reelStopInfos.empty(); }, 30);
        // The slide comes once the reels are at rest, before the win is shown.
        WaitFor("the win", [&] { return listen(), Machine()->reelStopInfos.empty(); }, 30);
        EXPECT_TRUE(heard) << sound;
        EXPECT_FALSE(heardOther) << sound;
        Wait(0.3);
        // The reel of wilds shows one tall wild, from its top part down.
        const Ref<ReelBase> wilds = Machine()->reels[sound == hit ? 1 : 4];
        // The three cells are parts of one symbol, counted from the bottom: rows 1, 2 and 3 hold
        // parts 2, 1 and 0.
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(wilds->GetSymbol(row)->expandingIndex, 3 - row) << row;
        if (sound == hit) ShotOf("nudged_wild");
        WaitUntilIdle();
        ExpectSettled();
        ExpectMatchesArePaid();
    }
}

// The slide waits a moment after its sound: a tenth of a second when the widest of a win's reels slides down
// two cells, 0.15 s when it slides less, and 0.05 s after a miss.
TEST_F(FairyTour, TheSlideWaitsAfterItsSoundByWhetherItWonAndHowFar) {
    Enter(GREEN_HAT_FAIRY);
    const auto sounds = [] { return SoundController::instance(); };
    const standin::Keys hit = {
        kFairy, 2, 7, kGreenHatFairyWild, kGreenHatFairyWild, kGreenHatFairyWild, kFairy, 4, 9, 5, 6, 2,
        3,      7, 8};
    const standin::Keys miss = {kFairy,
                                2,
                                7,
                                kFairy,
                                3,
                                8,
                                kFairy,
                                4,
                                9,
                                5,
                                6,
                                2,
                                kGreenHatFairyWild,
                                kGreenHatFairyWild,
                                kGreenHatFairyWild};
    std::set<double> pauses;
    // The first spin is the miss and the rest repeat the hit, whose slide can differ in length
    // though the keys are the same. The loop ends once 0.05, 0.1 and 0.15 have all been met, or
    // after twenty spins.
    for (int spin = 0; spin < 20 && pauses.size() < 3; ++spin) {
        const bool isHit = spin != 0;
        const std::string sound = isHit ? "E_Slot_GHFairy_Nudge" : "E_Slot_GHFairy_NudgeFail";
        servers.NextSpin(GivenKeys(isHit ? hit : miss));
        Spin();
        double heardAt = -1;
        int widest = 0;
        WaitFor(
            "the slide",
            [&] {
                // Only the first poll that hears the sound counts. The distance is read at that
                // moment, before the slide begins, and a negative count is taken as no slide.
                if (heardAt < 0 && sounds()->isSFXPlaying(sound)) {
                    heardAt = Clock::time();
                    widest = std::max(0, Machine()->reels[isHit ? 1 : 4]->GetNudgeCount());
                }
                return Machine()->IsNudgeWild();
            },
            30);
        // Stops the test here, as without a start time the pause below would be measured from -1.
        ASSERT_GE(heardAt, 0) << sound;
        const double pause = !isHit ? 0.05 : widest == 2 ? 0.1 : 0.15;
        // Both moments are seen only at a poll, so each can be late by part of a frame; the
        // tolerance is one and a half frames.
        EXPECT_NEAR(Clock::time() - heardAt, pause, 1.5 * Clock::kFrameSeconds) << sound << " " << widest;
        pauses.insert(pause);
        WaitUntilIdle();
        ExpectSettled();
    }
    EXPECT_EQ(pauses.size(), 3u) << "both slides of a win were met";
}

TEST_F(FairyTour, FreeSpinsShowTheirGuideAndLeaveTheSymbolsAlone) {
    Enter(GREEN_HAT_FAIRY);
    EXPECT_FALSE(IsShown(kGuide));
    servers.NextSpin(FreeSpins());
    // One win for each free spin, so that the second spin, the first of the free ones, has a win
    // to wait for.
    QueueSpins(Rules(GREEN_HAT_FAIRY).freeSpinCount, WinOf(1));
    Spin();
    WaitForSpins(2);
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_TRUE(IsShown(kGuide));
    WaitForWinOfSpin(2);
    ShotOf("free_spins");
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(kGuide));
    ExpectSettled();
}

// Goes through the lobby by hand instead of using Enter, because the machine's cell has to be
// looked at before the room opens.
TEST_F(FairyTour, TheLobbyOffersItAndTheFairysWindowIsMadeOnFirstUse) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(GREEN_HAT_FAIRY);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(GREEN_HAT_FAIRY);
    EXPECT_FALSE(GUIController::instance()->CheckRegistWindow(WINDOW_KEY::slot_greenhatfairy_Leprechaun));
    // Three tens take the win over fifty bets, so she runs and her window has to be made.
    Play(GivenKeys(FiveFairies(3)));
    EXPECT_TRUE(GUIController::instance()->CheckRegistWindow(WINDOW_KEY::slot_greenhatfairy_Leprechaun));
    LeaveMachine();
}

TEST_F(FairyTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(GREEN_HAT_FAIRY);
    // In turn: one reel and a single cell, keys for seven reels, a full list of one key that no
    // test here plays, and a full screen of wilds.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList.resize(4); },
        [](auto& result) { result.m_SymbolList.resize(21, kGreenHatFairyWild); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
        [](auto& result) { result.m_SymbolList.assign(15, kGreenHatFairyWild); },
    };
    PlayDamagedSpins(damages);
}

TEST_F(FairyTour, ItsPayTableHasThreePagesAndEveryLine) {
    Enter(GREEN_HAT_FAIRY);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    // The first figure has to agree with the 1000 that the servers' rules judge for five fairies.
    EXPECT_EQ(WaitUntilShown("Popup/Page/Page_1")
                  ->FindDescendant("Symbol_Fairy")
                  ->parent()
                  ->Get<UxLabel>("Label")
                  ->text(),
              "5 - 1000\n4 - 300\n3 - 100");
    ShotOf("pay_table_1");
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    EXPECT_EQ(TextOf("Popup/Page/Page_2/Fairy/Title"), "THE FAIRY'S RUN");
    ShotOf("pay_table_2");
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    EXPECT_EQ(WaitUntilShown("Popup/Page/Page_3")->GetComponentsInChildren<PayTableListItem>().size(), 20u);
    // The third page is the last, so the button that turned the pages no longer answers.
    EXPECT_FALSE(CanTap("Popup/Button/Btn_3"));
    ShotOf("pay_table_3");
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

}  // namespace
