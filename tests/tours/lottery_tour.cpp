#include <gmock/gmock.h>

#include "framework/utils/money.h"
#include "model/db/account.h"
#include "net/lobby/account.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "standin/web/promotions.h"
#include "support/game_tour.h"

namespace {

constexpr std::string_view kLottery = "WINDOW_Mega";
constexpr std::string_view kLotteryPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kLotteryClose = "WINDOW_Mega/Bg/BtnClose";
constexpr std::string_view kLotteryBuy = "WINDOW_Mega/Bg/Card/BtnBuy";
constexpr std::string_view kLotterySkip = "WINDOW_Mega/Bg/Card/BtnSkip";
constexpr std::string_view kLotteryBanner = "LobbyBanner/Mega";

// Package(2) gives "WINDOW_Mega/Bg/Offer/Btn2".
std::string Package(int number) {
    return fmt::format("{}/Bg/Offer/Btn{}", kLottery, number);
}

// The stand-in's lottery runs in the third week of February 2027.
class LotteryTour : public GameTour {
protected:
    void SetUp() override {
        // Pinned before the login, so that the lobby opens on a day within the lottery and the
        // packages come up to be waited for.
        Calendar::Pin(DateTime(2027, 2, 16, 12, 0, 0));
        LoginAs(Veteran());
        WaitUntilShown(Package(2));
        Wait(1);
    }

    standin::Promotion& Lottery() {
        // Goes through the list by reference: callers get the stored promotion itself, and a later
        // call reads what the server has changed since.
        for (standin::Promotion& each : servers.player().State<standin::Promotions>().all) {
            if (each.id == "lotto_feb") return each;
        }
        GiveUp("no lottery");
    }

    // The label is compared as a whole text, so a count still running in the top bar fails this;
    // let it end first.
    void ExpectBalancesAsTheServers() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    }

    // Needs a package's card on show. The skip button stands for the service's answer having
    // arrived, so tests whose lottery is refused, failed or late tap the two buttons themselves.
    void Pay() {
        Tap(kLotteryBuy);
        Tap(kLotteryPay);
        WaitUntilShown(kLotterySkip, 5);
        Wait(0.5);
    }
};

// Has no SetUp of its own: the answer must be in place before the login, which LotteryTour's SetUp
// would already have done.
class MissedLotteryTour : public GameTour {};

TEST_F(MissedLotteryTour, AMissedLotteryOfNoPackageShowsNothing) {
    // The last element names the package, here 7, while the window offers three.
    servers.NextWeb("lottery_miss.php").Answer(R"([0, ["5"], "10", "5", 7])");
    Calendar::Pin(DateTime(2027, 2, 16, 12, 0, 0));
    LoginAs(Veteran());
    WaitUntilShown(Package(1));
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_Mega/Bg/Card"));
    EXPECT_TRUE(CanTap(kLotteryClose));
}

TEST_F(LotteryTour, ABoughtPackageIsScratchedAndPaysWhatTheServiceDrew) {
    Shot("lottery_offer");
    // From noon on the 16th, 5 days and 11 hours odd lead to the last hour of the 21st. The
    // minutes are left open.
    EXPECT_THAT(TextOf("WINDOW_Mega/Bg/Offer/Label_Time"), testing::StartsWith("5D 11:"));
    Tap(Package(2));
    WaitUntilShown(kLotteryBuy);
    Wait(0.5);
    Shot("lottery_card");
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Value"), "3000%");
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Label_Chips"), "300,000,000");
    EXPECT_EQ(TextOf(kLotteryBuy), "$ 4.99");
    // Before buying, the cross goes back to the three packages.
    Tap(kLotteryClose);
    WaitUntilShown(Package(1));
    Tap(Package(2));

    const BigInteger before = servers.Balance();
    Pay();
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    // The last ledger entry must account for the whole change since before the payment, so the
    // purchase itself may credit nothing beside the prize.
    const standin::LedgerEntry won = servers.player().Ledger().back();
    EXPECT_EQ(won.reason, "lottery");
    EXPECT_EQ(servers.Balance() - before, won.amount);
    EXPECT_FALSE(CanTap(kLotteryClose));
    Tap(kLotterySkip);
    WaitFor("the count", [] { return CanTap(kLotteryClose); }, 10);
    Wait(2.5);
    Shot("lottery_paid");
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Label_Chips"),
              Utils::GetMoneyCommaString(won.amount.ToString()));
    ExpectBalancesAsTheServers();

    // Untouched, it closes by itself and takes the balances from the lobby server again.
    const int refreshes = servers.Count<CLLSRefrescashReq>();
    WaitUntilGone(kLottery, 12);
    WaitFor("the refresh", [&] { return servers.Count<CLLSRefrescashReq>() == refreshes + 1; });
    ExpectBalancesAsTheServers();
    EXPECT_EQ(Lottery().paidLottery, 0);
}

