#include <set>

#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/web_records.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "shop/packages/window_events_package.h"
#include "shop/store/window_buy_chip.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/avatar/avatar.h"
#include "standin/lobby/notices.h"
#include "standin/shop/purchases.h"
#include "support/purchase_tour.h"
#include "ui/gui_controller.h"

namespace {

// The sales of the stand-in's event shop, in the order of its table, on a day that they run.
constexpr std::string_view kGems = "WINDOW_Event1-2";   // chips and gems, with an add-on
constexpr std::string_view kChips = "WINDOW_Event3-2";  // chips alone, with the add-on
constexpr std::string_view kPair = "WINDOW_Event4-2";   // two products of chips, with the add-on
// After the sales, the Christmas sale's packages, one at each entry, in turn.
constexpr std::string_view kSack = "WINDOW_Christmas3";
constexpr std::string_view kTreat = "WINDOW_Christmas2";
constexpr std::string_view kEventShopChipButton = "WINDOW_UI/Chip/Btn";
constexpr std::string_view kEventShopHotSaleTab = "WINDOW_Buy/.../TabHotSale";
constexpr std::string_view kEventShopNext = "WINDOW_Buy/Bg/HotSale/BtnNext";
constexpr std::string_view kEventShopStoreClose = "WINDOW_Buy/.../BtnClose";
constexpr std::string_view kStoreGems = "WINDOW_Event1";   // the first sale, in the hot-sale tab
constexpr std::string_view kStoreChips = "WINDOW_Event3";  // the second

std::string EventShopPath(std::string_view window, std::string_view path) {
    return fmt::format("{}/Bg/{}", window, path);
}

// In the store's tab the window lies in a frame of its own.
std::string InTab(std::string_view path, std::string_view window = kStoreGems) {
    return fmt::format("{}/.../{}", window, path);
}

class EventShopTour : public PurchaseTour {
protected:
    void SetUp() override { LogIn(DateTime(2027, 1, 5, 12)); }  // after the Christmas sale

    void LogIn(DateTime day) {
        Calendar::Pin(day);
        LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
    }

    static bool IsSold(std::string_view product) {
        for (const auto& sale : DB::Account().eventPayList.items()) {
            if (sale->ProductId1 == product || sale->ProductId2 == product || sale->AddOnProductId == product)
                return true;
        }
        return false;
    }
};

TEST_F(EventShopTour, TheLobbyShowsTheSalesOneAfterTheOther) {
    WaitUntilShown(EventShopPath(kGems, "BtnBuy"));
    Wait(0.6);
    Shot("event_shop_gems");
    // Raised by the payment bonus and the tier, and cut to four digits; gems as they are.
    EXPECT_EQ(TextOf(EventShopPath(kGems, "Amounts/Label_Chips")), "600,000,000");
    EXPECT_EQ(TextOf(EventShopPath(kGems, "Amounts/Label_Gems")), "40");
    EXPECT_EQ(TextOf(EventShopPath(kGems, "BtnBuy/Label")), "$ 9.99");
    EXPECT_EQ(TextOf(EventShopPath(kGems, "BtnBuy/Label/Lable2")), "Only");
    EXPECT_EQ(TextOf(EventShopPath(kGems, "AddOn/Label_Chips")), "80,000,000");
    EXPECT_EQ(TextOf(EventShopPath(kGems, "AddOn/BtnBuy/Label")), "$ 0.99");
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
    EXPECT_EQ(DB::Account().eventPayList.count(), 2) << "the service runs two sales at a time";

    // Each popup gives way to the next, and none comes back.
    Tap(EventShopPath(kGems, "BtnClose"));
    WaitUntilShown(EventShopPath(kChips, "BtnBuy"));
    Wait(0.6);
    Shot("event_shop_chips");
    EXPECT_FALSE(IsShown(kGems));
    EXPECT_FALSE(IsShown(EventShopPath(kChips, "Amounts/Label_Gems")));
    EXPECT_EQ(TextOf(EventShopPath(kChips, "BtnBuy/Label")), "$ 4.99");
    PressBack();
    WaitUntilGone(kChips);
    Wait(1);
    EXPECT_FALSE(IsShown(kGems));
    EXPECT_TRUE(CanTap(kEventShopChipButton));
}

// The lobby's pop-ups come at each entry to it: after a card table the two sales show again, each once.
TEST_F(EventShopTour, EachReturnToTheLobbyOffersEachSaleOnce) {
    const auto closeTheSales = [&] {
        for (const std::string_view popup : {kGems, kChips}) {
            WaitUntilShown(EventShopPath(popup, "BtnClose"));
            Tap(EventShopPath(popup, "BtnClose"));
        }
        WaitUntilGone(kChips);
        Wait(1);
        EXPECT_FALSE(IsShown(kGems));
        EXPECT_TRUE(CanTap(kEventShopChipButton));
    };
    closeTheSales();
    EnterBlackjackTable();
    LeaveBlackjack();
    closeTheSales();
}

// At the top tier the add-on's chips are raised to nine digits.
class EventShopRoyalTour : public EventShopTour {
protected:
    void SetUp() override {
        Calendar::Pin(DateTime(2027, 1, 5, 12));
        LoginAs(Veteran().With<standin::Profile>([](auto& profile) { profile.tier = 25; }));
    }

