#include <gmock/gmock.h>

#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/jackpot/jackpot_grade.h"
#include "slot/machines/slot_dozive_zazor.h"
#include "standin/slot/dozive_zazor.h"
#include "standin/slot/jackpot.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Golden Vegas: 1 to 10 plain symbols, 11 the wild, 12 the coin, 13 the star of free spins and 14 the
// chip of the bonus game.
class GoldenVegasTour : public MachineTour {
protected:
    static constexpr std::string_view kRoot = "WINDOW_GoldenVagas/Anchor/Root";
    static constexpr std::string_view kPicker = "WINDOW_GoldenVagas_Freespin";
    static constexpr uint8_t kCoin = standin::dozive_zazor::kCoin;
    static constexpr std::string_view kCoinMove = "E_Slot_DoziveZazor_coinmove";

    static std::string At(std::string_view path) { return Format("{0}/{1}", kRoot, path); }
    static Handle<SlotDoziveZazor> Vegas() { return Machine().As<SlotDoziveZazor>(); }
    static std::string BoxState() { return FindShown(At("Goldbox"))->GetComponent<Animator>()->stateName(); }
    static int FlyingCoins() {
        int flying = 0;
        for (int coin = 1; coin <= 15; ++coin) flying += IsShown(At(Format("Gold_movebox/Gold_{0}", coin)));
        return flying;
    }
    static std::string Reward(int coins) {
        return Format("{0}/Lable_any10,9,8/Label_{1:00}pay", At("GuidePanel/Any10,9,8"), coins);
    }
};

TEST_F(GoldenVegasTour, LandedCoinsFlyIntoTheGoldBoxWhichShowsTheServersGauge) {
    Enter(GOLDEN_VEGAS);
    EXPECT_EQ(BoxState(), "gv_goldbox_empty");
    ShotOf("entered");
    PlayedSounds::Clear();
    // Two coins, and nothing that pays.
    servers.NextSpin(GivenKeys({kCoin, 1, 2, 3, 4, 5, 6, 7, kCoin, 8, 9, 10, 1, 3, 5}));
    Spin();
    WaitFor("the coins", [] { return FlyingCoins() == 2; }, 30);
    Wait(0.15);
    ShotOf("coins");
    EXPECT_FALSE(Vegas()->GoldMoveComplete());
    WaitFor("the coins to land", [] { return FlyingCoins() == 0; }, 2);
    EXPECT_TRUE(Vegas()->GoldMoveComplete());
    EXPECT_EQ(Room()->_resultSlotReel->m_igage, 2 * standin::dozive_zazor::kGaugePerCoin);
    Wait(0.5);
    EXPECT_EQ(BoxState(), "gv_goldbox_nomal1");
    EXPECT_EQ(PlayedSounds::Count(kCoinMove), 0) << "an empty box goes to its level without a sound";
    WaitUntilIdle();
    ExpectSettled();

    // A gauge of 0 that comes with coins shows as the first level, as the server's game has it.
    servers.NextSpin(GivenKeys({kCoin, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}));
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) { reply.m_ResultSlotReel.m_igage = 0; });
    Spin();
    WaitForSpins(2);
    WaitFor(
        "the coin to land", [] { return DB::Packet().spin_reel_ack.value()->m_ResultSlotReel.m_igage == 1; },
        30);
    WaitUntilIdle();
    EXPECT_EQ(BoxState(), "gv_goldbox_nomal1");
    EXPECT_EQ(PlayedSounds::Count(kCoinMove), 1) << "a box that shows a level fills with a sound";

    // The box stands as it was when the room is entered again, and makes no sound. An entry that shows the
    // last result skips the start, and the cells are sorted all the same.
    const SymbolKeys last = ShownKeys();
    LeaveMachine();
    PlayedSounds::Clear();
    servers.Edit<EnterSlotRoomAck>([last](EnterSlotRoomAck& reply) {
        reply.m_ResultSlotReel.m_SymbolList = last;
        reply.m_ResultSlotReel.m_iResultSlotWinMoney = "0";
    });
    EnterMachine(GOLDEN_VEGAS);
    ASSERT_TRUE(Room()->_resultSlotReel) << "the entry brought the last result";
    Wait(0.5);
    EXPECT_EQ(BoxState(), "gv_goldbox_nomal1");
    EXPECT_EQ(PlayedSounds::Count(kCoinMove), 0);
    EXPECT_EQ(ShownKeys(), last);
    EXPECT_GT(Vegas()->sortStart(), 0);
}

