#include <functional>

#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Rio Carnival: 1 the queen, 2 to 9 plain symbols, 10 the feather of free spins and 11 the carnival
// wild, three cells tall.
constexpr uint8_t kRioCarnivalWild = 11;
constexpr std::string_view kOverlay = "WINDOW_RioCArnival_free";
constexpr double kRioCarnivalSoon = 2 * Clock::kFrameSeconds;

std::string Party(int reel) {
    return Format("WINDOW_RioCarnival/Anchor/Root/AnimationPanel/party_fx_{0}", reel + 1);
}

bool CarnivalPlays(std::string_view sound) {
    return SoundController::instance()->isSFXPlaying(sound);
}

void StopSounds() {
    for (const std::string_view sound : {"E_Slot_Rio_Nudge", "E_Slot_Rio_NudgeFail", "E_Slot_Rio_Expanding"})
        SoundController::instance()->StopSFX(sound);
}

class RioCarnivalTour : public MachineTour {
protected:
    // Waits for the reels to land, which they do off their place when the wild is among them.
    void WaitForTheLanding() {
        WaitFor(
            "the reels to land",
            [] { return !Machine()->reelStopInfos.empty() && Machine()->isReadyForSpin(); }, 30);
    }
};

TEST_F(RioCarnivalTour, TheWildNudgesIntoPlaceAndItsWinBringsTheCarnival) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(RIO_CARNIVAL);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(RIO_CARNIVAL);

    // The middle reel's wild joins two queens along the top line.
    servers.NextSpin(GivenKeys(
        {1, 3, 4, 1, 5, 6, kRioCarnivalWild, kRioCarnivalWild, kRioCarnivalWild, 7, 8, 9, 2, 3, 4}));
    Spin();
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    WaitFor(
        "the middle reel to land off its place", [] { return Machine()->reels[2]->GetNudgeCount() != 0; },
        10);
    StopSounds();
    WaitForTheLanding();
    WaitFor("the nudge", [] { return CarnivalPlays("E_Slot_Rio_Nudge"); }, 5);
    EXPECT_FALSE(CarnivalPlays("E_Slot_Rio_NudgeFail"));
    WaitUntilShown(Party(2), 10);
    const double partyAt = Clock::time();
    EXPECT_TRUE(CarnivalPlays("E_Slot_Rio_Expanding"));
    EXPECT_FALSE(IsShown(Party(0)));
    EXPECT_FLOAT_EQ(Machine()->AddBigWinWaitTime(), 1.25f);
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    Wait(0.5);
    ShotOf("carnival");
    WaitUntilGone(Party(2), 5);
    EXPECT_NEAR(Clock::time() - partyAt, 2, kRioCarnivalSoon);

    // The middle reel shows the table's wild, the others their colours. The first reel has none.
    const auto wildOf = [](int reel) {
        return Machine()->reels[reel]->symbols[0]->GetSymbolView(kRioCarnivalWild)->node()->name;
    };
    EXPECT_EQ(wildOf(2), "Symbol_Wild");
    EXPECT_EQ(wildOf(3), "RioCarnival_Exwild_Blue");
    for (const int reel : {1, 4}) EXPECT_EQ(wildOf(reel), "RioCarnival_Exwild_Green");
    WaitUntilIdle();
    ExpectSettled();

    // The middle reel's wild again, cut by the top edge where the last spin's win ran, in a spin that wins
    // nothing: the sound is this spin's, not the last one's.
    servers.NextSpin(GivenKeys({3, 4, 5, 6, 7, 8, kRioCarnivalWild, 5, 6, 9, 3, 4, 7, 8, 9}));
    Spin();
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    StopSounds();
    WaitForTheLanding();
    WaitFor("the nudge", [] { return CarnivalPlays("E_Slot_Rio_NudgeFail"); }, 5);
    EXPECT_FALSE(CarnivalPlays("E_Slot_Rio_Nudge"));
    WaitUntilIdle();
    ExpectReelsShowTheResult();
    ShotOf("wild_cut_by_the_top");
    EXPECT_FALSE(IsShown(Party(2)));
    ExpectSettled();
}

