#include <functional>
#include <numeric>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/dodar_izira_rules.h"
#include "standin/rooms/room.h"
#include "standin/slot/dodar_izira.h"
#include "standin/slot/round.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Piggy Money: 1 to 8 plain symbols, 9 the wild, 10 the rainbow (free spins), 11 the pig and 12 the
// bank, three of which spin the pig wheel.
class PiggyMoneyTour : public MachineTour {
protected:
    static constexpr std::string_view kPigWindow = "WINDOW_PiggyBank_Pig";
    static constexpr std::string_view kWheel = "WINDOW_PiggyBank_Wheel";
    static constexpr std::string_view kPanel = "WINDOW_PiggyBank/Anchor/Root/GuidePanel2/panel_box";

    static Handle<WINDOW_PiggyBank_Pig> Pig() {
        return GUIController::instance()->GetWindow<WINDOW_PiggyBank_Pig>(WINDOW_KEY::slot_dodarizira_pig);
    }
    static float GaugeFill() {
        return FindShown(Format("{0}/Gauge_box/Gauge_bar", kPanel))->GetComponent<Ux2DSprite>()->fillAmount();
    }
    // Light names are padded to two digits, Light_01 to Light_10, and each one shown adds 1 to the
    // count. Two lights go with a gauge of 20, ten with a full one.
    static int LitLights() {
        int lit = 0;
        for (int i = 1; i <= 10; ++i)
            lit += IsShown(Format("{0}/Gauge_box/Light_box/Light_{1:00}", kPanel, i));
        return lit;
    }
    static float PigX() { return FindShown(Format("{0}/Pig_move", kPanel))->localPosition().x; }
    // Gives 0 while the room holds no result, so it can be read before a first spin.
    static int Gauge() { return Room()->_resultSlotReel ? Room()->_resultSlotReel->m_igage : 0; }
    // The round is looked up by the kind of room the player is in, so call this only while the
    // player is still in the machine's room.
    int ServerGauge() {
        standin::Account& player = servers.player();
        return standin::Round::Of(player, servers.casino().State<standin::Rooms>().RoomOf(player)->kind)
            .gauge;
    }
    // The reels that have come to rest, once the stop is planned.
    static int StoppedReels() {
        int stopped = 0;
        for (const Ref<ReelBase>& reel : Machine()->reels) stopped += reel->isReadyForSpin();
        return stopped;
    }
    // Comes before any use of StoppedReels in these tests: the count of resting reels tells about
    // the current spin only once its stop is planned.
    void WaitForThePlannedStop() {
        WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    }
};

// Pigs on the first three reels: 1 on reel 0, 5 on reel 1, 7 on reel 2 and 13 on reel 4.
constexpr std::initializer_list<uint8_t> kFourPigs = {1, 11, 2, 3, 4, 11, 5, 11, 6, 7, 8, 1, 2, 11, 3};

