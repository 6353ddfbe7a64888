/*
 * Plays the hot sale tab of the chip store as a player would, by taps on paths, and compares what
 * the game holds with what the test's servers recorded. SetUp logs in and opens the tab, so a test
 * begins with the one-time package on show inside the store. From there the tests buy it, cancel
 * it, have it refused, open it outside the store, or buy it while a chip purchase is still
 * unanswered. Replies are refused or delayed through the servers before the tap that sends the
 * request.
 */
#include "model/db/account.h"
#include "net/lobby/store.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "shop/packages/window_one_time_only_package.h"
#include "shop/store/window_buy_chip.h"
#include "standin/shop/purchases.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kHotSaleChipButton = "WINDOW_UI/Chip/Btn";
constexpr std::string_view kHotSaleStore = "WINDOW_Buy";
constexpr std::string_view kHotSaleStoreClose = "WINDOW_Buy/.../BtnClose";
constexpr std::string_view kHotSaleTab = "WINDOW_Buy/.../TabHotSale";
constexpr std::string_view kEmpty = "WINDOW_Buy/Bg/HotSale/Empty";
constexpr std::string_view kHotSaleNext = "WINDOW_Buy/Bg/HotSale/BtnNext";
// The package has this path both on the store's tab and when opened alone, so its being shown does
// not tell where it is; ExpectOutOfTheStore looks at its parents for that.
constexpr std::string_view kPackage = "WINDOW_OneTimeNew";
constexpr std::string_view kPackageBuy = "WINDOW_OneTimeNew/.../BtnBuy";
constexpr std::string_view kHotSalePay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kHotSaleBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kHotSaleResultOk = "WINDOW_SuccessBuy/.../BtnOK";
constexpr std::string_view kOneTime = WINDOW_OneTimeOnlyPackage::PRODUCT_NAME_ONE_TIEM_ONLY_PAKAGE;

class HotSaleTour : public GameTour {
protected:
    void SetUp() override {
        // The ten gems are the base of a later sum: the package adds 30, and the first test
        // expects 10 + 30 = 40.
        LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
        Tap(kHotSaleChipButton);
        Tap(kHotSaleTab);
        WaitUntilShown(kPackageBuy);
    }

    // Both windows are reached through Register and not by a shown path, since ExpectOutOfTheStore
    // reads them when neither is on the screen.
    static Handle<WINDOW_OneTimeOnlyPackage> Package() { return WINDOW_OneTimeOnlyPackage::Register(); }
    static Handle<WINDOW_BuyChip> Store() { return WINDOW_BuyChip::Register(); }

    void CloseStore() {
        Tap(kHotSaleStoreClose);
        WaitUntilGone(kHotSaleStore);
        Wait(0.5);
    }

    // Call it once the store is gone. A package merely hidden under the store's node would pass
    // the last check, so its mode and its parent are checked too.
    void ExpectOutOfTheStore() {
        EXPECT_FALSE(Package()->mode_event);
        EXPECT_FALSE(Package()->node()->IsInside(Store()->node()));
        EXPECT_FALSE(IsShown(kPackage));
    }
};

TEST_F(HotSaleTour, TheOneTimePackageIsBoughtOnceAndLeavesTheTab) {
    Wait(0.5);
    Shot("store_hot_sale");
    EXPECT_FALSE(IsShown(kEmpty));
    EXPECT_FALSE(IsShown("WINDOW_OneTimeNew/Black"));
    // The rest of the test counts on a single package: the arrow must stay at index 0, and one
    // purchase must empty the tab.
    ASSERT_EQ(Store()->packageViews().size(), 1);
    Tap(kHotSaleNext);  // a single package: the arrows lead nowhere
    EXPECT_EQ(Store()->currentEventIndex(), 0);
    EXPECT_TRUE(CanTap(kPackageBuy));

    // Taken before the tap, so that the difference checked below is this purchase's alone,
    // whatever the balance was at login.
    const BigInteger before = DB::Account().balance.value();
    Tap(kPackageBuy);
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    WaitUntilShown(kHotSaleResultOk);
    Wait(0.6);
    Shot("store_hot_sale_result");
    Tap(kHotSaleResultOk);
    WaitUntilGone("WINDOW_SuccessBuy", 3);
    Wait(1.5);
    EXPECT_EQ(DB::Account().balance.value() - before, BigInteger(800'000'000));
    EXPECT_EQ(DB::Account().gem.value(), 10 + 30);
    // The sums above are the game's own; this holds them against the servers' books, where a
    // credit counted on one side alone would show.
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown(kEmpty));
    EXPECT_TRUE(Store()->packageViews().empty());
    EXPECT_FALSE(Package()->mode_event);
    const auto& bought = servers.player().State<standin::Purchases>().onceOnly;
    // The whole list is compared, so a purchase recorded twice fails as surely as one not
    // recorded.
    EXPECT_EQ(bought, std::vector<std::string>{std::string(kOneTime)});
    Shot("store_hot_sale_empty");

    // The tab must be empty on a fresh visit too, and not just in the store that saw the purchase.
    CloseStore();
    Tap(kHotSaleChipButton);
    Tap(kHotSaleTab);
    WaitUntilShown(kEmpty);
    EXPECT_FALSE(IsShown(kPackage));
    CloseStore();
}