TEST_F(GoldenVegasTour, FiveCoinsPayTheGuidesAmountWhichFollowsTheBet) {
    Enter(GOLDEN_VEGAS);
    Wait(1.2);
    EXPECT_EQ(TextOf(Reward(10)), Utils::Get_LongMoneyString(Bet() * 1000));
    Tap(kBetDown);
    Wait(0.5);
    EXPECT_NE(TextOf(Reward(10)), Utils::Get_LongMoneyString(Bet() * 1000)) << "it counts to the new bet";
    Wait(0.7);
    EXPECT_EQ(TextOf(Reward(5)), Utils::Get_LongMoneyString(Bet() * 10));
    ShotOf("guide");
    // Its longest amount, in billions, still reads.
    EXPECT_GE(FindShown(Reward(10))->GetComponent<UxLabel>()->printedFontSize(), 16);

    const BigInteger before = ShownBalance();
    servers.NextSpin(GivenKeys({kCoin, 1, 2, kCoin, 3, 4, kCoin, 5, 6, kCoin, 7, 8, kCoin, 9, 10}));
    Spin();
    WaitForSpins(1);
    EXPECT_EQ(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney), Bet() * 10);
    WaitUntilShown(At("GuidePanel/Any10,9,8/line_fx_5"), 30);
    WaitUntilShown("WINDOW_Slot_GoldenVagaspop/GoldBonus_5", 10);
    Wait(1);
    ShotOf("five_coins");
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * 10);

    // More than ten show and pay what ten do.
    servers.NextSpin(
        GivenKeys({kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, 1, 2, 3, 4}));
    Spin();
    WaitUntilShown(At("GuidePanel/Any10,9,8/line_fx_10"), 30);
    EXPECT_EQ(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney), Bet() * 1000);
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(GoldenVegasTour, TheTipOpensOnItsButtonAndClosesAsTheReelsTurn) {
    Enter(GOLDEN_VEGAS);
    Tap(At("GuidePanel2/Touch/Open"));
    WaitUntilShown(At("GuidePanel2/pan"), 1);
    ShotOf("tip");
    Tap(At("GuidePanel2/Touch/Close"));
    WaitUntilGone(At("GuidePanel2/pan"), 1);
    Wait(0.3);
    Tap(At("GuidePanel2/Touch/Open"));
    WaitUntilShown(At("GuidePanel2/pan"), 1);
    servers.NextSpin(Loss());
    Spin();
    WaitUntilGone(At("GuidePanel2/pan"), 1);
    EXPECT_FALSE(IsShown(At("GuidePanel2/Touch/Close")));
    WaitUntilIdle();
    ExpectSettled();
}

