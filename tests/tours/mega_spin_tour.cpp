#include "framework/utils/money.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/lobby/store.h"
#include "platform/core/rect.h"
#include "platform/widgets/ux_widget.h"
#include "shop/store/window_mega_spin.h"
#include "slot/room/slot_controller.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr SLOT_GAME_ID kMegaSpinZeus = SLOT_GAME_ID::TREASURE_OF_ZEUS;
constexpr std::string_view kMegaButton = "WINDOW_GAMEUI/Slot_UI/MegaSpins/MegaSpins";
constexpr std::string_view kOfferSign = "WINDOW_GAMEUI/Slot_UI/Vorin/MiniOffer/Nalia";
constexpr std::string_view kMegaSpinWindow = "WINDOW_MegaSpins2";
constexpr std::string_view kMegaSpinPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kMegaSpinBackOut = "Store Sheet/Sheet/Cancel";

std::string Product(int n, std::string_view part) {
    return fmt::format("WINDOW_MegaSpins2/Bg/Ingame/{}/{}", n, part);
}

class MegaSpinTour : public SlotTour {
protected:
    void Enter(int gems) {
        LoginAs(Veteran().WithChips(50'000'000).WithGems(gems));
        EnterMachine(kMegaSpinZeus);
    }

    void OpenTheWindow() {
        Tap(kMegaButton);
        WaitUntilShown(Product(3, "Btn1"));
        Wait(0.5);
    }

    // The bought spin and the free spins it starts, until the room waits again at the player's own bet.
    void PlayItOut(const BigInteger& ownBet) {
        WaitFor("the mega spin", [] { return !Room()->IsMegaSpin; }, 120);
        WaitFor("the player's bet", [&] { return IsIdle() && Bet() == ownBet; }, 120);
        WaitUntilIdle();
    }

    void ExpectBalancesAsTheServers() {
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    }
};

TEST_F(MegaSpinTour, AMegaSpinBoughtWithGemsPlaysItsFreeSpinsAtItsBet) {
    Enter(60);
    // Beside the offer's sign, which it leaves uncovered.
    EXPECT_TRUE(CanTap(kMegaButton));
    EXPECT_TRUE(IsShown(kOfferSign));
    const auto area = [&](std::string_view path) {
        const auto corners = FindShown(path)->GetComponent<UxWidget>()->worldCorners();
        return Rect{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
    };
    EXPECT_TRUE(area(kMegaButton).Intersection(area(kOfferSign)).isEmpty());
    Shot("mega_spin_button");
    const BigInteger ownBet = Bet();
    OpenTheWindow();
    Shot("mega_spin_window");
    EXPECT_EQ(TextOf(Product(1, "Label")), "2,000,000");
    EXPECT_EQ(TextOf(Product(2, "Label")), "5,000,000");   // 6,000,000 lies nearer the smaller bet
    EXPECT_EQ(TextOf(Product(3, "Label")), "20,000,000");  // 15,000,000 is halfway: the greater
    EXPECT_EQ(TextOf(Product(1, "Btn1/Label")), "$0.99");
    EXPECT_EQ(TextOf(Product(2, "Btn2/Label")), "50");
    EXPECT_FALSE(IsShown(Product(2, "Btn2/DS")));
    EXPECT_TRUE(IsShown(Product(3, "Btn2/DS")));  // 120 gems are more than the player has

    Tap(Product(2, "Btn2"));
    WaitFor("the mega spin's bet", [] { return Bet() == BigInteger(5'000'000); }, 30);
    Shot("mega_spin_playing");
    EXPECT_EQ(DB::Account().gem.value(), 10);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
    PlayItOut(ownBet);
    ExpectBalancesAsTheServers();
    // The room plays again at the player's bet.
    servers.NextSpin(standin::Loss());
    Spin();
    WaitUntilIdle();
    ExpectBalancesAsTheServers();
}

// What the spin before it won is shown as its last win, and is no part of the mega spin's.
TEST_F(MegaSpinTour, ItsLastWinIsWhatItBroughtWithoutTheWinOfTheSpinBefore) {
    Enter(60);
    const BigInteger ownBet = Bet();
    servers.NextSpin(WinOf(2));
    Spin();
    WaitUntilIdle();
    const BigInteger before = ShownBalance();
    ASSERT_EQ(before, servers.Balance());
    QueueSpins(40, WinOf(2));
    OpenTheWindow();
    Tap(Product(2, "Btn2"));
    WaitFor("the mega spin's bet", [] { return Bet() == BigInteger(5'000'000); }, 30);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
    PlayItOut(ownBet);
    ExpectBalancesAsTheServers();
    const BigInteger won = ShownBalance() - before;
    ASSERT_GT(won, 0);
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/Win/Label"),
              Utils::GetMoneyStringWithColor(nullptr, won, INCREASETYPE::CHIP_SHORT));
}