TEST_F(PiggyMoneyTour, PigsBurstIntoTheBigPigWithTheirMultipliers) {
    Enter(PIGGY_MONEY);
    EXPECT_TRUE(IsShown(kPigWindow)) << "beside the reels from the start";
    const BigInteger before = ShownBalance();
    servers.NextSpin(GivenKeys(kFourPigs));
    Spin();
    WaitForSpins(1);
    WaitForThePlannedStop();
    // Keys run reel by reel, three to a reel, so kFourPigs leaves only reel 3 without a pig. The
    // pig on reel 4 gets a multiplier as well, which makes four.
    const std::vector<int32_t> multipliers = Room()->_resultSlotReel->m_SymbolMultiplyList;
    ASSERT_EQ(multipliers.size(), 4u);
    const int sum = std::accumulate(multipliers.begin(), multipliers.end(), 0);
    for (const int value : multipliers) EXPECT_THAT(value, testing::AnyOf(10, 20, 50, 100, 200));

    // Every reel holds a pig from the left, so each stops by itself, and the third under tension.
    WaitFor("the first reel", [] { return StoppedReels() >= 1; }, 30);
    const double firstAt = Clock::time();
    WaitUntilShown("WINDOW_PiggyBank/Anchor/Root/Back_Exp/3", 1);
    ShotOf("coin_bonus_tension");
    EXPECT_LT(StoppedReels(), 3);
    WaitFor("the third reel", [] { return StoppedReels() >= 3; }, 3);
    // Two steps of 0.3 lead from the first reel to the third, and the tension adds 1.0: 1.6 in
    // all, give or take 0.15.
    EXPECT_NEAR(Clock::time() - firstAt, 0.3 + 0.3 + 1.0, 0.15);

    // The pigs burst one by one into the big pig, which counts their multipliers and bursts.
    WaitUntilShown(Format("{0}/counbonus_pop", kPigWindow), 10);
    Wait(0.5);
    ShotOf("coin_bonus");
    WaitFor(
        "the pigs to be counted",
        [&] { return TextOf(Format("{0}/Text_panel/Text_Money", kPigWindow)) == Format("{0}", sum); }, 20);
    ShotOf("pigs_counted");
    // The mode is polled before the wait for idle, because the burst is a passing stage that would
    // be over by then.
    WaitFor(
        "the big pig to burst",
        [] { return Pig()->mode_pig == WINDOW_PiggyBank_Pig::MODE_PIG_CENTER_BOMB_WAIT_2; }, 10);
    WaitUntilIdle();
    ExpectSettled();
    const BigInteger win = BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney);
    // Multipliers count tenths of a bet: 10, 20, 50 and 100 add up to 180 and pay at least 18
    // bets. It is a lower bound, so other wins of the same spin may come on top.
    EXPECT_GE(win, Bet() * sum / 10);
    EXPECT_EQ(ShownBalance(), before - Bet() + win);
    ExpectReelsShowTheResult();
}

