#include <algorithm>
#include <iterator>
#include <vector>

#include <gmock/gmock.h>

#include "avatar/character_renderer.h"
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/share_ui.h"
#include "framework/jobs/job.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "model/game_config.h"
#include "model/tables/progress_records.h"
#include "net/game/account.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "platform/core/clock.h"
#include "platform/core/scheduler.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "platform/io/stored_settings.h"
#include "slot/engine/slot_base.h"
#include "standin/account/game_flags.h"
#include "standin/account/profile.h"
#include "support/incidents.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"
#include "ui/windows/window_facebook.h"

namespace {

using testing::HasSubstr;

constexpr SLOT_GAME_ID kSlotRoomZeus = SLOT_GAME_ID::TREASURE_OF_ZEUS;
constexpr std::string_view kFreeCount = "WINDOW_GAMEUI/Slot_UI/BtnSpin/BtnFree/Num";
constexpr std::string_view kAutoCount = "WINDOW_GAMEUI/Slot_UI/BtnSpin/BtnAuto/Num";
constexpr int kZeusFreeSpins = 4;

class SlotRoomTour : public SlotTour {
protected:
    void Enter(const Player& player = Veteran()) {
        LoginAs(player);
        EnterMachine(kSlotRoomZeus);
    }

    // Of game time, until the room waits again.
    double TimeOfSpin(const standin::SpinWish& wish) {
        servers.NextSpin(wish);
        Spin();
        const double start = Clock::time();
        WaitFor("the end of the spin", IsIdle, kCycleLimit);
        return Clock::time() - start;
    }

    static BigInteger Chips() { return DB::Account().balance.value(); }

    // Spins a player one point short of level 10 up to it, until the offer of the new bets shows; gives the
    // bet from before.
    BigInteger SpinToLevelTen() {
        LoginAs(Veteran().AtLevel(9).With<standin::Profile>([](auto& profile) { profile.exp = 21'059; }));
        EnterMachine(kSlotRoomZeus);
        const BigInteger bet = Bet();
        servers.NextSpin(Loss());
        Spin();
        WaitUntilShown(kBox, 60);
        return bet;
    }
};

TEST_F(SlotRoomTour, EachBetIsDebitedAndEachWinCreditedOnce) {
    Enter();
    // Presses are written to the log while the reporter is on.
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    Shot("slot_room_entered");
    const BigInteger start = Chips();

    servers.NextSpin(Loss());
    Spin();
    Wait(0.7);
    Shot("slot_room_spinning");
    EXPECT_FALSE(CanTap(kBetDown));
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), start - Bet());
    ExpectSettled();

    const BigInteger firstBet = Bet();
    Tap(kBetDown);
    EXPECT_LT(Bet(), firstBet);
    servers.NextSpin(WinOf(2));
    Spin();
    WaitFor("the win", [&] { return Chips() > start - firstBet; });
    Wait(0.5);
    Shot("slot_room_small_win");
    WaitUntilIdle();
    Shot("slot_room_match_by_match");
    ExpectSettled();

    for (int spin = 0; spin < 6; ++spin) {
        Play(NoFeature());
        ExpectSettled();
    }
    EXPECT_EQ(servers.Count<UpdateSlotBetInfoReq>(), 2) << "a bet is sent only when it has changed";
    EXPECT_EQ(log.Count("OnClickSpin"), 8) << "each press of the spin button is written to the log";
    GameConfig::instance().useReporter = false;
    EXPECT_EQ(DB::Account().exp.value(), servers.player().State<standin::Profile>().exp);
    EXPECT_EQ(DB::Account().comp.value(), servers.Balance(standin::Currency::Comps));

    LeaveMachine();
    EXPECT_FALSE(Room());
    EXPECT_EQ(Chips(), servers.Balance());
}

TEST_F(SlotRoomTour, ABigWinIsCelebratedByItsTierAndCreditedAfterwards) {
    Enter();
    for (const auto& [times, scene] : {std::pair{5, "BigWin"}, {10, "MegaWin"}, {20, "VorinWin"}}) {
        SCOPED_TRACE(scene);
        const BigInteger afterBet = Chips() - Bet();
        servers.NextSpin(WinOf(times));
        Spin();
        WaitUntilShown(Format("WINDOW_Slot_Win_n/{0}", scene), 20);
        Wait(2);
        Shot(Format("slot_room_{0}", scene));
        EXPECT_EQ(Chips(), afterBet);
        WaitUntilIdle();
        EXPECT_GE(Chips(), afterBet + Bet() * times);
        ExpectSettled();
    }
}

TEST_F(SlotRoomTour, TheTopWinPreparesItsShareAndWaitsForTheShareWindow) {
    const auto share = FacebookHelper::instance().pShareUI;
    share->Cheating();
    Enter();
    servers.NextSpin(WinOf(20));
    Spin();
    WaitUntilShown("WINDOW_Slot_Win_n/VorinWin", 20);
    EXPECT_EQ(share->m_imgName, "VORIN_WIN");
    EXPECT_EQ(share->m_Value1, Utils::GetLocale(Format("SLOT_NAME_{0}", static_cast<int>(kSlotRoomZeus))));

    GUIController::instance()->OpenWindow(WINDOW_KEY::facebook_share).As<WINDOW_Facebook>()->SetViewTime(12);
    Wait(11);
    EXPECT_TRUE(IsShown("WINDOW_Slot_Win_n/VorinWin"));
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(SlotRoomTour, AutomaticSpinsRunOutOrAreStopped) {
    Enter();
    QueueSpins(40, Loss());
    StartAutoSpins("5");
    WaitForSpins(3);
    EXPECT_EQ(TextOf(kAutoCount), "23");
    Shot("slot_room_auto");
    WaitForSpins(25);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 25);
    EXPECT_FALSE(DB::Game().isSlotAutoSpin.value());

    StartAutoSpins("1");
    WaitForSpins(28);
    Tap(kSpinButton);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 28);
    ExpectSettled();
}

TEST_F(SlotRoomTour, TheSpeedCyclesAndAPressHurriesTheSpin) {
    Enter();
    const double normal = TimeOfSpin(Loss());
    Tap(kSpeedButton);
    const double fast = TimeOfSpin(Loss());
    Tap(kSpeedButton);
    const double slow = TimeOfSpin(Loss());
    EXPECT_LT(fast, normal);
    EXPECT_LT(normal, slow);
    std::vector<int> sent;
    for (const SpinReelReq& request : servers.Received<SpinReelReq>()) sent.push_back(request.bySpinSpeed);
    EXPECT_THAT(sent, testing::ElementsAre(2, 3, 1));

    servers.NextSpin(Loss());
    Spin();
    const double start = Clock::time();
    WaitFor("the reels to begin stopping", [] { return !Room()->_slot->reelStopInfos.empty(); });
    Tap(kSpinButton);
    WaitFor("the end of the spin", IsIdle);
    EXPECT_LT(Clock::time() - start, slow - 0.3);
    Wait(1);
    EXPECT_EQ(SpinCount(), 4) << "hurrying the reels reserves no spin";

    servers.NextSpin(WinOf(2));
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_GAMEUI/.../Label_Win");
    Tap(kSpinButton);
    WaitForSpins(6);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 6) << "skipping a win reserves one";
    ExpectSettled();
}

