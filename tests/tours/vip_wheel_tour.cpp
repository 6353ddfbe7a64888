#include "framework/utils/money.h"
#include "hud/prizes/proc_wheel.h"
#include "model/db/account.h"
#include "net/game/rooms.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/core/format.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/io/stored_settings.h"
#include "standin/account/bots.h"
#include "standin/lobby/daily.h"
#include "standin/social/star_friends.h"
#include "standin/web/promotions.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kFreeCollect = "WINDOW_Wheel/.../BtnCollect";
constexpr std::string_view kVipWheelBuy = "WINDOW_WHEELVIP/Offer/Panel/BtnBuy";
constexpr std::string_view kVipWheelClose = "WINDOW_WHEELVIP/Offer/BtnClose";
constexpr std::string_view kSpinAfterAll = "WINDOW_WHEELVIP/Offer/AreYouSure/BtnSpin";
constexpr std::string_view kVipWheelCollect = "WINDOW_WHEELVIP/RESULT/TotalAni/Total/BtnCollect";
constexpr std::string_view kVipWheelPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kVipWheelBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kThanksOk = "WINDOW_SuccessBuy/.../BtnOK";
constexpr std::string_view kHostess = "WINDOW_Nalia2";
constexpr std::string_view kHostessNext = "WINDOW_Nalia2/.../BtnBlue";
constexpr std::string_view kBaccaratTile = "WINDOW_Lobby/.../Games/TableGame/Baccarat";

// After the free wheel of a new day, the paid one is offered.
class VipWheelTour : public GameTour {
protected:
    void SetUp() override {
        standin::KeepDays(servers.casino());
        Enrol(Veteran().With<standin::DailyRewards>([](auto& rewards) { rewards.isBonusDue = true; }));
        OpenTheOffer();
    }

    void CollectTheFreeWheel() {
        Launch();
        Tap(kGuestButton);
        WaitFor("the free wheel's prize", [] { return CanTap(kFreeCollect); }, kLoadingLimit);
        Wait(0.5);
        Tap(kFreeCollect);
    }

    void OpenTheOffer() {
        CollectTheFreeWheel();
        WaitFor("the VIP wheel", [] { return CanTap(kVipWheelBuy); }, 5);
        Wait(1);
    }

    // The first close asks the player to think again; the second closes.
    void CloseTheOffer() {
        Tap(kVipWheelClose);
        Tap(kVipWheelClose);
        WaitUntilGone("WINDOW_WHEELVIP");
    }

    void ExpectBalancesAsTheServers() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    }

    int PaidSpins() { return servers.player().State<standin::VipWheelSpins>().paid; }

    // The spin the server owes plays without a buy button, and its prize, collected, reaches the balance as
    // the server books it.
    standin::LedgerEntry CollectTheOwedSpin() {
        WaitUntilShown(kVipWheelCollect, 20);
        EXPECT_FALSE(IsShown(kVipWheelBuy));
        EXPECT_EQ(PaidSpins(), 0);
        const standin::LedgerEntry won = servers.player().Ledger().back();
        EXPECT_EQ(won.reason, "VIP wheel");
        Tap(kVipWheelCollect);
        WaitUntilGone("WINDOW_WHEELVIP", 4);
        WaitForLobby();
        Wait(2);
        ExpectBalancesAsTheServers();
        return won;
    }
};

TEST_F(VipWheelTour, APaidSpinStopsOnTheServicesSegmentAndPaysItsTotal) {
    Shot("vip_wheel_offer");
    EXPECT_EQ(TextOf(kVipWheelBuy), "$ 1.99");
    PressBack();
    EXPECT_TRUE(CanTap(kVipWheelBuy));

    Tap(kVipWheelBuy);
    EXPECT_FALSE(IsShown(kVipWheelClose));
    Tap(kVipWheelPay);
    WaitUntilShown(kVipWheelCollect, 20);
    Wait(0.6);
    Shot("vip_wheel_result");
    const standin::LedgerEntry won = servers.player().Ledger().back();
    EXPECT_EQ(won.reason, "VIP wheel");
    EXPECT_EQ(TextOf("WINDOW_WHEELVIP/.../Label_Total"), Utils::GetMoneyCommaString(won.amount.ToString()));
    EXPECT_EQ(PaidSpins(), 0);

    const BigInteger before = DB::Account().balance.value();
    Tap(kVipWheelCollect);
    Tap(kVipWheelCollect);
    WaitUntilGone("WINDOW_WHEELVIP", 4);
    WaitForLobby();
    Wait(2);
    EXPECT_EQ(DB::Account().balance.value() - before, won.amount);
    ExpectBalancesAsTheServers();
}

