#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "net/lobby/store.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"
#include "platform/core/calendar.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_toggle.h"
#include "shop/packages/window_christmas_countdown.h"
#include "shop/packages/window_halloween.h"
#include "shop/store/window_buy_chip.h"
#include "standin/avatar/avatar.h"
#include "standin/shop/purchases.h"
#include "support/purchase_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kGift = "WINDOW_FreeGift";
constexpr std::string_view kSeasonSaleChipButton = "WINDOW_UI/Chip/Btn";
// The "..." in a path stands for the nodes between the window and the widget, which the tests do
// not spell out.
constexpr std::string_view kSeasonSaleHotSaleTab = "WINDOW_Buy/.../TabHotSale";
constexpr std::string_view kSeasonSaleNext = "WINDOW_Buy/Bg/HotSale/BtnNext";
constexpr std::string_view kSeasonSaleStoreClose = "WINDOW_Buy/.../BtnClose";

// Joins a window and a widget with the "..." gap: "WINDOW_Christmas3" and "BtnBuy" give
// "WINDOW_Christmas3/.../BtnBuy". The window's bare name is used where the window itself is waited
// for.
std::string SeasonSalePath(std::string_view window, std::string_view path) {
    return fmt::format("{}/.../{}", window, path);
}

// A woman of the first race, who wears the sets of her gender.
Player Shopper() {
    // The figure matters to the checks: the first test expects Item/Woman to be shown and Item/Man
    // to be hidden.
    return Veteran().WithChips(1'000'000).WithGems(10).With<standin::Avatar>(
        [](standin::Avatar& avatar) { avatar = standin::Avatar::Basic(2, 1); });
}

// The helpers here read the client's side of a purchase. The server's side is read in the tests
// themselves, so that a disagreement between the two shows up.
class SeasonSaleTour : public PurchaseTour {
protected:
    // The day is pinned before the login, so that the login and the lobby's offers already fall on
    // it.
    void LogIn(DateTime day) {
        Calendar::Pin(day);
        LoginAs(Shopper());
    }

    // Looks for the exact product id among the client's once-only packages. It says nothing about
    // what the server recorded.
    static bool IsBought(std::string_view product) {
        const auto& bought = DB::Account().onlyOnePackageList.items();
        return std::ranges::find(bought, product) != bought.end();
    }

    // Copies the item numbers in the order of the client's list. It is a snapshot: take one before
    // the purchase and another after it, and look for new items at the end.
    std::vector<int> Inventory() {
        std::vector<int> items;
        for (const auto& info : DB::Account().inventoryInfos.items()) items.push_back(info->m_nItemIndex);
        return items;
    }
};

// The lobby's last pop-up is the sale's next package; bought with the toggle on, its set is put on.
TEST_F(SeasonSaleTour, TheLobbyOffersAChristmasPackageThatPutsItsSetOn) {
    LogIn(DateTime(2026, 12, 10, 12));
    constexpr std::string_view kSack = "WINDOW_Christmas3";
    WaitUntilShown(SeasonSalePath(kSack, "BtnBuy"));
    Wait(0.6);
    Shot("christmas_package");
    EXPECT_TRUE(IsShown(SeasonSalePath(kSack, "Item/Woman")));
    EXPECT_FALSE(IsShown(SeasonSalePath(kSack, "Item/Man")));
    EXPECT_EQ(TextOf(SeasonSalePath(kSack, "Label_Chip")), "6,000,000,000");
    EXPECT_EQ(TextOf(SeasonSalePath(kSack, "BtnBuy/Label")), "$ 49.99");
    // The toggle is not touched in this test, so the set is put on because the toggle starts
    // switched on.
    EXPECT_TRUE(FindShown(SeasonSalePath(kSack, "PutOn/Toggle"))->GetComponent<UxToggle>()->value());

    // The shopper may own items already, so the purchase is measured as growth over this count.
    const size_t before = Inventory().size();
    Pay(SeasonSalePath(kSack, "BtnBuy"));
    TakeResult();
    WaitUntilShown(kGift);
    Wait(1);
    Shot("christmas_package_gift");
    EXPECT_TRUE(IsShown(kSack));  // until the gift window goes
    const std::vector<int> santa{201400101, 203400101, 204400101, 205400101};
    const std::vector<int> inventory = Inventory();
    // This must stop the test on a mismatch, because the next line steps back four places from the
    // end of the list.
    ASSERT_EQ(inventory.size(), before + 4);
    EXPECT_TRUE(std::equal(santa.begin(), santa.end(), inventory.end() - 4));
    EXPECT_TRUE(IsBought("viduvedizu_inapp_christmas_3"));
    // Ownership on the server is checked apart from the client's list above; a failure prints the
    // piece that is missing.
    for (const int item : santa) EXPECT_TRUE(servers.player().State<standin::Avatar>().Owns(item)) << item;
    PressBack();
    WaitUntilGone(kGift, 3);
    WaitUntilGone(kSack, 3);
    ExpectBalancesAsTheServers();
}