TEST_F(SlotRoomTour, ABetThatIsTooHighIsRefusedOrLowered) {
    Enter(Veteran().WithChips(1'000'000));
    for (BigInteger before; std::exchange(before, Bet()) != Bet();) Tap(kBetUp);
    EXPECT_EQ(Bet(), 1'000'000);
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/.../BubbleW"), Utils::GetTableText(Localize::SLOT_BET_DOWN_ERR));
    Shot("slot_room_bet_too_high");

    Tap(kBetDown);
    Tap(kBetDown);
    const BigInteger bet = Bet();
    ASSERT_NE(Chips() % bet, 0);
    while (Chips() > 0) Play(Loss());
    EXPECT_LT(Bet(), bet);
    ExpectSettled();

    const int spins = SpinCount();
    Tap(kSpinButton);
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSAllinRewardReq>(), 1);
    EXPECT_EQ(SpinCount(), spins);
}

// A slow lobby pays the all-in reward after the player has left the room: it reaches the balance in the
// lobby.
TEST_F(SlotRoomTour, AnAllInRewardAnsweredAfterThePlayerLeftTheRoomReachesTheBalance) {
    Enter(Veteran().WithChips(200'000));
    while (CanTap(kBetDown)) Tap(kBetDown);
    while (Chips() >= Bet()) Play(Loss());
    const BigInteger rewarded = Chips() + 10'000'000;
    servers.Next<CLLSAllinRewardReq>().Lag(6);
    Tap(kSpinButton);
    Wait(1);
    LeaveMachine();
    WaitFor("the reward", [this, rewarded] { return servers.Balance() == rewarded; }, 20);
    Wait(5);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
}

// Once the all-in reward is spent, the servers rescue a player who has lost the last chips, once a day.
TEST_F(SlotRoomTour, AnEmptiedBalanceIsRescuedOnceADayAfterTheAllInReward) {
    Enter(Veteran().WithChips(200'000).With<standin::GameFlags>(
        [](auto& flags) { flags.taken |= Common::GF_ALL_IN_REWARD; }));
    while (CanTap(kBetDown)) Tap(kBetDown);
    const BigInteger least = Bet();
    while (Chips() >= 2 * least) Play(Loss());

    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kCycleLimit);
    Wait(0.5);
    Shot("slot_room_all_in_rescue");
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitUntilShown("WINDOW_Nalia2/.../BtnPink");
    Wait(0.5);
    EXPECT_THAT(TextOf("WINDOW_Nalia2/.../ChipLabel"), testing::HasSubstr("3"));
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2", 10);
    WaitUntilIdle();
    EXPECT_GE(Chips(), least);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    while (Chips() >= least) Play(Loss());
    const auto ledger = servers.player().Ledger();
    EXPECT_EQ(std::ranges::count(ledger, std::string("all-in rescue"), &standin::LedgerEntry::reason), 1);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The connection is lost while the mascot tells of the rescue. The login that follows brings a balance with
// the rescue in it, and no later spin pays it again.
TEST_F(SlotRoomTour, ARescueUntoldWhenTheConnectionIsLostIsNotPaidAgainAfterTheLogin) {
    Enter(Veteran().WithChips(200'000).With<standin::GameFlags>(
        [](auto& flags) { flags.taken |= Common::GF_ALL_IN_REWARD; }));
    while (CanTap(kBetDown)) Tap(kBetDown);
    while (Chips() >= 2 * Bet()) Play(Loss());
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kCycleLimit);
    servers.CutConnections(Server::Lobby);
    WaitUntilShown(kBox);
    Tap(kBoxRight);
    WaitForLoginButtons();
    ReturnToMachine();
    EXPECT_EQ(Chips(), servers.Balance());

    while (CanTap(kBetDown)) Tap(kBetDown);
    servers.NextSpin(Loss());
    Spin();
    WaitFor("the spin's end", [] { return IsIdle() || IsShown("WINDOW_Nalia2"); }, kCycleLimit);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2")) << "the rescue is told again";
    if (IsShown("WINDOW_Nalia2")) AnswerMascot();
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Something may close the mascot while she tells of the all-in reward, as a tournament's ranking does when it
// pops up: at her first step, or at the second, before the chips fly. The servers have paid them already.
class AllInRewardTour : public SlotRoomTour, public testing::WithParamInterface<bool> {};

TEST_P(AllInRewardTour, ReachesTheBalanceHoweverItsTellingEnds) {
    Enter(Veteran().WithChips(200'000));
    while (CanTap(kBetDown)) Tap(kBetDown);
    while (Chips() >= Bet()) Play(Loss());
    Tap(kSpinButton);
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kCycleLimit);
    if (GetParam()) {
        Tap("WINDOW_Nalia2/.../BtnBlue");
        WaitUntilShown("WINDOW_Nalia2/.../BtnPink");
    }
    ASSERT_GT(servers.Balance(), 1);
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(Chips(), servers.Balance());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

INSTANTIATE_TEST_SUITE_P(, AllInRewardTour, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AtTheSecondStep" : "AtTheFirstStep"; });

TEST_F(SlotRoomTour, FreeSpinsArePaidInOneSumAfterTheLast) {
    Enter();
    servers.NextSpin(FreeSpins());
    servers.NextSpin(WinOf(2));
    servers.NextSpin(FreeSpins());
    servers.NextSpin(WinOf(6));
    QueueSpins(2 * kZeusFreeSpins - 3, NoFeature());
    Spin();
    WaitUntilShown("WINDOW_Slot_Win_n/FreeSpins", 30);
    Wait(2);
    Shot("slot_room_free_spins_won");
    const BigInteger before = Chips();

    WaitForSpins(2);
    EXPECT_EQ(TextOf(kFreeCount), "4");
    AskToLeave();
    WaitUntilShown("WINDOW_Slot_Win_n/FreeSpins_add", 60);
    WaitForSpins(5);
    Shot("slot_room_free_spins");
    WaitForSpins(1 + 2 * kZeusFreeSpins);
    EXPECT_EQ(Chips(), before);

    WaitForLobby(kCycleLimit);
    EXPECT_EQ(SpinCount(), 1 + 2 * kZeusFreeSpins) << "the leave waits for the series, and no longer";
    EXPECT_GT(Chips(), before);
    EXPECT_EQ(Chips(), servers.Balance());
}

// The last win then is all that the paid spin brought: its own win, here what its scatters pay, and the free
// spins' sum.
TEST_F(SlotRoomTour, AfterFreeSpinsTheLastWinHoldsThePaidSpinsWinAndTheirSum) {
    Enter();
    const BigInteger before = Chips() - Bet();
    servers.NextSpin(FreeSpins());
    QueueSpins(kZeusFreeSpins, WinOf(2));
    Spin();
    WaitUntilShown("WINDOW_Slot_Win_n/FreeSpins", 30);
    ASSERT_GT(Chips(), before) << "the scatters pay";
    const BigInteger paid = Chips() - before;
    WaitUntilIdle();
    ExpectSettled();
    const BigInteger won = Chips() - before;
    EXPECT_GT(won, paid);
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/Win/Label_Title"),
              Utils::GetTableText(Localize::SLOT_WINTITLE_LASTWIN));
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/Win/Label"),
              Utils::GetMoneyStringWithColor(nullptr, won, INCREASETYPE::CHIP_SHORT));
}

// The run ends so many seconds after the reply to that spin: the paid one, or a free one.
class SlotResumeTour : public SlotRoomTour, public testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(SlotResumeTour, FreeSpinsGoOnAfterARestart) {
    EarlierRun([&] {
        Enter();
        servers.NextSpin(FreeSpins());
        QueueSpins(kZeusFreeSpins, WinOf(2));
        Spin();
        WaitForSpins(GetParam().first);
        Wait(GetParam().second);
    });
    const int left = 1 + kZeusFreeSpins - GetParam().first;
    QueueSpins(left, WinOf(2));
    Launch();
    ReturnToMachine();
    Shot("slot_room_resumed");
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), left);
    EXPECT_FALSE(Room()->_slot->isFreeSpin());
    ExpectSettled();
    Play(Loss());
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, SlotResumeTour,
                         testing::Values(std::pair{1, 0.1}, std::pair{1, 8.0}, std::pair{3, 0.1},
                                         std::pair{5, 0.1}));

TEST_F(SlotRoomTour, ASecondSetUpChangesNothing) {
    Enter();
    const Handle<SlotBase> machine = Room()->_slot;
    Job::Make(Room()->InitAsync(New<EnterSlotRoomAck>()));
    Wait(1);
    EXPECT_EQ(Room()->_slot, machine);
    EXPECT_TRUE(machine);
    Play(WinOf(2));
    ExpectSettled();
}

// The server's bet for the room, and the bet that the room starts at: one of the ladder's, or the client's
// usual one for a bet that is not on it. A bet above the top stands until the first wait for input applies
// the ladder's place; either way the spin is paid at the bet that the server is told of.
class EntryBetTour : public SlotRoomTour, public testing::WithParamInterface<std::pair<int64_t, int64_t>> {};

TEST_P(EntryBetTour, IsTheServersWhereTheLadderAllowsIt) {
    const auto [serverBet, entryBet] = GetParam();
    LoginAs(Veteran());
    servers.Edit<EnterSlotRoomAck>(
        [serverBet](EnterSlotRoomAck& entry) { entry.m_iBettingMoney = BigInteger(serverBet).ToString(); });
    EnterMachine(kSlotRoomZeus);
    if (entryBet != 0) {
        EXPECT_EQ(Bet(), entryBet);
        EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/Bet/Label_V"),
                  Utils::GetMoneyStringWithColor(nullptr, BigInteger(entryBet), INCREASETYPE::CHIP_SHORT));
        EXPECT_EQ(StoredSettings::GetString("SLOT_BET_MONEY"), BigInteger(entryBet).ToString());
    }
    const BigInteger before = Chips();
    Play(Loss());
    EXPECT_EQ(Chips(), before - Bet());
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, EntryBetTour,
                         testing::Values(std::pair<int64_t, int64_t>{500'000, 500'000},
                                         std::pair<int64_t, int64_t>{123, 3'000'000},
                                         std::pair<int64_t, int64_t>{50'000'000, 0}));