TEST_F(VipWheelTour, LeavingTakesTwoPressesAndTheSecondOfferCanStillBeTaken) {
    Tap(kVipWheelClose);
    EXPECT_FALSE(IsShown(kVipWheelBuy));
    Wait(0.5);
    Shot("vip_wheel_are_you_sure");
    // It sells the same spin, and says so.
    EXPECT_EQ(TextOf(kSpinAfterAll), "Spin for $ 1.99");
    Tap(kSpinAfterAll);
    Tap(kVipWheelBackOut);
    Tap(kBoxRight);
    // A cancelled purchase brings the offer back.
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); });
    CloseTheOffer();
    WaitForLobby();
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 0);
    ExpectBalancesAsTheServers();
}

TEST_F(VipWheelTour, ARefusedReceiptOrAFailedSpinGoesBackToTheOfferAndPaysNothing) {
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); });
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 0);
    EXPECT_EQ(PaidSpins(), 0);
    ExpectBalancesAsTheServers();

    // The store still holds that payment, and starts no other for the product: it says so, and the offer
    // stays.
    Wait(0.5);
    Tap(kVipWheelBuy);
    WaitUntilShown(kBoxRight);
    EXPECT_FALSE(IsShown(kVipWheelPay));
    Tap(kBoxRight);
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); });
    EXPECT_EQ(PaidSpins(), 0);
    CloseTheOffer();
}

TEST_F(VipWheelTour, ASegmentThatIsNotOnTheWheelStopsAtTheFirst) {
    servers.NextWeb("always_purchase.php")
        .Answer(R"([0, {"idx": 15, "base": "20000000", "win": "20000000"}])");
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitUntilShown(kVipWheelCollect, 20);
    const float angle = FindShown("WINDOW_WHEELVIP/WHEEL/Wheel")->localEulerAngles().z;
    EXPECT_NEAR(ProcWheel::GetDegree(angle), 3, 0.5);
}

// The lobby's verdict comes after the offer stopped waiting for it and went back to its buy button: the spin
// that the server now owes is asked for at once, and played and credited once.
TEST_F(VipWheelTour, AReceiptGrantedAfterTheOfferGaveUpPlaysTheSpinAtOnce) {
    servers.Next<CLLSBuyItemReq>().Delay(40);
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); }, 35);
    EXPECT_EQ(PaidSpins(), 0);
    WaitUntilShown(kThanksOk, 15);
    Tap(kThanksOk);
    CollectTheOwedSpin();
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 1);
}

// The service plays and credits the spin after the offer has stopped waiting for its answer, and has none
// left when asked again: once the offer has closed, the top bar still comes to the balance.
TEST_F(VipWheelTour, ASpinPlayedAfterTheOfferStoppedWaitingReachesTheTopBar) {
    const BigInteger before = servers.Balance();
    servers.NextWeb("always_purchase.php").Delay(35);
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); }, 35);
    Wait(6);
    EXPECT_EQ(PaidSpins(), 0);
    EXPECT_EQ(servers.player().Ledger().back().reason, "VIP wheel");
    EXPECT_GT(servers.Balance(), before);
    CloseTheOffer();
    WaitForLobby();
    Wait(1);
    ExpectBalancesAsTheServers();
}

TEST_F(VipWheelTour, ASpinTheServiceRefusesLeavesItOwed) {
    servers.NextWeb("always_purchase.php").Answer("[1]");
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); }, 5);
    EXPECT_EQ(PaidSpins(), 1);
    ExpectBalancesAsTheServers();
}

// The app ends after the player has paid for a spin, or begun to pay, and before the spin is played.
class VipWheelLeftTour : public VipWheelTour {
protected:
    void SetUp() override {
        standin::KeepDays(servers.casino());
        Enrol(Veteran().With<standin::DailyRewards>([](auto& rewards) { rewards.isBonusDue = true; }));
    }

    // The next start, up to the thanks for the purchase that the last one left.
    void StartAgainToTheThanks() {
        Launch();
        Tap(kGuestButton);
        WaitUntilShown(kThanksOk, kLoadingLimit);
    }

    void LeaveIt(bool isPaid) {
        EarlierRun([&] {
            OpenTheOffer();
            Tap(kVipWheelBuy);
            if (!isPaid) return;
            servers.NextWeb("always_purchase.php").Ignore();
            Tap(kVipWheelPay);
            WaitFor("the spin to be asked for", [&] { return servers.CountWeb("always_purchase.php") == 1; });
        });
        servers.player().State<standin::DailyRewards>().isBonusDue = true;
    }