    Rect Drawn(std::string_view path) {
        const Handle<Node> node = WaitUntilShown(path);
        return UxMath::Enclose(node->GetComponent<UxWidget>()->localRect(), node->localToWorld());
    }
};

TEST_F(EventShopRoyalTour, TheAddOnsRaisedChipsStayClearOfItsPrice) {
    const std::string amount = EventShopPath(kGems, "AddOn/Label_Chips");
    WaitUntilShown(EventShopPath(kGems, "AddOn/BtnBuy"));
    Wait(0.6);
    Shot("event_shop_royal_add_on");
    const Handle<UxLabel> label = FindShown(amount)->GetComponent<UxLabel>();
    EXPECT_EQ(label->processedText(), "200,000,000");
    EXPECT_LE(label->printedSize().x, label->width() + 1);
    EXPECT_GE(label->printedFontSize(), label->fontSize() * 0.8f);
    EXPECT_LT(Drawn(amount).max.x, Drawn(EventShopPath(kGems, "AddOn/BtnBuy")).min.x);
}

// Later in January the chips run beside a pair.
class EventShopPairTour : public EventShopTour {
protected:
    void SetUp() override { LogIn(DateTime(2027, 1, 15, 12)); }
};

TEST_F(EventShopPairTour, APairOfProductsSharesOnePopup) {
    WaitUntilShown(EventShopPath(kChips, "BtnClose"));
    Tap(EventShopPath(kChips, "BtnClose"));
    WaitUntilShown(EventShopPath(kPair, "2/BtnBuy"));
    Wait(0.6);
    Shot("event_shop_pair");
    EXPECT_FALSE(IsShown(kChips));
    EXPECT_EQ(TextOf(EventShopPath(kPair, "1/Amounts/Label_Chips")), "200,000,000");
    EXPECT_EQ(TextOf(EventShopPath(kPair, "2/Amounts/Label_Chips")), "1,200,000,000");
    EXPECT_EQ(TextOf(EventShopPath(kPair, "2/BtnBuy/Label")), "$ 14.99");
    Tap(EventShopPath(kPair, "BtnClose"));
    WaitUntilGone(kPair);
    Wait(1);
    EXPECT_FALSE(IsShown(kChips));
    EXPECT_TRUE(CanTap(kEventShopChipButton));
}

TEST_F(EventShopTour, ASaleBoughtInTheLobbyEndsTheChainAndIsSoldNoMore) {
    WaitUntilShown(EventShopPath(kGems, "BtnBuy"));
    const BigInteger before = DB::Account().balance.value();
    Pay(EventShopPath(kGems, "BtnBuy"));
    Shot("event_shop_result");
    TakeResult();
    EXPECT_EQ(DB::Account().balance.value() - before, BigInteger(600'000'000));
    EXPECT_EQ(DB::Account().gem.value(), 10 + 40);
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(IsShown(kGems));
    EXPECT_FALSE(IsShown(kChips));  // the chain has ended
    // Bought once only: the other sales that name it go too. The add-on may be bought again.
    EXPECT_FALSE(IsSold("event_shop_gems"));
    EXPECT_TRUE(IsSold("event_shop_chips"));
    EXPECT_EQ(servers.player().State<standin::Purchases>().onceOnly,
              std::vector<std::string>{"event_shop_gems"});
}

TEST_F(EventShopTour, TheAddOnIsBoughtFromTheLobbysPopup) {
    WaitUntilShown(EventShopPath(kGems, "AddOn/BtnBuy"));
    Pay(EventShopPath(kGems, "AddOn/BtnBuy"));
    TakeResult();
    ExpectBalancesAsTheServers();
    EXPECT_FALSE(IsShown(kGems));
    EXPECT_TRUE(IsSold("event_shop_add_on"));
}

// The device's sheet names what the player tapped: what a sale sells goes by the sale's name, add-on too.
TEST_F(EventShopTour, ThePaymentSheetNamesTheProductBeingBought) {
    constexpr std::string_view kSheetTitle = "Store Sheet/Sheet/Title";
    WaitUntilShown(EventShopPath(kGems, "AddOn/BtnBuy"));
    const std::string sale = TextOf(EventShopPath(kGems, "Title"));
    EXPECT_EQ(sale, "Holiday Sale");
    Tap(EventShopPath(kGems, "AddOn/BtnBuy"));
    WaitUntilShown(kPay);
    EXPECT_THAT(TextOf(kSheetTitle), testing::HasSubstr(sale));
    Tap(kPay);
    TakeResult();
    WaitUntilGone(kGems);
    Wait(1);
    for (const std::string_view popup : {kChips, kPair, kSack, kTreat}) {
        if (!IsShown(popup)) continue;
        Tap(EventShopPath(popup, "BtnClose"));
        WaitUntilGone(popup);
        Wait(1);
    }

    Tap(kEventShopChipButton);
    WaitUntilShown("WINDOW_Buy/Bg/Buy/Chips/Row1/BtnBuy");
    Tap("WINDOW_Buy/Bg/Buy/Chips/Row1/BtnBuy");
    WaitUntilShown(kPay);
    EXPECT_EQ(TextOf(kSheetTitle), "Stack of Chips");  // the first row a veteran is offered
    Tap(kBackOut);
    Tap(kBoxRight);
    WaitUntilGone("Store Sheet");

    Tap(kEventShopHotSaleTab);
    WaitUntilShown(InTab("BtnBuy"));
    Tap(InTab("BtnBuy"));
    WaitUntilShown(kPay);
    EXPECT_THAT(TextOf(kSheetTitle), testing::HasSubstr(sale));
    Tap(kPay);
    TakeResult();
    EXPECT_EQ(DB::Account().gem.value(), 10 + 40);
    ExpectBalancesAsTheServers();
}

TEST_F(EventShopTour, ACancelledOrRefusedPurchaseClosesThePopupAndCreditsNothing) {
    WaitUntilShown(EventShopPath(kGems, "BtnBuy"));
    Tap(EventShopPath(kGems, "BtnBuy"));
    WaitUntilShown(kBackOut);
    Tap(kBackOut);
    Tap(kBoxRight);
    WaitUntilGone(kGems);
    EXPECT_FALSE(IsShown(kChips));
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);