TEST_F(RioCarnivalTour, AWinWithoutTheWildShowsNoCarnival) {
    Enter(RIO_CARNIVAL);
    servers.NextSpin(GivenKeys({1, 3, 4, 1, 5, 6, 1, 7, 8, 2, 3, 4, 5, 6, 7}));
    Spin();
    WaitForWinOfSpin(1);
    for (int reel = 0; reel < 5; ++reel) EXPECT_FALSE(IsShown(Party(reel)));
    EXPECT_FLOAT_EQ(Machine()->AddBigWinWaitTime(), 0);
    ExpectMatchesArePaid();
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(RioCarnivalTour, TheOverlayStaysOpenForTheFreeSpins) {
    Enter(RIO_CARNIVAL);
    const int count = Rules(RIO_CARNIVAL).freeSpinCount;
    servers.NextSpin(FreeSpins());
    QueueSpins(count, WinOf(1));
    Spin();
    WaitUntilShown(kOverlay, 30);
    for (int spin = 2; spin <= 3; ++spin) {
        WaitForWinOfSpin(spin);
        EXPECT_TRUE(IsShown(kOverlay));
        ExpectMatchesArePaid();
    }
    ShotOf("free_spins");
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(kOverlay));
    ExpectSettled();
}

// A spin left turning is shown on return as it landed: the wild that stands whole at the top of a reel from
// its top part down, and the one that the top edge cuts by its lowest part, not by its top.
TEST_F(RioCarnivalTour, OnReturnATallWildShowsTheRightPartsWholeOrCut) {
    const standin::Keys keys = {
        3, 4, 5, 6, 7, 8, kRioCarnivalWild, 5, 6, kRioCarnivalWild, kRioCarnivalWild, kRioCarnivalWild,
        9, 3, 4};
    EarlierRun([&] {
        Enter(RIO_CARNIVAL);
        servers.NextSpin(GivenKeys(keys));
        Spin();
        WaitForSpins(1);
    });
    Launch();
    ReturnToMachine();
    const auto partsOf = [](int reel) {
        std::vector<int> parts;
        for (int cell = 0; cell < 3; ++cell) {
            const Ref<SymbolBase> symbol = Machine()->reels[reel]->symbols[cell];
            parts.push_back(symbol->keyOfCurrentView() == kRioCarnivalWild ? symbol->expandingIndex : -1);
        }
        return parts;
    };
    Wait(0.3);
    EXPECT_EQ(partsOf(2), (std::vector{0, -1, -1})) << "its feet at the top";
    EXPECT_EQ(partsOf(3), (std::vector{2, 1, 0}));
    ShotOf("return_with_wilds");
    WaitUntilIdle();
    EXPECT_EQ(ShownKeys(), keys);
    ExpectSettled();
}

// Keys too few, too many or unknown, and a wild that does not stand whole from the bottom, are logged; the
// room pays and can be left.
TEST_F(RioCarnivalTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(RIO_CARNIVAL);
    const std::function<void(RESULT_SLOT_REEL&)> damages[] = {
        [](auto& result) { result.m_SymbolList = {kRioCarnivalWild, kRioCarnivalWild, 1, 2}; },
        [](auto& result) {
            result.m_SymbolList.insert(result.m_SymbolList.end(),
                                       {kRioCarnivalWild, kRioCarnivalWild, kRioCarnivalWild});
        },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
        [](auto& result) {
            result.m_SymbolList = {
                3, 4, kRioCarnivalWild, 5, kRioCarnivalWild, 6, 7, 8, kRioCarnivalWild, 9, 3, 4, 5, 6, 7};
        },
    };
    for (const auto& damage : damages) {
        servers.Edit<SpinReelAck>([&](SpinReelAck& reply) { damage(reply.m_ResultSlotReel); });
        Play(WinOf(2));
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    WaitUntilShown("WINDOW_PayTable_ex");
    Wait(0.6);
    ShotOf("pay_table_1");
    Tap("WINDOW_PayTable_ex/Bg/BtnNext");
    Wait(0.3);
    ShotOf("pay_table_2");
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
    LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

}  // namespace