    // The store's server answers after the game has given up: the game says the purchase did not go through.
    void BuyASpinWhosePaymentTimesOut() {
        OpenTheOffer();
        servers.NextWeb("/store/purchases").Delay(60);
        Tap(kVipWheelBuy);
        Tap(kVipWheelPay);
        WaitUntilShown(kBoxRight, 40);
        Tap(kBoxRight);
        WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); });
    }
};

TEST_F(VipWheelLeftTour, ASpinPaidForAndNotPlayedIsPlayedAtTheNextOffer) {
    LeaveIt(true);
    EXPECT_EQ(PaidSpins(), 1);
    const BigInteger before = servers.Balance();
    CollectTheFreeWheel();
    const standin::LedgerEntry won = CollectTheOwedSpin();
    EXPECT_GT(servers.Balance() - before, won.amount) << "the free wheel's prize and the VIP spin's";
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 1);
}

// The service does not answer for the spin left over, and the player buys another: the one left over stays
// owed after the new one is played.
TEST_F(VipWheelLeftTour, ASpinLeftOverThatTheServiceDidNotAnswerForStaysOwed) {
    LeaveIt(true);
    servers.NextWeb("always_purchase.php").Cut();
    OpenTheOffer();
    Tap(kVipWheelBuy);
    Tap(kVipWheelPay);
    WaitUntilShown(kVipWheelCollect, 20);
    EXPECT_EQ(PaidSpins(), 1);
    Tap(kVipWheelCollect);
    WaitUntilGone("WINDOW_WHEELVIP", 4);
    EXPECT_TRUE(StoredSettings::HasKey(Format("VIP_WHEEL_UNPLAYED_{0}", servers.player().usn)));
}

// A slow store server takes the payment after the game gave up on its answer and said that the purchase did
// not go through. The store delivers the receipt at the next start, which is the next day: the lobby has it
// granted after that day's offer has gone, and the spin that it pays for is played as soon as its thank-you
// is closed, once, over the star friends' gifts that the lobby shows meanwhile, none of which answers a touch
// until it goes; closed before its collect, it still leaves its prize on the balance. That day's offer cannot
// sell another while the store holds the receipt: it says so, and takes nothing.
TEST_F(VipWheelLeftTour, ASpinWhosePaymentTimedOutIsPlayedOnceItsReceiptCame) {
    EarlierRun([&] {
        BuyASpinWhosePaymentTimesOut();
        EXPECT_EQ(PaidSpins(), 0);
    });
    servers.player().State<standin::DailyRewards>().isBonusDue = true;
    standin::SendGift(*standin::Bots(servers.casino()).front(), servers.player(),
                      standin::StarFriends::kSmallGift);
    EarlierRun([&] {
        OpenTheOffer();
        Tap(kVipWheelBuy);
        WaitUntilShown(kBoxRight, 10);
        EXPECT_EQ(BoxText(), "The purchase did not go through (error 1).");
        Tap(kBoxRight);
        WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); });
        Tap(kVipWheelClose);
        Tap(kVipWheelClose);
        WaitUntilShown(kThanksOk, kLoadingLimit);
        Tap(kThanksOk);
        WaitUntilShown(kVipWheelCollect, 20);
        EXPECT_EQ(servers.player().Ledger().back().reason, "VIP wheel");
        // The lobby around the wheel takes no touch.
        for (const Spot& spot : TappableSpots())
            EXPECT_TRUE(spot.node->IsInside(FindShown("WINDOW_WHEELVIP"))) << spot.node->path() << " is live";
        TapAt(MiddleOf(kBaccaratTile));
        Wait(2);
        EXPECT_TRUE(IsInLobby());
        EXPECT_FALSE(IsShown("WINDOW_Channel"));
        EXPECT_TRUE(CanTap(kVipWheelCollect));
        // Gone before its collect, the wheel leaves its prize on the balance that the top bar shows, once.
        GUIController::instance()->CloseWindow(WINDOW_KEY::dailywheel_vip);
        WaitUntilGone("WINDOW_WHEELVIP");
        Wait(2);
        ExpectBalancesAsTheServers();
    });
    servers.player().State<standin::DailyRewards>().isBonusDue = true;
    const BigInteger before = servers.Balance();
    OpenTheOffer();
    EXPECT_TRUE(CanTap(kVipWheelBuy));
    EXPECT_EQ(servers.player().Ledger().back().reason, "daily wheel");
    EXPECT_GT(servers.Balance(), before);
    EXPECT_FALSE(StoredSettings::HasKey(Format("VIP_WHEEL_UNPLAYED_{0}", servers.player().usn)));
}

