#include "flow/access/game_access_control.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "shop/purchase/iapp_mgr.h"
#include "standin/shop/purchases.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kStoreStore = "WINDOW_Buy";
constexpr std::string_view kStoreStoreClose = "WINDOW_Buy/.../BtnClose";
constexpr std::string_view kStoreChipButton = "WINDOW_UI/Chip/Btn";
constexpr std::string_view kStoreGemButton = "WINDOW_UI/Gem/Btn";
constexpr std::string_view kStorePay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kStoreBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kStoreResult = "WINDOW_SuccessBuy";
constexpr std::string_view kStoreResultOk = "WINDOW_SuccessBuy/.../BtnOK";

std::string ChipRow(int row) {
    return fmt::format("WINDOW_Buy/Bg/Buy/Chips/Row{}/BtnBuy", row);
}

std::string GemRow(int row) {
    return fmt::format("WINDOW_Buy/Bg/Buy/Gems/Row{}/BtnBuy", row);
}

class StoreTour : public GameTour {
protected:
    void LogIn() { LoginAs(Veteran().WithChips(1'000'000).WithGems(10)); }

    void Buy(const std::string& row) {
        Tap(row);
        WaitUntilShown(kStorePay);
        Tap(kStorePay);
    }

    void TakeResult() {
        WaitUntilShown(kStoreResultOk);
        Tap(kStoreResultOk);
        WaitUntilGone(kStoreResult, 3);
        Wait(1.5);
    }

    int PurchaseEntries() {
        int count = 0;
        for (const standin::LedgerEntry& entry : servers.player().Ledger())
            count += entry.reason.starts_with("purchase ");
        return count;
    }
};

TEST_F(StoreTour, ChipsAndGemsAreBoughtFromTheTopBarAndFlyToIt) {
    LogIn();
    Tap(kStoreChipButton);
    WaitUntilShown(ChipRow(1));
    Wait(0.5);
    Shot("store_chips");
    Tap(ChipRow(1));
    WaitUntilShown(kStorePay);
    Shot("store_sheet");
    Tap(kStorePay);
    WaitUntilShown(kStoreResultOk);
    Wait(0.6);
    Shot("store_result");
    const BigInteger before = DB::Account().balance.value();
    Tap(kStoreResultOk);
    Wait(0.4);
    Shot("store_flight");
    WaitUntilGone(kStoreResult, 3);
    Wait(1.5);
    EXPECT_GT(DB::Account().balance.value(), before);
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());

    Tap("WINDOW_Buy/.../TabGems");
    WaitUntilShown(GemRow(2));
    Shot("store_gems");
    Buy(GemRow(2));
    TakeResult();
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), 10 + 55);
    ExpectBalancesAsTheServers();
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);

    Tap(kStoreGemButton);
    WaitUntilShown(GemRow(1));
    EXPECT_EQ(IAPPMgr::instance()->SKU(), "gems_2");
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    EXPECT_EQ(PurchaseEntries(), 2);
}

// The prices' heading is the whole buy content's: it stands over the products of either tab, never alone
// where the gems tab has nothing.
TEST_F(StoreTour, ThePriceHeadingStandsOverTheProductsOfBothTabs) {
    const auto Drawn = [](const Handle<Node>& node) {
        const auto widget = node ? node->GetComponent<UxWidget>() : nullptr;
        return widget ? UxMath::Enclose(widget->localRect(), node->localToWorld()) : Rect{};
    };
    constexpr float kPixel = 1.0f / 360;
    LogIn();
    Tap(kStoreChipButton);
    for (const std::string_view tab : {"Chips", "Gems"}) {
        SCOPED_TRACE(tab);
        Tap(fmt::format("WINDOW_Buy/.../Tab{}", tab));
        Wait(0.5);
        const Rect heading = Drawn(WaitUntilShown("WINDOW_Buy/Bg/Buy/Heading"));
        const Rect first = Drawn(FindShown(fmt::format("WINDOW_Buy/Bg/Buy/{}/Row1", tab)));
        const Rect third = Drawn(FindShown(fmt::format("WINDOW_Buy/Bg/Buy/{}/Row3", tab)));
        ASSERT_FALSE(heading.isEmpty() || first.isEmpty() || third.isEmpty());
        EXPECT_GE(heading.min.x, first.min.x - kPixel);
        EXPECT_LE(heading.max.x, third.max.x + kPixel);
        EXPECT_GE(heading.min.y, first.max.y - kPixel);
    }
}