TEST_F(LotteryTour, ALotteryPaidForAndNotShownComesBackAtTheNextOpening) {
    Tap(Package(3));
    // The purchase still goes through; only the draw fails. The server therefore keeps package 3
    // as paid for until a later opening collects it.
    servers.NextWeb("lottery.php").FailWithStatus(500);
    Tap(kLotteryBuy);
    Tap(kLotteryPay);
    WaitFor("the lottery's request", [&] { return servers.CountWeb("lottery.php") == 1; }, 5);
    Wait(1);
    EXPECT_EQ(Lottery().paidLottery, 3);
    EXPECT_FALSE(IsShown(kLotteryBuy));
    // The card has nothing to show: the cross leads back to the packages, and then out.
    Tap(kLotteryClose);
    WaitUntilShown(Package(1));
    Tap(kLotteryClose);
    WaitUntilGone(kLottery);
    ExpectBalancesAsTheServers();

    Tap(kLotteryBanner);
    WaitUntilShown(kLotterySkip, 5);
    EXPECT_EQ(Lottery().paidLottery, 0);
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Value"), "4000%");
    // The back key leaves at once, and the balance is the server's all the same.
    PressBack();
    WaitUntilGone(kLottery);
    Wait(1);
    ExpectBalancesAsTheServers();
}

// The service draws and credits the lottery after the window has stopped waiting for its answer, so that no
// later opening finds it missed: once the window has closed, the top bar still comes to the balance.
TEST_F(LotteryTour, ALotteryDrawnAfterTheWindowStoppedWaitingReachesTheTopBar) {
    Tap(Package(2));
    const BigInteger before = servers.Balance();
    servers.NextWeb("lottery.php").Delay(35);
    Tap(kLotteryBuy);
    Tap(kLotteryPay);
    // Outlasts the delay of 35, so the draw has been made and credited by the time the server's
    // state is read.
    Wait(36);
    EXPECT_EQ(Lottery().paidLottery, 0);
    EXPECT_GT(servers.Balance(), before);
    Tap(kLotteryClose);
    WaitUntilShown(Package(1));
    Tap(kLotteryClose);
    WaitUntilGone(kLottery);
    Wait(1);
    ExpectBalancesAsTheServers();
}

TEST_F(LotteryTour, APrizeListLongerThanTheCardShowsItsFirstSix) {
    Tap(Package(1));
    servers.NextWeb("lottery.php")
        .Answer(R"([0, ["1", "2", "3", "4", "5", "6", "7", "8"], "100000036", "100000000", 1])");
    Pay();
    Tap(kLotterySkip);
    WaitFor("the count", [] { return CanTap(kLotteryClose); }, 12);
    Wait(1.5);
    // The first six add up to 1+2+3+4+5+6 = 21 on top of the 100,000,000, where all eight would
    // give the 36 of the answer's total.
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Label_Chips"), "100,000,021");
}

// Percentages beyond any count still show whole, and the count ends on the chips that were drawn.
TEST_F(LotteryTour, AnEnormousPrizeIsShownAndCounted) {
    Tap(Package(1));
    servers.NextWeb("lottery.php")
        .Answer(R"([0, ["100000000000000000000000"], "100000000000000000100000000", "100000000", 1])");
    Pay();
    Shot("lottery_enormous");
    Tap(kLotterySkip);
    WaitFor("the count", [] { return CanTap(kLotteryClose); }, 12);
    Wait(1.5);
    Shot("lottery_enormous_paid");
    // The package's own 100,000,000 chips stand for 2000%, which is still seen in the last digits.
    // The prize in chips is beyond a 64-bit integer.
    EXPECT_EQ(TextOf("WINDOW_Mega/Bg/Card/Prize_box/Value"), "2000000000000002000%");
}

TEST_F(LotteryTour, ARefusedReceiptOrACancelChangesNothing) {
    Tap(Package(1));
    WaitUntilShown(kLotteryBuy);
    // With the receipt refused, the lottery service must not be asked at all, hence the count of 0
    // below.
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(kLotteryBuy);
    Tap(kLotteryPay);
    Wait(2);
    EXPECT_TRUE(CanTap(kLotteryBuy));
    EXPECT_EQ(servers.CountWeb("lottery.php"), 0);
    EXPECT_EQ(Lottery().paidLottery, 0);
    ExpectBalancesAsTheServers();
    // The first tap leaves the card for the packages, the second leaves the window.
    Tap(kLotteryClose);
    Tap(kLotteryClose);
    WaitUntilGone(kLottery);
}

}  // namespace