// The store takes the payment late, and the app ends at a machine. At the next start the lobby has the
// receipt granted before it leads back to that machine: the spin plays there first, and the machine comes
// after it.
TEST_F(VipWheelLeftTour, ASpinPaidForBeforeTheAppEndedAtAMachinePlaysBeforeTheMachineComesBack) {
    EarlierRun([&] { BuyASpinWhosePaymentTimesOut(); });
    servers.Edit<CLLSLoginAck>([](auto& login) {
        login.m_nLastLoginGameServerNo = standin::Addresses::kGameServerNo;
        login.m_byLastPlayingGameNo = 3;
        login.m_byLastPlayingGameGrade = 1;
    });
    servers.Next<QuickEnterGameRoomReq>().Refuse<EnterSlotRoomAck>(10);
    StartAgainToTheThanks();
    Tap(kThanksOk);
    WaitUntilShown(kVipWheelCollect, 20);
    EXPECT_EQ(servers.Count<QuickEnterGameRoomReq>(), 0);
    Tap(kVipWheelCollect);
    WaitUntilGone("WINDOW_WHEELVIP", 4);
    WaitFor("the way back to the machine", [&] { return servers.Count<QuickEnterGameRoomReq>() == 1; });
    Wait(2);
    ExpectBalancesAsTheServers();
}

// The store takes the payment and keeps it back until the next start, saying nothing meanwhile: the offer
// stops waiting for it and gives back its way out, and the next start plays the spin once its receipt is
// judged.
TEST_F(VipWheelLeftTour, ASpinThatTheStoreHoldsBackGivesTheOfferBackAndPlaysAtTheNextStart) {
    EarlierRun([&] {
        OpenTheOffer();
        DesktopStore::Instance().Queue({DesktopStore::Answer::Kind::Withhold});
        Tap(kVipWheelBuy);
        Tap(kVipWheelPay);
        WaitFor("the offer", [] { return CanTap(kVipWheelBuy) && CanTap(kVipWheelClose); }, 40);
        EXPECT_FALSE(IsShown("LoadingCircle"));
        EXPECT_EQ(PaidSpins(), 0);
        CloseTheOffer();
    });
    StartAgainToTheThanks();
    Tap(kThanksOk);
    CollectTheOwedSpin();
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 1);
}

TEST_F(VipWheelLeftTour, APaymentLeftUnfinishedAsksOnceAndOffersTheSpinAgain) {
    LeaveIt(false);
    EXPECT_EQ(PaidSpins(), 0);
    OpenTheOffer();
    EXPECT_EQ(servers.CountWeb("always_purchase.php"), 1);
    CloseTheOffer();
    WaitForLobby();
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(StoredSettings::HasKey(Format("VIP_WHEEL_UNPLAYED_{0}", servers.player().usn)));
}

// A newcomer's first day: the spin bought at the first start is paid late, and its receipt comes at the
// next, as the lobby opens to the hostess's welcome. The spin plays out first, and she welcomes the player
// after it, each on its own.
class VipWheelNewcomerTour : public VipWheelLeftTour {
protected:
    void SetUp() override {
        standin::KeepDays(servers.casino());
        Enrol(NewPlayer().With<standin::DailyRewards>([](auto& rewards) { rewards.isBonusDue = true; }));
    }
};

TEST_F(VipWheelNewcomerTour, AnOwedSpinPlaysBeforeTheHostessWelcomes) {
    EarlierRun([&] {
        BuyASpinWhosePaymentTimesOut();
        CloseTheOffer();
    });
    StartAgainToTheThanks();
    EXPECT_FALSE(IsShown(kHostess));
    Tap(kThanksOk);
    WaitUntilShown(kVipWheelCollect, 20);
    Wait(1);
    Shot("vip_wheel_owed_before_the_welcome");
    EXPECT_FALSE(IsShown(kHostess)) << "the welcome would stand around the wheel";
    CollectTheOwedSpin();
    WaitUntilShown(kHostessNext, kLoadingLimit);
    Wait(1);
    Shot("vip_wheel_owed_then_the_welcome");
    EXPECT_FALSE(IsShown("WINDOW_WHEELVIP"));
}

// A store that cannot be reached starts no purchase, and the offer comes back with its way out.
class VipWheelWithoutStoreTour : public VipWheelTour {
protected:
    void SetUp() override {
        DesktopStore::Instance().initializationFailure = Store::InitializationFailure::PurchasingUnavailable;
        VipWheelTour::SetUp();
    }
};

TEST_F(VipWheelWithoutStoreTour, APurchaseThatCannotStartBringsTheOfferBack) {
    Tap(kVipWheelBuy);
    Tap(kBoxRight);
    EXPECT_TRUE(CanTap(kVipWheelBuy));
    PressBack();
    CloseTheOffer();
    EXPECT_EQ(PaidSpins(), 0);
}

}  // namespace