TEST_F(StoreTour, ABackedOutPurchaseTellsWhyAndLeavesTheStoreClosable) {
    LogIn();
    Tap(kStoreChipButton);
    // The sheet is the device's: its Cancel and the back key both back out of it, and the back key goes no
    // further than the sheet.
    const std::vector<std::pair<std::string_view, std::function<void()>>> backOuts = {
        {"Cancel", [&] { Tap(kStoreBackOut); }},
        {"the back key", [&] { PressBack(); }},
    };
    for (const auto& [how, backOut] : backOuts) {
        SCOPED_TRACE(how);
        Tap(ChipRow(2));
        WaitUntilShown(kStoreBackOut);
        EXPECT_FALSE(CanTap(kStoreStoreClose));
        backOut();
        WaitUntilGone("Store Sheet");
        EXPECT_EQ(BoxText(), "The purchase did not go through (error 4).");
        Tap(kBoxRight);
        EXPECT_TRUE(IsShown(kStoreStore));
    }
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
    EXPECT_EQ(PurchaseEntries(), 0);
    ExpectBalancesAsTheServers();
}

TEST_F(StoreTour, ARefusedARepeatedAndAnUnansweredReceiptCreditNothing) {
    LogIn();
    const struct {
        int row;
        std::function<void()> script;
        double wait;
    } cases[] = {
        {1, [&] { servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1); }, 1},
        {2, [&] { servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(2); }, 1},
        {3, [&] { servers.Next<CLLSBuyItemReq>().Ignore(); }, IAPPMgr::kVerdictSeconds + 1},
    };
    Tap(kStoreChipButton);
    for (const auto& [row, script, wait] : cases) {
        script();
        Buy(ChipRow(row));
        Wait(wait);
        EXPECT_FALSE(IsShown(kStoreResult));
        EXPECT_TRUE(CanTap(ChipRow(row)));
    }
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    EXPECT_EQ(PurchaseEntries(), 0);
    EXPECT_EQ(DesktopStore::Instance().Unconfirmed().size(), 3);
    ExpectBalancesAsTheServers();

    // The store sells none of them again until they are confirmed, which it says.
    Tap(kStoreChipButton);
    Tap(ChipRow(1));
    EXPECT_EQ(BoxText(), "The purchase did not go through (error 1).");
    Tap(kBoxRight);
}

// A receipt the game cannot read is never sent, and the store stays usable; the purchase is kept, unpaid.
TEST_F(StoreTour, AReceiptThatCannotBeReadLeavesTheStoreUsable) {
    LogIn();
    Tap(kStoreChipButton);
    servers.NextWeb("/store/purchases").Answer(R"({"orderId": "GPA.1", "payload": {"signature": "s"}})");
    Buy(ChipRow(1));
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
    EXPECT_FALSE(IsShown(kStoreResult));
    EXPECT_FALSE(IsShown("LoadingCircle"));
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    EXPECT_EQ(PurchaseEntries(), 0);
    EXPECT_EQ(DesktopStore::Instance().Unconfirmed().size(), 1);
    ExpectBalancesAsTheServers();
}

// A receipt that cannot be sent leaves nothing busy behind the lost connection's message, and is judged and
// credited once at the next start.
TEST_F(StoreTour, AReceiptThatCannotBeSentIsCreditedOnceAtTheNextStart) {
    EarlierRun([&] {
        LogIn();
        Tap(kStoreChipButton);
        Tap(ChipRow(2));
        WaitUntilShown(kStorePay);
        servers.TakeDown(Server::Lobby);
        Tap(kStorePay);
        WaitUntilShown(kBoxRight);
        EXPECT_FALSE(IsShown(kStoreResult));
        EXPECT_FALSE(IsShown("LoadingCircle"));
        EXPECT_EQ(DesktopStore::Instance().Unconfirmed().size(), 1);
        servers.BringUp(Server::Lobby);
    });
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 0);
    LoginAsGuest();
    TakeResult();
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 1);
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    ExpectBalancesAsTheServers();
}