// The sale's tab stays lit whichever tab is chosen, so the chosen tab must not share its look: with the sale
// chosen the other two are dark and the sale's call stands still; with chips chosen the sale's tab calls in a
// look of its own.
TEST_F(HotSaleTour, TheChosenTabReadsApartFromTheSalesLitTab) {
    constexpr std::string_view kChips = "WINDOW_Buy/.../TabChips";
    constexpr std::string_view kGems = "WINDOW_Buy/.../TabGems";
    for (const std::string_view tab : {kChips, kGems}) {
        EXPECT_TRUE(IsShown(Format("{0}/Off", tab))) << tab;
        EXPECT_FALSE(IsShown(Format("{0}/On", tab))) << tab;
    }
    const std::string sale = Format("{0}/On", kHotSaleTab);
    // Ninety frames of a sixtieth make a second and a half of watching; a single look could fall
    // between two blinks.
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_TRUE(IsShown(sale + "/1") && !IsShown(sale + "/2")) << "the chosen sale's tab blinks";
        Wait(1.0 / 60);
    }

    Tap(kChips);
    const Handle<Node> chosen = FindShown(Format("{0}/On", kChips));
    ASSERT_TRUE(chosen);
    // Both tabs must be found before their sprites are read: the comparison below goes through the
    // two nodes without a further check.
    ASSERT_TRUE(IsShown(sale));
    EXPECT_NE(chosen->GetComponent<Ux2DSprite>()->sprite2D()->name,
              FindShown(sale)->GetComponent<Ux2DSprite>()->sprite2D()->name)
        << "the sale's lit tab looks like the chosen one";
    Shot("store_chips_beside_the_sale");
    bool blinked = false;
    // The same second and a half as above, but now one sight of the second picture is enough and
    // ends the loop.
    for (int frame = 0; frame < 90 && !blinked; ++frame) {
        Wait(1.0 / 60);
        blinked = IsShown(sale + "/2");
    }
    EXPECT_TRUE(blinked) << "the sale's tab calls while another is chosen";
}

TEST_F(HotSaleTour, ACancelledOrRefusedPurchaseLeavesThePackageOnTheTab) {
    Tap(kPackageBuy);
    WaitUntilShown(kHotSaleBackOut);
    // While the payment sheet is up the store cannot be closed beneath it.
    EXPECT_FALSE(CanTap(kHotSaleStoreClose));
    Tap(kHotSaleBackOut);
    Tap(kBoxRight);
    // Set after the cancelled try, so that the refusal meets the request of the second one.
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(kPackageBuy);
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    // A refusal brings no result window to wait for, so the end of the package's processing is the
    // sign that the answer was handled.
    WaitFor("the verdict", [&] { return !Package()->isProcessing(); });
    Wait(0.5);
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    EXPECT_TRUE(CanTap(kPackageBuy));
    EXPECT_EQ(Store()->packageViews().size(), 1);
    EXPECT_TRUE(servers.player().State<standin::Purchases>().onceOnly.empty());
    ExpectBalancesAsTheServers();
    CloseStore();
    // A package still unbought must also be let go when the store closes, or it could not be
    // opened by itself.
    ExpectOutOfTheStore();
}