// A round that the room cannot take up, because it is of no known state or its spin has no keys.
class UnknownRoundTour : public SlotRoomTour, public testing::WithParamInterface<uint8_t> {};

TEST_P(UnknownRoundTour, IsTakenUpAsAWaitForASpin) {
    LoginAs(Veteran());
    servers.Edit<EnterSlotRoomAck>([](EnterSlotRoomAck& entry) {
        entry.m_byState = GetParam();
        entry.m_ResultSlotReel.m_SymbolList.clear();
    });
    EnterMachine(kSlotRoomZeus);
    WaitUntilIdle(10);
    EXPECT_TRUE(Room()->isWaitInput());
    Play(WinOf(2));
    ExpectSettled();
    LeaveMachine();
    EXPECT_EQ(Chips(), servers.Balance());
}

INSTANTIATE_TEST_SUITE_P(, UnknownRoundTour, testing::Values(1, 2, 3, 4, 7, 8));

TEST_F(SlotRoomTour, ALevelUpPaysItsRewardAndOffersTheNewBets) {
    const BigInteger bet = SpinToLevelTen();
    EXPECT_THAT(BoxText(), HasSubstr("3"));
    Wait(0.5);
    Shot("slot_room_new_bets");
    Tap(kBoxRight);
    WaitUntilIdle();
    EXPECT_EQ(DB::Account().level.value(), 10);
    EXPECT_EQ(Bet(), 3'000'000);
    EXPECT_GT(Bet(), bet);
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    ExpectSettled();
    Play(Loss());
    ExpectSettled();
}