// The game ends while the store server's answer to a payment it has taken is on its way: the next start asks
// the server for the order and delivers it, and it is credited once.
TEST_F(StoreTour, APaymentWhoseAnswerNeverCameIsCreditedOnceAtTheNextStart) {
    EarlierRun([&] {
        LogIn();
        Tap(kStoreChipButton);
        servers.NextWeb("/store/purchases").Delay(60);
        Buy(ChipRow(2));
        WaitFor("the payment", [&] { return servers.CountWeb("/store/purchases") == 1; });
        EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    });
    LoginAsGuest();
    TakeResult();
    EXPECT_EQ(servers.CountWeb("/store/purchases"), 0);
    EXPECT_EQ(servers.CountWeb("/store/orders"), 1);
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    EXPECT_EQ(StoredSettings::GetString("Store.Pending"), "[]");
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(kStoreChipButton));
}

// The store delivers a purchase that an earlier run did not confirm, and the lobby has the server judge it.
TEST_F(StoreTour, APaymentThatWasNotJudgedIsCreditedAtTheNextStart) {
    EarlierRun([&] {
        LogIn();
        servers.Next<CLLSBuyItemReq>().Ignore();
        Tap(kStoreChipButton);
        Buy(ChipRow(4));
        WaitFor("the receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    });
    LoginAsGuest();
    TakeResult();
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(kStoreChipButton));
}

TEST_F(StoreTour, APaymentThatWasJudgedButNotConfirmedIsCreditedOnce) {
    EarlierRun([&] {
        LogIn();
        Tap(kStoreChipButton);
        servers.network().latency = 5;
        Buy(ChipRow(4));
        WaitFor("the credit", [&] { return PurchaseEntries() == 1; }, 20);
    });
    LoginAsGuest();
    WaitUntilShown("WINDOW_SuccessBuy/.../Label_Already");
    Shot("store_already_credited");
    TakeResult();
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(kStoreChipButton));
}

// A window whose purchase never started hears nothing of the next one, and stays closable.
TEST_F(StoreTour, APurchaseThatCannotStartLeavesNoListener) {
    DesktopStore::Instance().initializationFailure = Store::InitializationFailure::PurchasingUnavailable;
    LogIn();
    Tap(kStoreChipButton);
    Tap(ChipRow(1));
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::GOOGLE_LOGIN_GO));
    Tap(kBoxRight);
    EXPECT_TRUE(IAPPMgr::OnChangeEventPurchase().empty());
    EXPECT_FALSE(DesktopStore::Instance().isSheetOpen());
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
}

TEST_F(StoreTour, AProductTheStoreDoesNotSellStartsNothing) {
    LogIn();
    const Handle<IAPPMgr> manager = IAPPMgr::instance();
    EXPECT_FALSE(manager->BuyProductPurchase("no_such_product", 0));
    EXPECT_FALSE(manager->BuyProductPurchase("no_such_product", std::string("1000")));
    Wait(0.5);
    EXPECT_FALSE(DesktopStore::Instance().isSheetOpen());
    EXPECT_EQ(DesktopStore::Instance().sheetCount(), 0);
}

// An offer's purchase goes with no machine, whatever mega spin was tried before it.
TEST_F(StoreTour, AnOffersPurchaseNamesNoMachine) {
    LogIn();
    const Handle<IAPPMgr> manager = IAPPMgr::instance();
    ASSERT_TRUE(manager->BuyProductPurchase("chips_1", 7));
    WaitUntilShown(kStoreBackOut);
    Tap(kStoreBackOut);
    Tap(kBoxRight);
    ASSERT_TRUE(manager->BuyProductPurchase("chips_2", std::string("1000")));
    WaitUntilShown(kStorePay);
    Tap(kStorePay);
    TakeResult();
    const auto sent = servers.Received<CLLSBuyItemReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].m_byGameNO, 0);
    EXPECT_EQ(sent[0].m_iAddMoney, "1000");
    ExpectBalancesAsTheServers();
}

// A second payment that arrives while the first awaits its verdict waits its turn, so that each verdict
// confirms its own purchase.
TEST_F(StoreTour, OneReceiptIsJudgedAtATime) {
    LogIn();
    servers.Next<CLLSBuyItemReq>().Ignore();
    Tap(kStoreChipButton);
    Buy(ChipRow(1));
    WaitFor("the first receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    ASSERT_TRUE(IAPPMgr::instance()->BuyProductPurchase("chips_5", 0));
    WaitUntilShown(kStorePay);
    Tap(kStorePay);
    WaitFor("the second payment", [&] { return DesktopStore::Instance().Unconfirmed().size() == 2; });
    Wait(5);
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), 1);

    WaitFor(
        "the second receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 2; }, IAPPMgr::kVerdictSeconds);
    TakeResult();
    EXPECT_EQ(servers.Received<CLLSBuyItemReq>()[1].m_szProductId, "chips_5");
    EXPECT_EQ(PurchaseEntries(), 1);
    const auto unconfirmed = DesktopStore::Instance().Unconfirmed();
    ASSERT_EQ(unconfirmed.size(), 1);
    EXPECT_EQ(unconfirmed[0].productId, "chips_3");
    ExpectBalancesAsTheServers();
    EXPECT_TRUE(CanTap(kStoreStoreClose));
}