TEST_F(PiggyMoneyTour, PigsOnTwoReelsStopTheRestInTurnAndMultiplyNothing) {
    Enter(PIGGY_MONEY);
    // Cells 1 and 4 hold the pigs, one each on reels 0 and 1. That is enough to put the third reel
    // under tension, though it brings no pig itself.
    servers.NextSpin(GivenKeys({1, 11, 2, 3, 11, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
    Spin();
    WaitForThePlannedStop();
    WaitFor("the second reel", [] { return StoppedReels() >= 2; }, 30);
    const double secondAt = Clock::time();
    WaitFor("the third reel", [] { return StoppedReels() >= 3; }, 3);
    EXPECT_NEAR(Clock::time() - secondAt, 0.3 + 1.0, 0.1) << "under tension";
    const double thirdAt = Clock::time();
    WaitFor("the last reel", [] { return StoppedReels() >= 5; }, 3);
    // From the third reel to the fifth there are two plain steps of 0.3, since the missing third
    // pig ends the tension.
    EXPECT_NEAR(Clock::time() - thirdAt, 0.3 + 0.3, 0.1) << "without";
    EXPECT_TRUE(Room()->_resultSlotReel->m_SymbolMultiplyList.empty());
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(Format("{0}/counbonus_pop", kPigWindow)));
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(PiggyMoneyTour, ASpinPressAtOnceStopsEveryReel) {
    Enter(PIGGY_MONEY);
    servers.NextSpin(GivenKeys({1, 11, 2, 3, 11, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
    Spin();
    WaitForThePlannedStop();
    const double pressedAt = Clock::time();
    Tap(kSpinButton);
    WaitFor("every reel", [] { return StoppedReels() == 5; }, 3);
    // Left alone, the reels would take about 0.3 + 1.3 + 0.6 = 2.2 from the first stop to the
    // last, so a limit of 1.4 can only be met if the press cuts the stop short.
    EXPECT_LT(Clock::time() - pressedAt, 0.1 + 0.3 + 1.0) << "before the third reel's tension would be over";
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(PiggyMoneyTour, ThreeBanksFillTheGaugeAndSpinThePigWheel) {
    Enter(PIGGY_MONEY);
    EXPECT_EQ(LitLights(), 0) << "a room without a gauge in its reply starts empty";
    const BigInteger before = ShownBalance();
    servers.NextSpin(Bonus());
    Spin();
    WaitUntilShown(kWheel, 40);
    EXPECT_FLOAT_EQ(GaugeFill(), 1);
    EXPECT_EQ(LitLights(), 10);
    EXPECT_FALSE(IsShown(kPigWindow)) << "the pig hides meanwhile";
    Wait(2);
    ShotOf("pig_wheel");
    // Each multiplier's sign stands before its number, never alone under it, where a turned face showed it
    // as a plus.
    EXPECT_EQ(PaleGoldOnWheel(FindShown(Format("{0}/WHEEL/Wheels_spin/Numbers", kWheel)),
                              OnEachSegment(10, 53.5f, 36, 620 * (328 - 66 * 0.8f) / 820), 5),
              0);
    // The same check on the second ring of numbers, with its own measures: the last argument comes
    // to about 80.8 here and to about 208.1 for the first ring.
    EXPECT_EQ(PaleGoldOnWheel(FindShown(Format("{0}/WHEEL/Wheels_spin_02/Numbers", kWheel)),
                              OnEachSegment(10, 53.5f, 36, 348 * (150 - 54 * 0.8f) / 460), 5),
              0);
    // Nothing is tapped while the wheel is up, so it has to spin, pay and close by itself within
    // the limit.
    WaitFor("the wheel to close", [] { return !IsShown(kWheel); }, 60);
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    EXPECT_GE(ShownBalance(), before - Bet() + Bet() * 10) << "the wheel pays ten bets at least";
    EXPECT_TRUE(IsShown(kPigWindow));
    EXPECT_FLOAT_EQ(GaugeFill(), 0) << "emptied by the wheel";
    EXPECT_EQ(ServerGauge(), 0);
    ShotOf("after_pig_wheel");

    // A plain spin afterwards shows that the machine has left the bonus and pays matches as usual.
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The machine sets up the bank, the pig and its windows however the room is entered.
TEST_F(PiggyMoneyTour, AGaugeAndASpinLeftUnfinishedAreTakenUpOnReturn) {
    EarlierRun([&] {
        Enter(PIGGY_MONEY);
        // One bank, then a second: the gauge rises by a tenth for each.
        Play(GivenKeys({1, 2, 3, 12, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6}));
        Play(GivenKeys({1, 2, 3, 4, 5, 6, 12, 7, 8, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(Gauge(), 20);
        // The sum is -225.5 + 55.5 = -170, and each of these values is exact in a float, so
        // comparing with == works once the pig stands still.
        WaitFor("the pig to walk two steps", [] { return PigX() == -225.5f + (-170 + 225.5f); }, 5);
        EXPECT_EQ(LitLights(), 2);
        LeaveMachine();
        EnterMachine(PIGGY_MONEY);
        EXPECT_EQ(LitLights(), 2) << "the reply between two spins carries the gauge";
        EXPECT_FLOAT_EQ(PigX(), -170) << "placed at once";
        // The run ends as soon as this spin is counted, with its reels still to be settled on
        // return. Its keys hold no bank, which is why two lights are still expected after it.
        servers.NextSpin(GivenKeys(kFourPigs));
        Spin();
        WaitForSpins(1);
    });

    Launch();
    ReturnToMachine();
    EXPECT_TRUE(IsShown(kPigWindow));
    EXPECT_EQ(LitLights(), 2);
    // The pending spin's stop and its end read the room's result: there is no spin reply after a restart.
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(LitLights(), 2);
    ExpectReelsShowTheResult();

    Tap("WINDOW_PiggyBank/Anchor/Root/touch");
    Wait(0.3);
    EXPECT_TRUE(IsShown("WINDOW_PiggyBank/Anchor/Root/GuidePanel4/pan"));
    ShotOf("help");
    Play(WinOf(1));
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank/Anchor/Root/GuidePanel4/pan")) << "a spin puts it away";
    ExpectSettled();
}

TEST_F(PiggyMoneyTour, APigWheelLeftInTheMiddleIsPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(PIGGY_MONEY);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kWheel, 40);
    });
    Launch();
    ReturnToMachine();
    WaitUntilShown(kWheel, 10);
    EXPECT_FLOAT_EQ(GaugeFill(), 1);
    WaitFor("the wheel to close", [] { return !IsShown(kWheel); }, 60);
    WaitUntilIdle();
    ExpectSettled();
    // The wheel is played out without a start request, and a single end request settles it.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    EXPECT_FLOAT_EQ(GaugeFill(), 0);
}

TEST_F(PiggyMoneyTour, FreeSpinsTurnTheReelsIntoPigs) {
    using DodarIziraRules::TurnsIntoPig;
    Enter(PIGGY_MONEY);
    servers.NextSpin(FreeSpins());
    // Every free spin gets a result without a feature, so the run keeps its set length and cannot
    // set off another bonus.
    QueueSpins(Rules(PIGGY_MONEY).freeSpinCount, NoFeature());
    Spin();
    WaitUntilShown("WINDOW_PiggyBank_Freespin", 30);
    Wait(0.8);
    ShotOf("free_spins_pig");
    // Taken while the popup still covers the reels, as the record of the keys before the change.
    // Afterwards the cells that do not turn must hold the same key as here.
    const SymbolKeys keys = ShownKeys();
    WaitUntilGone("WINDOW_PiggyBank_Freespin", 10);
    WaitFor(
        "the reels to turn into pigs", [&] { return std::ranges::none_of(ShownKeys(), TurnsIntoPig); }, 5);
    for (size_t cell = 0; cell < keys.size(); ++cell)
        if (!TurnsIntoPig(keys[cell])) EXPECT_EQ(ShownKeys()[cell], keys[cell]) << cell;
    WaitUntilShown("WINDOW_PiggyBank_Background/Background_Free", 1);
    ShotOf("pigs");
    WaitForWinOfSpin(2);
    ShotOf("free_spin");
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank_Background/Background_Free"));
    ExpectSettled();
}

// Keys too few, too many or unknown, multipliers that do not match the pigs and a gauge out of range are
// logged; the room pays what the server says and can be left.
TEST_F(PiggyMoneyTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(PIGGY_MONEY);
    // Each entry spoils the result of one spin. The grid has 15 cells, so 4 and 21 keys are too
    // few and too many, and 200 lies beyond the highest key, 12.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {11, 11, 11, 11}; },
        [](auto& result) { result.m_SymbolList.assign(21, DodarIziraRules::ID_PIG); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
        [](auto& result) {
            result.m_SymbolList = kFourPigs;
            result.m_SymbolMultiplyList = {10, 20, 50, 100, 200, 10, 20};
        },
        [](auto& result) {
            result.m_SymbolList = kFourPigs;
            result.m_SymbolMultiplyList = {7};
            result.m_igage = 250;
        },
        [](auto& result) { result.m_igage = -40; },
    };
    // A full gauge is 100, so 250 and -40 would fill the bar to 2.5 and -0.4 if they were not held
    // within 0 and 1.
    PlayDamagedSpins(damages, [] {
        EXPECT_GE(GaugeFill(), 0);
        EXPECT_LE(GaugeFill(), 1);
    });
}

TEST_F(PiggyMoneyTour, TheLobbyOffersItToPlay) {
    LoginAs(Veteran());
    // The returned path names the machine's cell, and the sticker is looked up beneath it.
    const std::string cell = ScrollToMachine(PIGGY_MONEY);
    Wait(0.5);
    Shot("lobby_piggy_money");
    EXPECT_FALSE(IsShown(cell + "/StickerComing"));
}

TEST_F(PiggyMoneyTour, ItsPayTableTellsOfThePigsAndTheWheel) {
    Enter(PIGGY_MONEY);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table_1");
    Tap("Bg/BtnNext");
    Wait(0.3);
    ShotOf("pay_table_2");
    EXPECT_TRUE(IsShown("Bg/Page2-1")) << "the page of the wild, the scatter and the pig";
    Tap("Bg/BtnClose");
}

}  // namespace