    // Sold once only, the sale is gone until the list comes again: the store shows the next, and a refused
    // receipt leaves it where it is.
    constexpr std::string_view kStoreChips = "WINDOW_Event3";
    Tap(kEventShopChipButton);
    Tap(kEventShopHotSaleTab);
    WaitUntilShown(InTab("BtnBuy", kStoreChips));
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(InTab("BtnBuy", kStoreChips));
    WaitUntilShown(kPay);
    Tap(kPay);
    WaitFor("the verdict",
            [] { return !WINDOW_Events_Package::RegisterKey(WINDOW_KEY::event_3)->isProcessing(); });
    Wait(0.5);
    EXPECT_TRUE(CanTap(InTab("BtnBuy", kStoreChips)));
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    ExpectBalancesAsTheServers();
    Tap(kEventShopStoreClose);
    WaitUntilGone("WINDOW_Buy");
    EXPECT_FALSE(IsShown(kStoreChips));
}

TEST_F(EventShopTour, ASaleBoughtInTheStoreGoesBackToItsTab) {
    WaitUntilShown(EventShopPath(kGems, "BtnClose"));
    Tap(EventShopPath(kGems, "BtnClose"));
    WaitUntilShown(EventShopPath(kChips, "BtnClose"));
    Tap(EventShopPath(kChips, "BtnClose"));
    WaitUntilGone(kChips);

    Tap(kEventShopChipButton);
    Tap(kEventShopHotSaleTab);
    WaitUntilShown(InTab("BtnBuy"));
    Wait(0.6);
    Shot("event_shop_in_the_store");
    EXPECT_FALSE(IsShown(InTab("BtnClose")));
    const auto store = WINDOW_BuyChip::Register();
    ASSERT_EQ(store->packageViews().size(), 2);  // the sale, then the one-time package
    Tap(kEventShopNext);
    WaitUntilShown("WINDOW_OneTimeNew/.../BtnBuy");
    EXPECT_FALSE(IsShown(kStoreGems));
    Tap(kEventShopNext);
    WaitUntilShown(InTab("BtnBuy"));

    Pay(InTab("BtnBuy"));
    TakeResult();
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(IsShown("WINDOW_Buy"));
    EXPECT_TRUE(IsShown("WINDOW_Buy/Bg/HotSale"));
    // The next sale takes its place on the tab.
    ASSERT_EQ(store->packageViews().size(), 2);
    EXPECT_NE(store->packageViews().front().key, WINDOW_KEY::event_1);
    Tap(kEventShopStoreClose);
    WaitUntilGone("WINDOW_Buy");
}