// The second tap lands on the store's dim as it fades in, where a tap beside the store closes it.
TEST_F(StoreTour, ADoubleTapOnTheTopBarLeavesTheStoreOpen) {
    LogIn();
    const Vector2 chipButton = PointOf(kStoreChipButton);
    TapAt(chipButton);
    TapAt(chipButton);
    WaitUntilShown(ChipRow(1));
    Wait(1);
    EXPECT_TRUE(IsShown(kStoreStore));

    TapAt({20, 360});
    WaitUntilGone(kStoreStore, 1);
}

// The second tap of a double tap on a price falls where the sheet has just come: on its shade for the upper
// row, on its Buy for the lower. It is neither a no nor a yes.
TEST_F(StoreTour, ADoubleTapOnAPriceOpensTheSheetAndBuysOnce) {
    LogIn();
    Tap(kStoreChipButton);
    for (const int row : {1, 4}) {
        const Vector2 price = PointOf(ChipRow(row));
        TapAt(price);
        Wait(0.1);
        TapAt(price);
        Wait(1);
        EXPECT_FALSE(IsShown(kBox)) << row;
        EXPECT_EQ(PurchaseEntries(), row == 1 ? 0 : 1) << "bought unseen from row " << row;
        Tap(kStorePay);
        TakeResult();
        EXPECT_EQ(PurchaseEntries(), row == 1 ? 1 : 2);
        ExpectBalancesAsTheServers();
    }

    // Later, a tap above it still backs out.
    Tap(ChipRow(1));
    WaitUntilShown(kStorePay);
    Wait(0.5);
    TapAt({640, 700});
    WaitUntilGone(kStorePay, 1);
}

// A big win's close-all, or a scene's end, closes the store under its result window.
TEST_F(StoreTour, TheStoreClosedByTheRegistryIsFreeAgain) {
    LogIn();
    Tap(kStoreChipButton);
    Buy(ChipRow(1));
    WaitUntilShown(kStoreResultOk);
    const Handle<GUIController> gui = GUIController::instance();
    gui->CloseWindowAll();
    WaitUntilGone(kStoreStore);
    // As a scene's end closes it, before its OK.
    gui->CloseWindow(WINDOW_KEY::successbuy);
    WaitUntilGone(kStoreResult);
    Tap(kStoreChipButton);
    WaitUntilShown(ChipRow(1));
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    Tap(kStoreChipButton);
    Buy(ChipRow(2));
    TakeResult();
    EXPECT_EQ(PurchaseEntries(), 2);
}

}  // namespace