// The Tree Treat sells a whole set: with the toggle on every piece of it is put on, not only the last, and
// the ledger books the package's chips and gems once and nothing for the wearing.
TEST_F(SeasonSaleTour, AChristmasPackageThatSellsASetPutsOnEveryPiece) {
    LogIn(DateTime(2026, 12, 10, 12));
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    Tap(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    // The store shows a window of the same name further down. Without this wait the lobby's pop-up
    // could be taken for the store's package.
    WaitUntilGone("WINDOW_Christmas3");
    Tap(kSeasonSaleChipButton);
    Tap(kSeasonSaleHotSaleTab);
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnBuy"));
    // The store begins with WINDOW_Christmas3; one step leads to WINDOW_Christmas2 and two steps
    // to WINDOW_Christmas1.
    Tap(kSeasonSaleNext);
    constexpr std::string_view kTree = "WINDOW_Christmas2";
    WaitUntilShown(SeasonSalePath(kTree, "BtnBuy"));
    // Nothing below makes sense with the toggle off, so the test stops here in that case.
    ASSERT_TRUE(FindShown(SeasonSalePath(kTree, "PutOn/Toggle"))->GetComponent<UxToggle>()->value());

    // Entries from this index on belong to the purchase. With 5 entries before it, the chips are
    // at 5 and the gems at 6.
    const size_t entries = servers.player().Ledger().size();
    Pay(SeasonSalePath(kTree, "BtnBuy"));
    TakeResult();
    WaitUntilShown(kGift);
    Wait(1);
    // The first number of each pair below is what the server's avatar wears, the second what the
    // client shows. They are read while the gift window is still open, so the wearing does not
    // wait for it to close.
    const standin::Avatar& worn = servers.player().State<standin::Avatar>();
    const CHARACTER_INFO& shown = *DB::Account().characterInfos.value();
    const std::pair<int, int> santa[] = {{worn.hair, shown.m_nHair},
                                         {worn.top, shown.m_nTop},
                                         {worn.bottom, shown.m_nBottom},
                                         {worn.shoes, shown.m_nShoes}};
    // Same order as the pairs above, hair, top, bottom and shoes, since the loop matches them by
    // index.
    const int pieces[] = {201400101, 203400101, 204400101, 205400101};
    for (size_t i = 0; i < std::size(pieces); ++i) {
        EXPECT_EQ(santa[i].first, pieces[i]) << "the server's avatar, piece " << i;
        EXPECT_EQ(santa[i].second, pieces[i]) << "the client's avatar, piece " << i;
    }
    PressBack();
    WaitUntilGone(kGift, 3);
    Wait(0.5);
    EXPECT_FALSE(IsShown(kTree));
    EXPECT_TRUE(IsBought("viduvedizu_inapp_christmas_2"));

    const auto ledger = servers.player().Ledger();
    // Exactly two more: a separate entry for putting the set on would make it three. It also
    // guards the two indexes read next.
    ASSERT_EQ(ledger.size(), entries + 2);
    EXPECT_EQ(ledger[entries].currency, standin::Currency::Chips);
    EXPECT_EQ(ledger[entries + 1].currency, standin::Currency::Gems);
    for (size_t i = entries; i < ledger.size(); ++i) EXPECT_TRUE(ledger[i].reason.starts_with("purchase "));
    ExpectBalancesAsTheServers();
    Tap(kSeasonSaleStoreClose);
    WaitUntilGone("WINDOW_Buy");
}

// Buys one package inside the store, which stays open with one view fewer, 4 down to 3, and still
// has 3 when it is opened again.
TEST_F(SeasonSaleTour, TheHotSaleTabSellsEachChristmasPackageOnce) {
    LogIn(DateTime(2026, 12, 10, 12));
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    Tap(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    WaitUntilGone("WINDOW_Christmas3");

    Tap(kSeasonSaleChipButton);
    Tap(kSeasonSaleHotSaleTab);
    // This handle is used again after the store has been closed and reopened, so the test relies
    // on the window object outlasting the closing.
    const auto store = WINDOW_BuyChip::Register();
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnBuy"));
    ASSERT_EQ(store->packageViews().size(), 4);  // the three of the sale and the one-time package
    // Inside the store a package has no close button of its own; it goes when the store does.
    EXPECT_FALSE(IsShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose")));
    Tap(kSeasonSaleNext);
    Tap(kSeasonSaleNext);
    constexpr std::string_view kSnowy = "WINDOW_Christmas1";
    WaitUntilShown(SeasonSalePath(kSnowy, "BtnBuy"));
    Wait(0.6);
    Shot("christmas_package_in_the_store");
    // The tap changes the toggle before paying, and this time no gift window follows the purchase.
    Tap(SeasonSalePath(kSnowy, "PutOn/Toggle"));
    Pay(SeasonSalePath(kSnowy, "BtnBuy"));
    TakeResult();
    EXPECT_FALSE(IsShown(kGift));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsBought("viduvedizu_inapp_christmas_1"));
    ASSERT_EQ(store->packageViews().size(), 3);
    EXPECT_FALSE(IsShown(kSnowy));
    EXPECT_TRUE(IsShown("WINDOW_Buy/Bg/HotSale"));
    Tap(kSeasonSaleStoreClose);
    WaitUntilGone("WINDOW_Buy");

    // Bought once, it is no longer offered; the store lists what is left, where the player left it.
    Tap(kSeasonSaleChipButton);
    Tap(kSeasonSaleHotSaleTab);
    // The player stood on the third of four packages. With that one sold, the one-time package has
    // moved up into its place.
    WaitUntilShown("WINDOW_OneTimeNew/.../BtnBuy");
    EXPECT_EQ(store->packageViews().size(), 3);
    EXPECT_FALSE(IsShown(kSnowy));
    Tap(kSeasonSaleStoreClose);
    WaitUntilGone("WINDOW_Buy");
}

// The same package fails in two ways, by the player backing out in the lobby and by the server
// refusing in the store. Neither may leave the product bought on the client or the server.
TEST_F(SeasonSaleTour, ACancelledOrRefusedPackageClosesAndCreditsNothing) {
    LogIn(DateTime(2026, 12, 10, 12));
    constexpr std::string_view kSack = "WINDOW_Christmas3";
    WaitUntilShown(SeasonSalePath(kSack, "BtnBuy"));
    Tap(SeasonSalePath(kSack, "BtnBuy"));
    WaitUntilShown(kBackOut);
    Tap(kBackOut);
    Tap(kBoxRight);
    WaitUntilGone(kSack);

    // From the store's tab a refused receipt leaves the package where it is.
    Tap(kSeasonSaleChipButton);
    Tap(kSeasonSaleHotSaleTab);
    WaitUntilShown(SeasonSalePath(kSack, "BtnBuy"));
    // Set up before the purchase begins, because it answers the next buy request. The payment
    // itself is still confirmed with kPay; it is the server's reply that fails.
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(SeasonSalePath(kSack, "BtnBuy"));
    WaitUntilShown(kPay);
    Tap(kPay);
    // The package stays on the screen after a refusal, so there is no window to wait for; its own
    // processing flag tells when the reply has been dealt with.
    const auto sack = WINDOW_SeasonPackage::Register(WINDOW_KEY::christmas_3);
    WaitFor("the verdict", [&] { return !sack->isProcessing(); });
    Wait(0.5);
    // The button has to work again, so that the player can retry after a refusal.
    EXPECT_TRUE(CanTap(SeasonSalePath(kSack, "BtnBuy")));
    EXPECT_FALSE(IsBought("viduvedizu_inapp_christmas_3"));
    EXPECT_TRUE(servers.player().State<standin::Purchases>().onceOnly.empty());
    ExpectBalancesAsTheServers();
    Tap(kSeasonSaleStoreClose);
    WaitUntilGone("WINDOW_Buy");
    EXPECT_FALSE(IsShown(kSack));
}

// Past the event shop's last sale the lobby offers the seasonal package, once, and the sale's popup that
// asked goes: no offer comes back.
TEST_F(SeasonSaleTour, TheSalesPopupsGiveWayToTheSeasonalPackage) {
    LogIn(DateTime(2026, 12, 22, 12));
    for (const std::string_view popup : {"WINDOW_Event1-2", "WINDOW_Event3-2"}) {
        WaitUntilShown(fmt::format("{}/Bg/BtnClose", popup));
        Tap(fmt::format("{}/Bg/BtnClose", popup));
    }
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    Wait(0.5);
    EXPECT_FALSE(IsShown("WINDOW_Event1-2"));
    EXPECT_FALSE(IsShown("WINDOW_Event3-2"));
    PressBack();
    WaitUntilGone("WINDOW_Christmas3");
    // Gives a late pop-up time to appear before the checks that none did.
    Wait(1);
    for (const std::string_view popup : {"WINDOW_Event1-2", "WINDOW_Event3-2", "WINDOW_Christmas2"})
        EXPECT_FALSE(IsShown(popup)) << popup;
    // A pop-up still lying over the lobby would block this button.
    EXPECT_TRUE(CanTap(kSeasonSaleChipButton));
}

// The Halloween sale takes its two packages in turn; the set shows its pieces, the make-up its icon.
TEST_F(SeasonSaleTour, TheHalloweenPackagesShowWhatTheyHold) {
    LogIn(DateTime(2026, 10, 20, 12));
    constexpr std::string_view kSet = "WINDOW_HolloweenSet";
    WaitUntilShown(SeasonSalePath(kSet, "BtnBuy"));
    Wait(0.6);
    Shot("halloween_set");
    // Reads the name of the picture in a numbered slot, counted from 1. The pictures are named
    // after the item numbers, so the name tells which piece is shown.
    const auto piece = [&](int n) {
        return FindShown(SeasonSalePath(kSet, fmt::format("Item/Item{}", n)))
            ->GetComponent<Ux2DSprite>()
            ->sprite2D()
            ->name;
    };
    EXPECT_EQ(piece(1), "201500101");
    EXPECT_EQ(piece(2), "203500101");
    EXPECT_EQ(piece(3), "204500101");
    EXPECT_EQ(piece(4), "205500101");
    Tap(SeasonSalePath(kSet, "BtnClose"));
    WaitUntilGone(kSet);

    Tap(kSeasonSaleChipButton);
    Tap(kSeasonSaleHotSaleTab);
    WaitUntilShown(SeasonSalePath(kSet, "BtnBuy"));
    Tap(kSeasonSaleNext);
    constexpr std::string_view kGlam = "WINDOW_Holloween";
    WaitUntilShown(SeasonSalePath(kGlam, "BtnBuy"));
    Wait(0.6);
    Shot("halloween_makeup_in_the_store");
    EXPECT_EQ(FindShown(SeasonSalePath(kGlam, "Item/Item"))->GetComponent<Ux2DSprite>()->sprite2D()->name,
              "209100201");
    Pay(SeasonSalePath(kGlam, "BtnBuy"));
    TakeResult();
    WaitUntilShown(kGift);
    PressBack();
    WaitUntilGone(kGift, 3);
    Wait(0.5);
    ExpectBalancesAsTheServers();
    // The package holds a single item, so the newest entry at the end of the list has to be the
    // make-up.
    EXPECT_EQ(Inventory().back(), 209100201);
    EXPECT_TRUE(IsBought("halloween_special_package_2"));
    EXPECT_EQ(WINDOW_BuyChip::Register()->packageViews().size(), 2);
    Tap(kSeasonSaleStoreClose);
    WaitUntilGone("WINDOW_Buy");
}

// Nothing opens these three: the tour opens them by key, as an opener would.
class ChristmasCountdownTour : public SeasonSaleTour {
protected:
    // The window is registered under its key first, because the controller then opens it by that
    // key alone.
    static void Open(WINDOW_KEY key) {
        WINDOW_SeasonPackage::Register(key);
        GUIController::instance()->OpenWindow(key);
    }
    // Asks the timer whether this window's LimitTime is still registered, identified by the
    // window's pointer together with the method. It can be asked after the window has closed.
    static bool Ticks(WINDOW_KEY key) {
        const auto window = WINDOW_SeasonPackage::Register(key).As<WINDOW_ChristmasCountdown>();
        return UTCTimer::instance().IsRegistCallback({window.get(), &WINDOW_ChristmasCountdown::LimitTime});
    }
};

TEST_F(ChristmasCountdownTour, ItCountsDownToTheEndOfTheSaleAndCloses) {
    LogIn(DateTime(2026, 12, 19, 12));
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    Tap(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    WaitUntilGone("WINDOW_Christmas3");

    Open(WINDOW_KEY::christmasG);
    constexpr std::string_view kG = "WINDOW_ChristmasG";
    WaitUntilShown(SeasonSalePath(kG, "BtnBuy"));
    Wait(0.6);
    Shot("christmas_countdown");
    EXPECT_EQ(TextOf(SeasonSalePath(kG, "Time_Label")), "12 DAYS");
    // Slots 2 and 3 hold the bottom and the top, so the checks go 1, 3, 2, 4 to follow the item
    // numbers.
    const auto slot = [&](std::string_view n) {
        return FindShown(SeasonSalePath(kG, fmt::format("Item/{}/Item", n)))
            ->GetComponent<Ux2DSprite>()
            ->sprite2D()
            ->name;
    };
    EXPECT_EQ(slot("1"), "201500101");  // hair
    EXPECT_EQ(slot("3"), "203500101");  // top
    EXPECT_EQ(slot("2"), "204500101");  // bottom
    EXPECT_EQ(slot("4"), "205500101");  // shoes

    // A second short of a day it shows the hours, and at the end it goes.
    const int end = WINDOW_ChristmasCountdown::findLimitTimeItem("viduvedizu_inapp_christmas_1");
    // A day has 86,400 seconds, so 23:59:59 is left at this moment. The clock runs on during the
    // wait, which is why the check accepts 23:59:50 to 23:59:59.
    Calendar::Pin(DateTime::FromUnixSeconds(end - 86399));
    Wait(1.5);
    EXPECT_TRUE(TextOf(SeasonSalePath(kG, "Time_Label")).starts_with("23:59:5"))
        << TextOf(SeasonSalePath(kG, "Time_Label"));
    Calendar::Pin(DateTime::FromUnixSeconds(end - 2));
    WaitUntilGone(kG, 5);
    // A callback that stayed registered would go on calling a window that has closed.
    EXPECT_FALSE(Ticks(WINDOW_KEY::christmasG));

    // Opened after the end, it closes at once and leaves no count-down behind.
    Open(WINDOW_KEY::christmasB);
    // The clock was pinned two seconds short of the end and has passed it by now, so this window
    // opens too late without another pin.
    Wait(0.5);
    EXPECT_FALSE(IsShown("WINDOW_ChristmasB"));
    EXPECT_FALSE(Ticks(WINDOW_KEY::christmasB));
}

TEST_F(ChristmasCountdownTour, ItsPackageIsBoughtAndItsFailActionRunsOnClose) {
    LogIn(DateTime(2026, 12, 19, 12));
    WaitUntilShown(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    Tap(SeasonSalePath("WINDOW_Christmas3", "BtnClose"));
    WaitUntilGone("WINDOW_Christmas3");

    // Counts the runs of the fail action. The action holds a reference to it, so it has to outlive
    // the window's use of the action.
    int left = 0;
    const auto red = WINDOW_SeasonPackage::Register(WINDOW_KEY::christmasR).As<WINDOW_ChristmasR>();
    red->SetCloseFailCallback({NoOwner, [&] { ++left; }});
    Open(WINDOW_KEY::christmasR);
    constexpr std::string_view kR = "WINDOW_ChristmasR";
    WaitUntilShown(SeasonSalePath(kR, "BtnClose"));
    Tap(SeasonSalePath(kR, "BtnClose"));
    WaitUntilGone(kR);
    EXPECT_EQ(left, 1);

    // An item that the item table lacks is left out, and the rest of the purchase is recorded.
    servers.Edit<CLLSBuyItemAck>(
        [](CLLSBuyItemAck& reply) { reply.m_itemList.insert(reply.m_itemList.begin(), 123456789); });
    const size_t before = Inventory().size();
    Open(WINDOW_KEY::christmasR);
    Pay(SeasonSalePath(kR, "BtnBuy"));
    TakeResult();
    WaitUntilShown(kGift);
    // The reply listed five items with the unknown one in front, yet four are added: the unknown
    // number does not stop those after it.
    EXPECT_EQ(Inventory().size(), before + 4);
    PressBack();
    WaitUntilGone(kGift, 3);
    WaitUntilGone(kR, 3);
    // Closing after a purchase is not a failure, so the count stays at the 1 from the first
    // closing.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Ticks(WINDOW_KEY::christmasR));
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsBought("viduvedizu_inapp_christmas_2"));
}

}  // namespace