// The server already holds the level that the room expects this spin to reach, so it tells no level-up.
TEST_F(SlotRoomTour, ALevelUpThatTheServerDoesNotTellHoldsTheSpinButtonOnlyForAWhile) {
    LoginAs(Veteran().AtLevel(9).With<standin::Profile>([](auto& profile) { profile.exp = 21'059; }));
    EnterMachine(kSlotRoomZeus);
    auto& profile = servers.player().State<standin::Profile>();
    profile.level = 10;
    profile.exp = 21'100;
    const BigInteger gems = DB::Account().gem.value();
    servers.NextSpin(Loss());
    Spin();
    WaitUntilIdle();
    EXPECT_EQ(DB::Account().level.value(), 10);
    EXPECT_EQ(DB::Account().gem.value(), gems) << "the server paid that level before";
    ExpectSettled();
    const double start = Clock::time();
    Play(Loss());
    EXPECT_LT(Clock::time() - start, 10) << "the next spin waits for no level-up";
    ExpectSettled();
}

// A spin that wins, by a little or with a celebration, and levels up: the level-up window opens over a top
// bar that holds the win, and the level's chips are counted onto it once.
class LevelUpWinTour : public SlotRoomTour, public testing::WithParamInterface<double> {};

TEST_P(LevelUpWinTour, IsOnTheTopBarUnderTheLevelUpWindow) {
    // One point short of level 60, which no box follows.
    LoginAs(Veteran().AtLevel(59).With<standin::Profile>([](auto& profile) { profile.exp = 4'386'059; }));
    DeclineSocialInvitation();
    EnterMachine(kSlotRoomZeus);
    const BigInteger before = servers.Balance();
    servers.NextSpin(WinOf(GetParam()));
    Spin();
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", kCycleLimit);
    EXPECT_EQ(DB::Account().level.value(), 59);
    EXPECT_GT(ShownBalance(), before);
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitUntilIdle();
    EXPECT_EQ(DB::Account().level.value(), 60);
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, LevelUpWinTour, testing::Values(2, 6),
                         [](const auto& info) { return Format("WinOf{0}", info.param); });

// No failure of the cycle can come while the level-up window stands, and a lost connection ends in a login,
// which brings the level anew; so the room is led out here as a failure's box leads out, at once, while the
// window still has the level that the server told. The level, the experience and the spin's comps are the
// server's in the lobby, and the next room reckons its spins from them, without waiting for a level-up that
// the server paid already.
TEST_F(SlotRoomTour, ARoomLeftUnderItsLevelUpWindowKeepsTheToldLevel) {
    // One point short of level 60, which no box follows.
    LoginAs(Veteran().AtLevel(59).With<standin::Profile>([](auto& profile) { profile.exp = 4'386'059; }));
    DeclineSocialInvitation();
    EnterMachine(kSlotRoomZeus);
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", kCycleLimit);
    ASSERT_EQ(DB::Account().level.value(), 59) << "the level-up window has the level still";
    Room()->GoToLobbyAsForced();
    WaitForLobby();

    const auto& profile = servers.player().State<standin::Profile>();
    EXPECT_EQ(profile.level, 60);
    EXPECT_EQ(DB::Account().level.value(), profile.level);
    EXPECT_EQ(DB::Account().exp.value(), profile.exp);
    EXPECT_EQ(DB::Account().comp.value(), servers.Balance(standin::Currency::Comps));

    EnterMachine(kSlotRoomZeus);
    const double start = Clock::time();
    Play(Loss());
    EXPECT_LT(Clock::time() - start, 10) << "the spin waits for no level-up";
    EXPECT_EQ(DB::Account().level.value(), profile.level);
    EXPECT_EQ(DB::Account().exp.value(), profile.exp);
    ExpectSettled();
}

// The connection is lost under the level-up window and the player reloads before it has closed: the login
// brings the level and the comps, but the spin's comps were the player's first, and only their booking at the
// room's end schedules the comp reward's reminder.
TEST_F(SlotRoomTour, FirstCompsOfALevelUpCutShortByAReloadScheduleTheirReminder) {
    LoginAs(Veteran().AtLevel(59).With<standin::Profile>([](auto& profile) { profile.exp = 4'386'059; }));
    DeclineSocialInvitation();
    EnterMachine(kSlotRoomZeus);
    ASSERT_EQ(DB::Account().comp.value(), 0);
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", kCycleLimit);
    servers.CutConnections(Server::Game);
    WaitUntilShown(kBox);
    ASSERT_TRUE(IsShown("WINDOW_LevelUp_n/Bg/BtnCollect")) << "the reload comes before the window's end";
    Tap(kBoxRight);
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();

    EXPECT_EQ(DB::Account().level.value(), 60);
    EXPECT_EQ(DB::Account().comp.value(), servers.Balance(standin::Currency::Comps));
    const auto& device = DesktopNotifications::Instance();
    std::vector<LocalNotification> notices = device.pending();
    std::ranges::copy(device.shown(), std::back_inserter(notices));
    EXPECT_EQ(std::ranges::count(notices, static_cast<int>(PUSH_ID::REWARD_RESERVE), &LocalNotification::id),
              1);
}

// The free spins' sum flies to the top bar and is counted onto it once, also under the level-up window of a
// series that levels up: frame by frame, the bar never falls back below what it has shown.
class FreeSpinsSumTour : public SlotRoomTour, public testing::WithParamInterface<bool> {};

TEST_P(FreeSpinsSumTour, IsCountedOntoTheTopBarOnce) {
    const bool levelsUp = GetParam();
    // One point short of level 60, which no box follows.
    LoginAs(levelsUp
                ? Veteran().AtLevel(59).With<standin::Profile>([](auto& profile) { profile.exp = 4'386'059; })
                : Veteran());
    if (levelsUp) DeclineSocialInvitation();
    EnterMachine(kSlotRoomZeus);
    const int level = DB::Account().level.value();
    servers.NextSpin(FreeSpins());
    QueueSpins(kZeusFreeSpins, WinOf(2));
    Spin();
    WaitUntilShown("WINDOW_Slot_Win_n/FreeSpins", 30);

    const auto shownOnTheBar = [] {
        std::string digits = TopBarBase::Find()->money->text();
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return BigInteger::Parse(digits);
    };
    BigInteger highest = shownOnTheBar();
    std::string firstFall;
    double heldFor = 0;
    WaitFor(
        "the bar to hold the balance",
        [&] {
            const BigInteger shown = shownOnTheBar();
            if (shown < highest && firstFall.empty()) firstFall = Format("from {0} to {1}", highest, shown);
            if (shown > highest) highest = shown;
            const bool isOver = SpinCount() == 1 + kZeusFreeSpins && !Room()->_slot->isFreeSpin();
            heldFor = isOver && shown == servers.Balance() ? heldFor + Clock::kFrameSeconds : 0;
            return heldFor >= 2;
        },
        kCycleLimit);
    EXPECT_EQ(firstFall, "");
    WaitUntilIdle();
    EXPECT_EQ(DB::Account().level.value(), level + (levelsUp ? 1 : 0));
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, FreeSpinsSumTour, testing::Bool(),
                         [](const auto& info) { return info.param ? "ThatLevelsUp" : "Alone"; });

TEST_F(SlotRoomTour, PlayGoesOnWhenAnotherBoxReplacesTheOfferOfNewBets) {
    const BigInteger bet = SpinToLevelTen();
    MainScene::instance()->ShowMessageBox("Something else");
    Tap(kBoxRight);
    WaitUntilIdle();
    EXPECT_EQ(Bet(), bet);
}

// A level-up one point of experience away, and what it does to the bet.
struct LevelUpBetCase {
    std::string_view name;
    int level;
    int64_t exp;
    bool atSmallestBet;
    std::optional<Localize> notice;  // none: no box at all
    int64_t betAfter;                // 0: unchanged
    bool tapsNotice;                 // or waits for it to close by itself
};

class LevelUpBetTour : public SlotRoomTour, public testing::WithParamInterface<LevelUpBetCase> {};

TEST_P(LevelUpBetTour, KeepsTheBetOrLiftsItToTheNewSmallest) {
    const LevelUpBetCase& test = GetParam();
    LoginAs(
        Veteran().AtLevel(test.level).With<standin::Profile>([&](auto& profile) { profile.exp = test.exp; }));
    if (test.level >= Define::ConstValue::FACEBOOK_INDUCE_LEVEL) DeclineSocialInvitation();
    EnterMachine(kSlotRoomZeus);
    if (test.atSmallestBet)
        while (CanTap(kBetDown)) Tap(kBetDown);
    const BigInteger bet = Bet();
    servers.NextSpin(Loss());
    Spin();
    WaitFor("the level-up", [&] { return DB::Account().level.value() == test.level + 1; }, 60);
    if (test.notice) {
        WaitUntilShown(kBox, 10);
        EXPECT_EQ(BoxText(), Utils::GetTableText(*test.notice));
        if (test.tapsNotice) Tap(kBoxRight);
    }
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(Bet(), test.betAfter == 0 ? bet : BigInteger(test.betAfter));
    Play(Loss());
    ExpectSettled();
}

INSTANTIATE_TEST_SUITE_P(, LevelUpBetTour,
                         testing::Values(LevelUpBetCase{"LastLevelThatIsTold", 29, 555'059, false,
                                                        Localize::LEVEL_BETFREE, 0, true},
                                         LevelUpBetCase{"PastTheSmallestBet", 29, 555'059, true,
                                                        Localize::SLOT_MINBET_ERR, 100'000, false},
                                         LevelUpBetCase{"AboveTheLevelsThatAreTold", 59, 4'386'059, false,
                                                        std::nullopt, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotRoomTour, ARefusalIsShownAndLeadsOutWithNoChipsLost) {
    LoginAs(Veteran());
    const std::pair<std::string, std::function<void()>> refusals[] = {
        {"RET_UPDATE_SLOT_BET_INFO_ACK_ERR_INVALID_LINE_BET",
         [&] { servers.Next<UpdateSlotBetInfoReq>().Refuse<UpdateSlotBetInfoAck>(2); }},
        {"RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN", [&] { servers.Next<SpinReelReq>().Refuse<SpinReelAck>(5); }},
        {"77", [&] { servers.Next<SpinReelReq>().Refuse<SpinReelAck>(77); }},
        {"9", [&] { servers.Next<SLotSpinEndReq>().Refuse<SLotSpinEndAck>(9); }},
    };
    servers.NextSpin(Loss());
    for (const auto& [text, refuse] : refusals) {
        EnterMachine(kSlotRoomZeus);
        refuse();
        Spin();
        EXPECT_EQ(BoxText(), text);
        Tap(kBoxRight);
        WaitForLobby();
        EXPECT_EQ(Chips(), servers.Balance()) << text;
    }

    EnterMachine(kSlotRoomZeus);
    WaitUntilIdle();
    servers.Next<LeaverGameRoomReq>().Refuse<LeaveGameRoomAck>(1);
    AskToLeave();
    EXPECT_EQ(BoxText(), "RET_LEAVER_ROOM_ACK_ERR_ALREADY_LEAVE");
    Tap(kBoxRight);
    WaitForLobby();
}

// The player had asked to go, so nothing else would ever end the room.
TEST_F(SlotRoomTour, AConnectionCutBeforeTheLeaveIsAnsweredLeadsOutAllTheSame) {
    LoginAs(Veteran());
    EnterMachine(kSlotRoomZeus);
    WaitUntilIdle();
    servers.Next<LeaverGameRoomReq>().Cut();
    AskToLeave();
    WaitForLobby();
    EXPECT_EQ(Chips(), servers.Balance());
}

TEST_F(SlotRoomTour, AMachineThatCannotSpinIsNeitherAskedNorCharged) {
    Enter();
    WaitUntilIdle();
    const BigInteger before = Chips();
    const int spins = SpinCount();
    GameConfig::instance().useReporter = true;  // which writes the log
    const LogCapture log;
    ASSERT_TRUE(Room()->_slot->SpinStart()) << "the machine is busy with reels of its own";
    Tap(kSpinButton);
    Wait(3);
    EXPECT_EQ(log.Count("_slot.SpinStart() return false"), 1);
    EXPECT_EQ(SpinCount(), spins);
    EXPECT_EQ(Chips(), before);
    EXPECT_EQ(servers.Balance(), before);
}

TEST_F(SlotRoomTour, ASpinThatLostItsConnectionIsPaidAfterTheReload) {
    Enter();
    const BigInteger afterBet = Chips() - Bet();
    QueueSpins(2, WinOf(6));
    StartAutoSpins("1");
    WaitForSpins(1);
    servers.CutConnections(Server::Game);
    WaitUntilShown(kBox);
    Tap(kBoxRight);
    WaitFor("the room to go", [] { return !Room(); }, kLoadingLimit);

    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    EnterMachine(kSlotRoomZeus);
    WaitUntilIdle();
    EXPECT_GT(Chips(), afterBet);
    EXPECT_EQ(SpinCount(), 1);
    ExpectSettled();
}

// A tutorial that runs in a room, such as the silver-tier one, keeps the reload offer away; the room can
// still be left when its connection has gone.
TEST_F(SlotRoomTour, ARoomWhoseConnectionHasGoneCanBeLeftDuringATutorial) {
    Enter();
    DB::Game().isTutorialEnter.set_value(true);
    servers.CutConnections(Server::Game);
    Wait(5);
    EXPECT_FALSE(IsShown(kBox));
    LeaveMachine();
    EXPECT_TRUE(IsInLobby());
}

TEST_F(SlotRoomTour, ADamagedResultIsPaidAllTheSame) {
    Enter();
    const std::function<void(RESULT_SLOT_REEL&)> damages[] = {
        [](auto& result) { result.m_SymbolList.resize(4); },
        [](auto& result) { result.m_SymbolList.clear(); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
        [](auto& result) { result.m_byBonusSymbolCount = 3; },
    };
    for (const auto& damage : damages) {
        servers.Edit<SpinReelAck>([&](SpinReelAck& reply) { damage(reply.m_ResultSlotReel); });
        Play(WinOf(2));
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    Play(WinOf(1));
    ExpectSettled();
}

// No built machine has respins, so the servers' part is played here.
TEST_F(SlotRoomTour, ARespinIsShownAndCreditedAsASpinOfItsOwn) {
    Enter();
    CLGSRespinStartAck respin;
    respin.m_ResultRespin.m_iResultSlotWinMoney = "1234";
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) { reply.m_ResultSlotReel.m_bIsRespin = true; });
    servers.Next<CLGSRespinStartReq>().Answer(respin);
    servers.Next<CLGSRespinEndReq>().Answer(CLGSRespinEndAck());
    Play(WinOf(1));
    EXPECT_EQ(servers.Count<SLotSpinEndReq>(), 1);
    EXPECT_EQ(servers.Count<CLGSRespinEndReq>(), 1);
    EXPECT_EQ(Chips(), servers.Balance() + 1234);
    EXPECT_FALSE(Room()->_slot->isRespin);
}

TEST_F(SlotRoomTour, ALongPauseGivesUpTheSeatAndStartsAgain) {
    Enter();
    LeaveFor(11 * 60);
    WaitForLoginButtons();
    EXPECT_FALSE(IsShown(kBox));
    ReturnToMachine();
    Spin();
    WaitUntilIdle();
    ExpectSettled();
}

// A guest logs out in the room's settings, and the room finishes leaving, as a slow machine does, once the
// way back to the login has begun: the login comes, not a lobby with no connection in which the avatar
// maker waits for ever for its reply.
TEST_F(SlotRoomTour, ARoomLeftDuringALogoutGivesWayToTheLogin) {
    Enter();
    Tap("WINDOW_UI/Btn_Menu");
    Tap("WINDOW_Setting2/Bg/BtnFacebook");
    WaitFor("the change to the login", [] {
        return SceneManagementSystem::instance()->state() == SceneManagementSystem::State::InProcess;
    });
    GameAccessControl::instance()->GoToLobby();
    WaitForLoginButtons();
    Wait(10);
    EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::IntroScene);
    EXPECT_TRUE(CanTap(kGuestButton));
}

TEST_F(SlotRoomTour, FiftyVisitsLeaveNothingBehind) {
    LoginAs(Veteran());
    const auto visit = [&](int number) {
        EnterMachine(kSlotRoomZeus);
        if (number % 10 == 0) {
            servers.NextSpin(WinOf(1));
            Spin();
        }
        LeaveMachine();
    };
    const auto census = [&] {
        Wait(5);
        // Each look seen for the first time leaves a portrait in the cache, and the bots vary.
        const int portraits = CharacterRenderer::instance()->cachedThumbnailCount();
        return std::map<std::string, int>{{"nodes", Node::liveCount()},
                                          {"objects", Object::liveCount() - portraits},
                                          {"jobs", Job::jobPoolUsing().size()},
                                          {"routines", Scheduler::runningCount()},
                                          {"handlers", CallbackBody::liveCount()}};
    };
    visit(0);
    visit(10);
    auto before = census();
    for (int number = 1; number <= 50; ++number) visit(number);
    auto after = census();
    // Some objects are made once, at their first use. A leak would add one for each of the five spins at
    // least.
    EXPECT_LT(after.extract("objects").mapped() - before.extract("objects").mapped(), 5);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Chips(), servers.Balance());
}

}  // namespace

// Something may close the mascot while she tells of the rescue, at her first step or at the second, before
// the chips fly. The servers have paid it already.
class RescueClosedTour : public SlotRoomTour, public testing::WithParamInterface<bool> {};

TEST_P(RescueClosedTour, ReachesTheBalanceHoweverItsTellingEnds) {
    Enter(Veteran().WithChips(200'000).With<standin::GameFlags>(
        [](auto& flags) { flags.taken |= Common::GF_ALL_IN_REWARD; }));
    while (CanTap(kBetDown)) Tap(kBetDown);
    while (Chips() >= 2 * Bet()) Play(Loss());
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kCycleLimit);
    if (GetParam()) {
        Tap("WINDOW_Nalia2/.../BtnBlue");
        WaitUntilShown("WINDOW_Nalia2/.../BtnPink");
    }
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_FALSE(DB::Packet().clgsSlotPayAllInRewardNT.value());
    EXPECT_EQ(Chips(), servers.Balance());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

INSTANTIATE_TEST_SUITE_P(, RescueClosedTour, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AtTheSecondStep" : "AtTheFirstStep"; });