TEST_F(MegaSpinTour, AMegaSpinBoughtInTheStorePlaysAndACancelledOneLeavesTheRoomPlaying) {
    Enter(10);
    const BigInteger ownBet = Bet();
    OpenTheWindow();
    Tap(Product(1, "Btn1"));
    WaitUntilShown(kMegaSpinBackOut);
    Tap(kMegaSpinBackOut);
    Tap(kBoxRight);
    WaitFor("the room to be free", [] { return !Room()->IsMegaSpin; });
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
    servers.NextSpin(standin::Loss());
    Spin();
    WaitUntilIdle();

    OpenTheWindow();
    Tap(Product(1, "Btn1"));
    WaitUntilShown(kMegaSpinPay);
    Tap(kMegaSpinPay);
    WaitFor("the mega spin's bet", [] { return Bet() == BigInteger(2'000'000); }, 30);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
    PlayItOut(ownBet);
    ExpectBalancesAsTheServers();
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 1);
}

// The lobby server refuses, or does not answer: the room is free again once the box is confirmed.
TEST_F(MegaSpinTour, ARefusedOrUnansweredGemPurchasePlaysNothing) {
    Enter(60);
    OpenTheWindow();
    servers.Next<CLLSBuyMegaSpinFromGemReq>().Refuse<CLLSBuyMegaSpinFromGemAck>(1);
    Tap(Product(1, "Btn2"));
    EXPECT_EQ(BoxText(), "You need more gems for this mega spin.");
    EXPECT_TRUE(Room()->IsMegaSpin);
    Tap(kBoxRight);
    EXPECT_FALSE(Room()->IsMegaSpin);

    servers.Next<CLLSBuyMegaSpinFromGemReq>().Ignore();
    Tap(Product(1, "Btn2"));
    WaitUntilShown(kBox, 40);
    EXPECT_EQ(BoxText(), "This mega spin cannot be bought here right now.");
    Tap(kBoxRight);
    EXPECT_FALSE(Room()->IsMegaSpin);
    Tap(fmt::format("{}/Bg/BtnClose", kMegaSpinWindow));
    WaitUntilGone(kMegaSpinWindow);
    EXPECT_EQ(DB::Account().gem.value(), 60);
    ExpectBalancesAsTheServers();
}

// A slow lobby sells the spin after the purchase gave up waiting and said so. The room plays the spin that
// the server started, whether its box is still up or was confirmed, and the gems go once each time.
TEST_F(MegaSpinTour, AGemPurchaseAnsweredAfterTheRoomGaveUpIsPlayedOnce) {
    Enter(60);
    const BigInteger ownBet = Bet();
    for (const bool confirmsFirst : {false, true}) {
        SCOPED_TRACE(confirmsFirst ? "the box confirmed first" : "the box still up");
        OpenTheWindow();
        servers.Next<CLLSBuyMegaSpinFromGemReq>().Lag(32);
        Tap(Product(1, "Btn2"));
        WaitUntilShown(kBox, 40);
        EXPECT_EQ(BoxText(), "This mega spin cannot be bought here right now.");
        if (confirmsFirst) {
            Tap(kBoxRight);
            EXPECT_FALSE(Room()->IsMegaSpin);
        }
        WaitFor("the mega spin's bet", [] { return Bet() == BigInteger(2'000'000); }, 10);
        EXPECT_FALSE(IsShown(kBox));
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
        PlayItOut(ownBet);
        ExpectBalancesAsTheServers();
    }
    EXPECT_EQ(DB::Account().gem.value(), 20);
    EXPECT_EQ(servers.Count<CLLSBuyMegaSpinFromGemReq>(), 2);
    servers.NextSpin(standin::Loss());
    Spin();
    WaitUntilIdle();
    ExpectBalancesAsTheServers();
}

// The purchase gave up and its box was confirmed; the player spins at once on a slow game server, and the
// lobby sells the mega spin before the game server has taken the player's own spin. The spin the player
// pressed shows the mega spin, the server plays the press as its first free spin, and no bet is taken.
TEST_F(MegaSpinTour, AGemPurchaseSoldAsTheRoomSpinsAgainLeavesTheBalanceAsTheServers) {
    Enter(60);
    const BigInteger ownBet = Bet();
    OpenTheWindow();
    servers.Next<CLLSBuyMegaSpinFromGemReq>().Lag(32);
    Tap(Product(1, "Btn2"));
    WaitUntilShown(kBox, 40);
    Tap(kBoxRight);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins2);
    WaitUntilGone(kMegaSpinWindow);
    servers.Next<SpinReelReq>().Delay(2);
    Spin();
    WaitFor("the mega spin's bet", [] { return Bet() == BigInteger(2'000'000); }, 10);
    PlayItOut(ownBet);
    ExpectBalancesAsTheServers();
    EXPECT_EQ(DB::Account().gem.value(), 40);
}

}  // namespace