// A returning player meets the lobby's pop-ups again at the next start: each sale once, then the seasonal
// package that is next in turn.
class EventShopReturnTour : public PurchaseTour {
protected:
    // The open windows by name; those that dim what lies beneath, the pop-ups, or the others.
    static std::set<std::string> OpenWindows(bool popUps) {
        std::set<std::string> names;
        for (const Handle<WINDOWBase>& window : GUIController::instance()->openWindows()) {
            const std::string& name = window->node()->name;
            if (window->IsBackground() == popUps) names.insert(name.substr(0, name.find("(Clone)")));
        }
        return names;
    }

    // Taps each pop-up of the lobby closed as it comes, until none has come for five seconds, and names the
    // pop-ups in the order in which they opened: one that opens again is named again. Past the last, the
    // lobby has no pop-up open, and no other window that it did not have when it first showed.
    std::vector<std::string> CloseThePopUps() {
        const std::set<std::string> lobby = OpenWindows(false);
        std::set<std::string> open;
        std::vector<std::string> opened;
        for (double quiet = 0; quiet < 5; quiet += 0.1) {
            Wait(0.1);
            const std::set<std::string> now = OpenWindows(true);
            for (const std::string& name : now) {
                if (open.contains(name)) continue;
                opened.push_back(name);
                quiet = 0;
            }
            open = now;
            for (const std::string& name : now) {
                const std::string close = fmt::format("{}/.../BtnClose", name);
                if (!CanTap(close)) continue;
                Tap(close);
                quiet = 0;
                break;
            }
        }
        EXPECT_THAT(open, testing::IsEmpty());
        EXPECT_EQ(OpenWindows(false), lobby);
        EXPECT_FALSE(IsShown(kBox));
        EXPECT_TRUE(CanTap(kEventShopChipButton));
        return opened;
    }
};