namespace {

// A queued purchase that the server refuses, or never judges, stays in the store, and the lobby goes on.
class StoreQueueTour : public StoreTour {
protected:
    void PayAndQuit() {
        EarlierRun([&] {
            LogIn();
            servers.Next<CLLSBuyItemReq>().Ignore();
            Tap(kStoreChipButton);
            Buy(ChipRow(2));
            WaitFor("the receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
        });
    }

    void ExpectTheLobbyFreeAndThePurchaseKept() {
        EXPECT_FALSE(IsShown(kStoreResult));
        EXPECT_TRUE(CanTap(kStoreChipButton));
        EXPECT_FALSE(IAPPMgr::instance()->m_bProcessingPendingProducts);
        EXPECT_EQ(DesktopStore::Instance().Unconfirmed().size(), 1);
        EXPECT_EQ(PurchaseEntries(), 0);
    }
};

TEST_F(StoreQueueTour, ARefusedOneLeavesTheLobbyFree) {
    PayAndQuit();
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    LoginAsGuest();
    WaitFor("the receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    Wait(2);
    ExpectTheLobbyFreeAndThePurchaseKept();
}

// An item that this client's tables lack is passed over, and the purchase is still confirmed.
TEST_F(StoreQueueTour, AnUnknownItemDoesNotHoldThePurchaseBack) {
    PayAndQuit();
    servers.Edit<CLLSBuyItemAck>([](CLLSBuyItemAck& reply) { reply.m_itemList = {987'654}; });
    LoginAsGuest();
    TakeResult();
    EXPECT_FALSE(IAPPMgr::instance()->m_bProcessingPendingProducts);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(CanTap(kStoreChipButton));
}

// A receipt that cannot be read is not sent, and does not hold the lobby either.
TEST_F(StoreQueueTour, AnUnreadableOneLeavesTheLobbyFree) {
    PayAndQuit();
    const StorePurchase kept = DesktopStore::Instance().Unconfirmed().at(0);
    StoredSettings::SetString("Store.Unconfirmed",
                              Json::Array({Json::Object({{"productId", kept.productId},
                                                         {"transactionId", kept.transactionId},
                                                         {"receipt", R"({"Payload": "no order"})"}})})
                                  .Dump());
    const int sent = servers.Count<CLLSBuyItemReq>();
    LoginAsGuest();
    Wait(2);
    EXPECT_EQ(servers.Count<CLLSBuyItemReq>(), sent);
    ExpectTheLobbyFreeAndThePurchaseKept();
}

// Stored entries that do not read hold back neither the good one beside them nor the next purchase, and stay.
TEST_F(StoreQueueTour, UnreadableEntriesLeaveTheGoodOneAndTheStoreUsable) {
    PayAndQuit();
    const Json kept = Json::Parse(StoredSettings::GetString("Store.Unconfirmed"));
    const Json unreadable[] = {Json(1), Json::Object({{"productId", Json::Array({1})}})};
    StoredSettings::SetString("Store.Unconfirmed",
                              Json::Array({kept[0], unreadable[0], unreadable[1]}).Dump());
    LoginAsGuest();
    TakeResult();
    EXPECT_EQ(PurchaseEntries(), 1);
    EXPECT_TRUE(DesktopStore::Instance().Unconfirmed().empty());

    Tap(kStoreChipButton);
    Buy(ChipRow(1));
    TakeResult();
    EXPECT_EQ(PurchaseEntries(), 2);
    ExpectBalancesAsTheServers();
    EXPECT_EQ(Json::Parse(StoredSettings::GetString("Store.Unconfirmed")),
              Json::Array({unreadable[0], unreadable[1]}));
}

TEST_F(StoreQueueTour, AnUnansweredOneLeavesTheLobbyFreeAfterItsTime) {
    PayAndQuit();
    servers.Next<CLLSBuyItemReq>().Ignore();
    LoginAsGuest();
    WaitFor("the receipt", [&] { return servers.Count<CLLSBuyItemReq>() == 1; });
    Wait(IAPPMgr::kVerdictSeconds + 1);
    ExpectTheLobbyFreeAndThePurchaseKept();
}

}  // namespace

namespace {

class StoreInARoomTour : public SlotTour {};

TEST_F(StoreInARoomTour, ChipsBoughtAtAMachineReachItsBalance) {
    LoginAs(Veteran().WithChips(1'000'000));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Tap(kStoreChipButton);
    Tap(ChipRow(1));
    WaitUntilShown(kStorePay);
    Tap(kStorePay);
    WaitUntilShown(kStoreResultOk);
    Tap(kStoreResultOk);
    WaitUntilGone(kStoreResult, 3);
    Wait(1.5);
    Shot("store_in_a_room");
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    Tap(kStoreStoreClose);
    WaitUntilGone(kStoreStore);
    EXPECT_TRUE(CanTap(kSpinButton));
}

// After a reconnection the game may move on to another scene while the result still waits for its OK.
TEST_F(StoreInARoomTour, AResultClosedWithItsSceneIsCreditedAllTheSame) {
    LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Tap(kStoreChipButton);
    Tap(ChipRow(1));
    WaitUntilShown(kStorePay);
    Tap(kStorePay);
    WaitUntilShown(kStoreResultOk);
    GameAccessControl::instance()->GoToLobby();
    WaitForLobby();
    EXPECT_FALSE(IsShown(kStoreResult));
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));

    // The next result is its own, and is credited once.
    Tap(kStoreGemButton);
    Tap(GemRow(2));
    WaitUntilShown(kStorePay);
    Tap(kStorePay);
    WaitUntilShown(kStoreResultOk);
    Tap(kStoreResultOk);
    WaitUntilGone(kStoreResult, 3);
    Wait(1.5);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

}  // namespace