// Closed by the registry, as a big win or a scene's end closes everything, the store lets its packages go at
// once: the lobby may open one of them on its own.
TEST_F(HotSaleTour, TheStoreClosedByTheRegistryLetsItsPackagesGo) {
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone(kHotSaleStore);
    // Checked without the half second that CloseStore allows: the package must be free by the time
    // the store is gone.
    ExpectOutOfTheStore();
    GUIController::instance()->OpenWindow(WINDOW_KEY::onetimeonlypackage);
    WaitUntilShown(kPackageBuy);
    Wait(0.5);
    Shot("one_time_package");
    EXPECT_TRUE(CanTap("WINDOW_OneTimeNew/.../BtnClose"));
    PressBack();
    WaitUntilGone(kPackage);
}

// A package bought outside the store: the store then lists it no more.
TEST_F(HotSaleTour, APackageBoughtOnItsOwnClosesItself) {
    CloseStore();
    GUIController::instance()->OpenWindow(WINDOW_KEY::onetimeonlypackage);
    Tap(kPackageBuy);
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    WaitUntilShown(kHotSaleResultOk);
    Tap(kHotSaleResultOk);
    // Nothing taps the package's own close button: the bought package has to go by itself after
    // the result is closed.
    WaitUntilGone(kPackage, 3);
    Wait(1.5);
    ExpectBalancesAsTheServers();
    Tap(kHotSaleChipButton);
    Tap(kHotSaleTab);
    WaitUntilShown(kEmpty);
}

}  // namespace

// The package bought while the chips' verdict is still out: each verdict is the purchase's own, and each is
// credited once.
TEST_F(HotSaleTour, APackageBoughtWhileChipsAwaitTheirVerdictIsCreditedOnceEach) {
    Tap("WINDOW_Buy/.../TabChips");
    // The chips' answer is held back so that the package can be bought before it comes.
    servers.Next<CLLSBuyItemReq>().Delay(6);
    Tap("WINDOW_Buy/Bg/Buy/Chips/Row1/BtnBuy");
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    // The request has reached the servers but its answer is still delayed; going on sooner could
    // let the two purchases change places.
    WaitFor("the chips' receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    Tap(kHotSaleTab);
    Tap(kPackageBuy);
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    WaitFor("both receipts", [&] { return servers.Count<CLLSBuyItemReq>() == 2; }, 20);
    WaitUntilShown(kHotSaleResultOk);
    // The number of result windows is left open, with three as the bound so that a window that
    // keeps coming back ends in the failure below and not in an endless loop. The two seconds at
    // the end of a pass give a following window time to appear.
    for (int shown = 0; shown < 3 && IsShown(kHotSaleResultOk); ++shown) {
        Wait(0.6);
        Tap(kHotSaleResultOk);
        WaitUntilGone("WINDOW_SuccessBuy", 3);
        Wait(2);
    }
    EXPECT_FALSE(IsShown(kHotSaleResultOk));
    ExpectBalancesAsTheServers();
}

// The chips' verdict is theirs alone: the package, refused meanwhile, is not taken as bought.
TEST_F(HotSaleTour, APackageRefusedWhileChipsAwaitTheirVerdictIsNotTakenAsBought) {
    Tap("WINDOW_Buy/.../TabChips");
    servers.Next<CLLSBuyItemReq>().Delay(6);
    Tap("WINDOW_Buy/Bg/Buy/Chips/Row1/BtnBuy");
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    WaitFor("the chips' receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    // Set once the chips' request has been counted; earlier, the refusal could fall on the chips
    // in place of the package.
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(kHotSaleTab);
    Tap(kPackageBuy);
    WaitUntilShown(kHotSalePay);
    Tap(kHotSalePay);
    WaitFor("both receipts", [&] { return servers.Count<CLLSBuyItemReq>() == 2; }, 20);
    WaitUntilShown(kHotSaleResultOk);
    Wait(0.6);
    Tap(kHotSaleResultOk);
    WaitUntilGone("WINDOW_SuccessBuy", 3);
    Wait(2);
    // The game's list and the servers' are both checked, as a success mistaken for the package's
    // could mark it bought in the game alone.
    EXPECT_TRUE(DB::Account().onlyOnePackageList.items().empty());
    EXPECT_TRUE(servers.player().State<standin::Purchases>().onceOnly.empty());
    ExpectBalancesAsTheServers();
}