// The pick is the window's, and the reels wait for the banner of the added bonus.
TEST_F(GoldenVegasTour, ThePickedWheelsSpinsArePlayedAfterTheBonusBanner) {
    Enter(GOLDEN_VEGAS);
    const std::vector<int> counts = Rules(GOLDEN_VEGAS).choiceCounts;
    servers.NextSpin(FreeSpins());
    QueueSpins(counts.at(1), WinOf(1));
    Spin();
    WaitUntilShown(kPicker, 30);
    // The wheels give free spins, as the pay table says, and no jackpot.
    EXPECT_THAT(TextOf(Format("{0}/Title", kPicker)), testing::HasSubstr("FREE SPINS"));
    Wait(3);
    ShotOf("pick");
    Tap(Format("{0}/idle/Wheel_red", kPicker));
    WaitUntilShown(At("Bonus_added"), 20);
    const double bannerAt = Clock::time();
    Wait(0.5);
    ShotOf("bonus_added");
    WaitForSpins(2);
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, 2);
    WaitFor("the reels to stop", [] { return !Machine()->reelStopInfos.empty(); }, 10);
    WaitFor("the stop", [] { return Machine()->fsm->currentState() == SlotBase::STATE::SPIN_STOP; }, 10);
    EXPECT_GE(Clock::time() - bannerAt, 4.5 + 1 - 2 * Clock::kFrameSeconds);
    EXPECT_FALSE(IsShown(At("Bonus_added")));
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1 + counts.at(1));
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(GoldenVegasTour, FreeSpinsLeftInTheMiddleArePlayedOutOnReturn) {
    const std::vector<int> counts = Rules(GOLDEN_VEGAS).choiceCounts;
    EarlierRun([&] {
        Enter(GOLDEN_VEGAS);
        servers.NextSpin(FreeSpins());
        QueueSpins(2, WinOf(1));
        Spin();
        WaitUntilShown(kPicker, 30);
        Wait(3);
        Tap(Format("{0}/idle/Wheel_violet", kPicker));
        WaitForSpins(3);
    });
    servers.NextSpin(WinOf(1));
    QueueSpins(counts.at(0), NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitForWinOfSpin(1);
    ShotOf("free_spin");
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), counts.at(0) - 2);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// Three chips fill the box at the spin's end, and with a coin beside them all but fill it as the reels stop;
// the mini slot then plays, and empties it.
TEST_F(GoldenVegasTour, ThreeChipsFillTheBoxAndTheMiniSlotEmptiesIt) {
    constexpr uint8_t kChip = 14;
    Enter(GOLDEN_VEGAS);
    const BigInteger before = ShownBalance();
    servers.NextSpin(GivenKeys({kCoin, 1, 2, kChip, 3, 4, kChip, 5, 6, kChip, 7, 8, 9, 10, 1}));
    Spin();
    WaitForSpins(1);
    WaitFor("the box all but full", [] { return BoxState() == "gv_goldbox_nomal5"; }, 30);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_DoziveZazor_bonusalram"), 0);
    WaitFor("the full box", [] { return BoxState() == "gv_goldbox_nomal6"; }, 30);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_DoziveZazor_bonusalram"), 1);
    WaitUntilShown("WINDOW_GoldenVagas_Bonus", 30);
    Wait(1);
    ShotOf("mini_slot");
    const Rect board = AreaOf("WINDOW_GoldenVagas_Bonus/.../Board");
    EXPECT_TRUE(board.Intersection(AreaOf("WINDOW_UI/Strip")).isEmpty()) << "under the top bar";
    EXPECT_TRUE(board.Intersection(AreaOf("WINDOW_GAMEUI/.../Bar")).isEmpty()) << "over the bottom bar";
    for (const std::string_view strip : {"Slot_UI/JackPot/Plate", "Slot_UI/JackPot/Notice/Panel_JackPot"})
        EXPECT_TRUE(board.Intersection(AreaOf(strip)).isEmpty()) << "under the jackpot strip: " << strip;
    WaitUntilGone("WINDOW_GoldenVagas_Bonus", 60);
    WaitUntilIdle();
    EXPECT_EQ(BoxState(), "gv_goldbox_empty");
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    EXPECT_GE(ShownBalance(), before - Bet());

    // From the empty box a coin goes straight to the first level, with no sound.
    PlayedSounds::Clear();
    Play(GivenKeys({kCoin, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}));
    Wait(1);
    EXPECT_EQ(BoxState(), "gv_goldbox_nomal1");
    EXPECT_EQ(PlayedSounds::Count(kCoinMove), 0);
    ExpectSettled();
}

// The jackpot's pick hides the machine, and the machine shows its box again as it comes back.
TEST_F(GoldenVegasTour, AnEmptyBoxStaysEmptyWhenTheMachineComesBackFromAJackpot) {
    Enter(GOLDEN_VEGAS);
    EXPECT_EQ(BoxState(), "gv_goldbox_empty");
    servers.player().State<standin::JackpotLuck>().queued = {
        static_cast<int>(eJackPotGrade::eJackPotGrade_Mini)};
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_JACKPOT_2d", 30);
    Tap("WINDOW_JACKPOT_2d/BtnSKIP");
    WaitUntilShown("JackPotCoin_14", 30);
    EXPECT_FALSE(IsShown(kRoot));
    Wait(0.6);
    for (int coin = 0; coin < 11; ++coin) Tap(Format("JackPotCoin_{0}/Button", coin));
    WaitUntilGone("WINDOW_JACKPOT_2d", 60);
    WaitUntilIdle();
    EXPECT_EQ(BoxState(), "gv_goldbox_empty");
    ExpectSettled();
}

// A spin of three chips that is shown again on return fills the box at its end, from the room's result.
TEST_F(GoldenVegasTour, ABonusSpinLeftBeforeItsEndFillsTheBoxOnReturn) {
    EarlierRun([&] {
        Enter(GOLDEN_VEGAS);
        servers.NextSpin(Bonus());
        Spin();
        WaitForSpins(1);
    });
    Launch();
    ReturnToMachine();
    WaitUntilShown("WINDOW_GoldenVagas_Bonus", 60);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_DoziveZazor_bonusalram"), 1)
        << "the spin ends on the room's result";
    WaitUntilGone("WINDOW_GoldenVagas_Bonus", 60);
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
}

TEST_F(GoldenVegasTour, AWinOfThirtyBetsIsAnnouncedBeforeTheReelsStop) {
    Enter(GOLDEN_VEGAS);
    servers.NextSpin(WinOf(30));
    Spin();
    WaitUntilShown("WINDOW_GoldenVagas_Bet30", 30);
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels still turn";
    Wait(0.5);
    ShotOf("thirty_bets");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

}  // namespace