TEST_F(EventShopReturnTour, TheNextStartOffersEachSaleAndTheNextPackageOnceAndEndsInTheLobby) {
    using testing::ElementsAre;
    Calendar::Pin(DateTime(2026, 12, 22, 12));
    EarlierRun([&] {
        LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
        EXPECT_EQ(DB::Account().eventPayList.count(), 2) << "the service runs two sales at a time";
        EXPECT_THAT(CloseThePopUps(), ElementsAre(kGems, kChips, kSack));
    });
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    EXPECT_EQ(DB::Account().eventPayList.count(), 2);
    EXPECT_THAT(CloseThePopUps(), ElementsAre(kGems, kChips, kTreat));
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
}

// A sale sold once only, bought in an earlier run, is offered neither by the lobby nor by the store's tab:
// the servers would take no second purchase.
TEST_F(EventShopReturnTour, ASaleBoughtOnceIsOfferedNoMoreAtTheNextStart) {
    using testing::ElementsAre;
    Calendar::Pin(DateTime(2027, 1, 5, 12));
    EarlierRun([&] {
        LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
        WaitUntilShown(EventShopPath(kGems, "BtnBuy"));
        Pay(EventShopPath(kGems, "BtnBuy"));
        TakeResult();
    });
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    EXPECT_EQ(DB::Account().eventPayList.count(), 1);
    EXPECT_THAT(CloseThePopUps(), ElementsAre(kChips));

    Tap(kEventShopChipButton);
    Tap(kEventShopHotSaleTab);
    WaitUntilShown(InTab("BtnBuy", kStoreChips));
    for (const auto& view : WINDOW_BuyChip::Register()->packageViews())
        EXPECT_NE(view.key, WINDOW_KEY::event_1);
    EXPECT_EQ(servers.player().State<standin::Purchases>().orders.size(), 1u);
}

// A new player's starts of the day bring the day's notices first, one a start, and a notice is the last of
// the lobby's pop-ups at its entry: the sales come at the first start with no notice due, each once.
TEST_F(EventShopReturnTour, ANewPlayerIsOfferedTheSalesOnceTheDaysNoticesHaveBeenSeen) {
    using testing::ElementsAre;
    constexpr std::string_view kNotice = "WINDOW_Template";
    Calendar::Pin(DateTime(2026, 12, 31, 12));
    // Past the slot lesson and the avatar, and the welcome gift claimed: what is left of the day's notices
    // are the news and the link to the tips.
    const Player afterTheLessons =
        NewPlayer()
            .With<standin::Tutorials>([](auto& stages) { stages.slot = Common::TUTORIAL_MAX_STAGE_SLOTS; })
            .With<standin::Avatar>([](auto& avatar) { avatar = standin::Avatar::Basic(2, 1); })
            .With<standin::NoticeBoard>(
                [](auto& board) { board = {.isPosted = true, .isGiftClaimed = true}; });
    EarlierRun([&] {
        LoginAs(afterTheLessons);
        EXPECT_THAT(CloseThePopUps(), ElementsAre(kNotice));
        EXPECT_EQ(DB::Account().eventPayList.count(), 2) << "the service runs two sales at a time";
    });
    EarlierRun([&] {
        LoginAsGuest();
        EXPECT_THAT(CloseThePopUps(), ElementsAre(kNotice));  // the link, which then waits a day
    });
    LoginAsGuest();
    EXPECT_EQ(DB::Account().level.value(), 1);
    EXPECT_EQ(DB::Account().tierlevel.value(), 0);
    EXPECT_THAT(CloseThePopUps(), ElementsAre(kGems, kChips, kSack));
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
}

}  // namespace
