#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "standin/shop/purchases.h"
#include "standin/slot/machine.h"
#include "support/slot_tour.h"
#include "tables/blackjack/game_controller.h"
#include "ui/gui_controller.h"

// A player who has paid in the store gets a special bonus from the game server at the day's tenth spin. The
// mascot tells of it and pays it out once.
namespace {

constexpr std::string_view kMascotPay = "WINDOW_Nalia2/.../BtnBlue";
constexpr std::string_view kMascotSays = "WINDOW_Nalia2/.../Alpha/Label";

class SpecialBonusTour : public SlotTour {
protected:
    void SetUp() override {
        LoginAs(Veteran().WithChips(50'000'000).With<standin::Purchases>([](standin::Purchases& paid) {
            paid.cashPoint = 2'000;
        }));
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    }

    // The tenth spin, and the mascot with the bonus.
    void PlayTenSpins() {
        for (int spin = 1; spin < 10; ++spin) Play(Loss());
        EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
        servers.NextSpin(Loss());
        Spin();
        WaitUntilShown(kMascotPay, kCycleLimit);
        Wait(0.5);
    }

    int BonusesBooked() {
        return static_cast<int>(std::ranges::count(servers.player().Ledger(), std::string("special bonus"),
                                                   &standin::LedgerEntry::reason));
    }
};

TEST_F(SpecialBonusTour, TheMascotPaysItOnce) {
    PlayTenSpins();
    Shot("slot_room_special_bonus");
    EXPECT_THAT(TextOf(kMascotSays), testing::HasSubstr("25,000,000"));
    // Her OK stands in her bubble, under her words.
    const Rect ok = AreaOf(kMascotPay);
    EXPECT_EQ(ok.Intersection(AreaOf("WINDOW_Nalia2/.../Bubble")), ok);
    Tap(kMascotPay);
    WaitUntilGone("WINDOW_Nalia2", 10);
    WaitUntilIdle();
    EXPECT_EQ(BonusesBooked(), 1);
    EXPECT_FALSE(DB::Packet().clgSSpecialBonusNt.value());
    EXPECT_EQ(ShownBalance(), servers.Balance());

    for (int spin = 0; spin < 3; ++spin) Play(Loss());
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_EQ(BonusesBooked(), 1);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Something may close the mascot before her OK, as a tournament's start or end does: the servers have paid
// the bonus already, and so does the close.
TEST_F(SpecialBonusTour, TheBonusReachesTheBalanceHoweverHerTellingEnds) {
    PlayTenSpins();
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_FALSE(DB::Packet().clgSSpecialBonusNt.value());
    EXPECT_EQ(ShownBalance(), servers.Balance());
    Play(Loss());
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The tenth cycle is a round of free spins that wins: the bonus is told as its chips fly to the top bar, and
// a tournament's timed pop closes the mascot at once. The flight lands after the bonus was counted, and the
// bar still ends on the balance.
TEST_F(SpecialBonusTour, ABonusPaidWhileTheFreeSpinsChipsFlyStaysOnTheBar) {
    for (int spin = 1; spin < 10; ++spin) Play(Loss());
    const int freeSpins =
        standin::Machine::Of(servers.casino(), int(SLOT_GAME_ID::TREASURE_OF_ZEUS)).freeSpinCount;
    servers.NextSpin(FreeSpins());
    QueueSpins(freeSpins, WinOf(20));
    Spin();
    WaitUntilShown("WINDOW_Nalia2", kCycleLimit);
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone("WINDOW_Nalia2");
    Wait(4);
    EXPECT_EQ(BonusesBooked(), 1);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The game server may tell of another bonus while the chips of the last one fly. She tells of it at once, and
// stays until it is paid.
TEST_F(SpecialBonusTour, ABonusToldWhileTheLastOneIsPaidIsPaidAfterIt) {
    PlayTenSpins();
    Tap(kMascotPay);
    servers.player().Credit(standin::Currency::Chips, 7'000'000, "special bonus");
    CLGSSpecialBonusNt another;
    another.m_bigSpecialBonusReward = "7000000";
    servers.Push(another);
    WaitFor(
        "the next bonus",
        [&] { return CanTap(kMascotPay) && TextOf(kMascotSays).find("7,000,000") != std::string::npos; },
        kCycleLimit);
    Wait(3);  // the first bonus's chips have landed meanwhile
    Tap(kMascotPay);
    WaitUntilGone("WINDOW_Nalia2", 10);
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The player, asked whether to leave as the spin ends, says yes while the mascot tells of the bonus, which
// the servers have paid already. The room takes her away, and the bonus reaches the balance all the same,
// once.
TEST_F(SpecialBonusTour, ABonusToldAsThePlayerLeavesTheRoomReachesTheBalance) {
    for (int spin = 1; spin < 10; ++spin) Play(Loss());
    servers.NextSpin(Loss());
    Spin();
    PressBack();
    WaitUntilShown(kBox);
    WaitUntilShown("WINDOW_Nalia2", kCycleLimit);
    Tap(kBoxRight);
    WaitForLobby(kCycleLimit);
    Wait(3);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_FALSE(DB::Packet().clgSSpecialBonusNt.value());
    EXPECT_EQ(BonusesBooked(), 1);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The connection is lost while the mascot tells of the bonus. The login that follows brings a balance with
// the bonus in it, and the blackjack table, which pays any bonus that is waiting, pays none.
TEST_F(SpecialBonusTour, ABonusUntoldWhenTheConnectionIsLostIsNotPaidAgainAfterTheLogin) {
    PlayTenSpins();
    servers.CutConnections(Server::Lobby);
    WaitUntilShown(kBox);
    Tap(kBoxRight);
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitFor("the lobby or the machine", [] { return IsInLobby() || IsIdle(); }, kLoadingLimit);
    if (!IsInLobby()) LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());

    if (IsShown("WINDOW_SLOTS")) {
        PressBack();
        WaitUntilGone("WINDOW_SLOTS");
    }
    EnterBlackjackTable();
    WaitFor("the betting", [] { return BlackjackTable()->gameState() == eBlackJackState::BettingWait; }, 60);
    Wait(3);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2")) << "the bonus is told again";
    EXPECT_EQ(BonusesBooked(), 1);
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

}  // namespace
