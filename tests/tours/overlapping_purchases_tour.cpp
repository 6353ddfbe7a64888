/*
 * Keeps two purchases in flight at once and checks that each verdict reaches the window that asked
 * for it. BuyChipsSlowly comes first: it sends the chips' receipt with a delayed answer and arms
 * the refusal for the next one. The test then opens a window over the store and passes its buy
 * button to BuyOverTheStore, which sends the second receipt and takes the single result. The two
 * share sent_, the count of receipts. Afterwards the tests look at callbacks, flags and lists that
 * would differ had the chips' success been taken for the window's own.
 */
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "shop/offers/window_offer_new.h"
#include "shop/offers/window_special_offer.h"
#include "shop/packages/window_chip_gems_package.h"
#include "shop/packages/window_item_packages.h"
#include "shop/packages/window_season_package.h"
#include "shop/store/window_mega_spin.h"
#include "slot/room/slot_controller.h"
#include "standin/shop/purchases.h"
#include "support/offers.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

// Chips bought in the store wait for their verdict while a package or an offer is bought over it. The
// chips' verdict comes first, and is theirs alone: the window over the store, whose own purchase is then
// refused, is not taken as bought, and the balance ends as the ledger has it.
namespace {

constexpr std::string_view kOverlappingPurchasesChipButton = "WINDOW_UI/Chip/Btn";
constexpr std::string_view kChipRow = "WINDOW_Buy/Bg/Buy/Chips/Row1/BtnBuy";
constexpr std::string_view kOverlappingPurchasesPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kOverlappingPurchasesResult = "WINDOW_SuccessBuy";
constexpr std::string_view kOverlappingPurchasesResultOk = "WINDOW_SuccessBuy/.../BtnOK";

class OverlappingPurchasesTour : public SlotTour {
protected:
    void SetUp() override { LoginAs(Veteran().WithChips(50'000'000).WithGems(10)); }

    // The chips' receipt is sent; their verdict, a success, comes a few seconds later. The next purchase is
    // refused.
    void BuyChipsSlowly() {
        Tap(kOverlappingPurchasesChipButton);
        // Set before the tap, as it applies to the next request. The six seconds are the time in
        // which the second purchase has to be sent.
        servers.Next<CLLSBuyItemReq>().Delay(6);
        Tap(kChipRow);
        WaitUntilShown(kOverlappingPurchasesPay);
        Tap(kOverlappingPurchasesPay);
        // Counted on from earlier requests, since some tests run this twice: after a first pass
        // with two receipts, sent_ becomes 3 and BuyOverTheStore waits for 4.
        sent_ = servers.Count<CLLSBuyItemReq>() + 1;
        WaitFor("the chips' receipt", [&] { return servers.Count<CLLSBuyItemReq>() == sent_; });
        // Armed only once the chips' receipt has arrived. Any earlier, the refusal would hit the
        // chips instead of the purchase that follows.
        servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    }

    // Buys through the window over the store, then takes the chips' result, which is the only one.
    void BuyOverTheStore(std::string_view buyButton) {
        WaitUntilShown(buyButton);
        Wait(0.6);
        Tap(buyButton);
        WaitUntilShown(kOverlappingPurchasesPay);
        Tap(kOverlappingPurchasesPay);
        // Makes sure that the second receipt has reached the server too before a result is looked
        // for.
        WaitFor("both receipts", [&] { return servers.Count<CLLSBuyItemReq>() == sent_ + 1; }, 20);
        WaitUntilShown(kOverlappingPurchasesResultOk, 20);
        Wait(0.6);
        Tap(kOverlappingPurchasesResultOk);
        WaitUntilGone(kOverlappingPurchasesResult, 3);
        // The refused purchase must not bring up a result of its own, so it gets two seconds in
        // which one could appear.
        Wait(2);
        EXPECT_FALSE(IsShown(kOverlappingPurchasesResult));
    }

    static bool HasBought(std::string_view product) {
        // Asks for at least one entry, not exactly one, because a purchase may enter the same
        // product more than once.
        return std::ranges::count(DB::Account().onlyOnePackageList.items(), product) > 0;
    }

    // Registers the window before opening it by key, and returns the handle so that the caller can
    // hang its callback on it. That is early enough, as the window ends only after the purchase
    // made later.
    template <class Window>
    static Handle<Window> Open(WINDOW_KEY key) {
        const auto window = Window::Register();
        GUIController::instance()->OpenWindow(key);
        return window;
    }

    // Receipts the server has once the chips' one is in. BuyChipsSlowly sets it and
    // BuyOverTheStore reads it, so they have to be called in that order.
    int sent_ = 0;
};

TEST_F(OverlappingPurchasesTour, ASeasonalPackage) {
    BuyChipsSlowly();
    // Opened by hand and not through Open, because this window's Register needs the key as well.
    WINDOW_SeasonPackage::Register(WINDOW_KEY::christmas_3);
    GUIController::instance()->OpenWindow(WINDOW_KEY::christmas_3);
    BuyOverTheStore("WINDOW_Christmas3/.../BtnBuy");
    EXPECT_FALSE(IsShown("WINDOW_Christmas3"));
    // The client's list and the server's record are both checked: a chips' success mistaken for
    // the package's would show in the client's list alone.
    EXPECT_TRUE(DB::Account().onlyOnePackageList.items().empty());
    EXPECT_TRUE(servers.player().State<standin::Purchases>().onceOnly.empty());
    ExpectBalancesAsTheServers();
}

TEST_F(OverlappingPurchasesTour, TheChipAndGemPackage) {
    BuyChipsSlowly();
    int left = 0;
    Open<WINDOW_ChipGemsPackage>(WINDOW_KEY::chipgempackage)->SetCloseFailCallback({NoOwner, [&] {
                                                                                        ++left;
                                                                                    }});
    BuyOverTheStore("WINDOW_ChipGemsPackage/Bg/BtnBuy");
    // A refusal ends the window like leaving it does, so the opener is told exactly once.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(HasBought("gems_6"));
    ExpectBalancesAsTheServers();
}

TEST_F(OverlappingPurchasesTour, TheTripleValuePackage) {
    // The sale has to outlast both purchases and their waits, or the window would close itself as
    // run out and report for that reason instead.
    Calendar::Pin(DateTime(2027, 1, 18, 23, 50, 0));  // ten minutes before the end of its sale
    BuyChipsSlowly();
    std::vector<bool> ends;
    Open<WINDOW_X3Pakage>(WINDOW_KEY::x3Pakage)->RegistCallBack({NoOwner, [&](bool unbought) {
                                                                     ends.push_back(unbought);
                                                                 }});
    BuyOverTheStore("WINDOW_X3Pakage/Bg/BtnBuy");
    EXPECT_FALSE(IsShown("WINDOW_X3Pakage"));
    // A single true: the window ended unbought, and the chips' success did not add a false.
    EXPECT_EQ(ends, std::vector<bool>{true});
    ExpectBalancesAsTheServers();
}

TEST_F(OverlappingPurchasesTour, TheLuckyChipsAndThePremiumPackage) {
    for (const auto& [key, window] : {std::pair{WINDOW_KEY::luckyPackage, "WINDOW_LuckyChipsPackage"},
                                      std::pair{WINDOW_KEY::premiumPackage, "WINDOW_PremiumPackage"}}) {
        SCOPED_TRACE(window);
        // Every pass needs its own slow chips, because the delay and the refusal are used up by
        // the requests of the pass before.
        BuyChipsSlowly();
        int left = 0;
        const auto failed = Action<>{NoOwner, [&] { ++left; }};
        // The window's type has to be known at compile time, so the key picks the branch here
        // instead of the type standing in the table.
        if (key == WINDOW_KEY::luckyPackage)
            Open<WINDOW_LuckyChipsPackage>(key)->SetCloseFailCallback(failed);
        else
            Open<WINDOW_PremiumPackage>(key)->SetCloseFailCallback(failed);
        BuyOverTheStore(fmt::format("{}/Bg/BtnBuy", window));
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(IsShown(window));
        ExpectBalancesAsTheServers();
        // The store is still open beneath the closed package. It is closed so that the next pass
        // can start from the chip button again.
        Tap("WINDOW_Buy/.../BtnClose");
        WaitUntilGone("WINDOW_Buy");
    }
}

class OverlappingPurchasesInARoomTour : public OverlappingPurchasesTour {
protected:
    void SetUp() override {
        // The login has to come first; the machine is entered with that player.
        OverlappingPurchasesTour::SetUp();
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    }
};

TEST_F(OverlappingPurchasesInARoomTour, ATimeOffer) {
    BuyChipsSlowly();
    servers.Push(OfferOf<CLLSOfferHotNt>("viduvedizu_nalias_hot_item", "300000000", "1100000000"));
    BuyOverTheStore("WINDOW_Offer/.../NaliasOffer/Btn1");
    const auto window = GUIController::instance()->GetWindow<WINDOW_Offer_New>(WINDOW_KEY::time_offer);
    // This window survives the refusal, unlike the packages and the special offer. The assertion
    // stops the test before a missing one is used below.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isBuying());
    // A refused offer is not over: its info stays and the window is no longer buying, so it can be
    // tried again.
    EXPECT_TRUE(DB::Packet().sHotOfferInfo.value());
    ExpectBalancesAsTheServers();
}

TEST_F(OverlappingPurchasesInARoomTour, ASpecialOffer) {
    BuyChipsSlowly();
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    std::vector<bool> ends;
    // The pushed notice creates this window, so its callback can only be registered once it is on
    // the screen.
    WaitUntilShown("WINDOW_SpecialOffer/.../Right/BtnBuy");
    GUIController::instance()
        ->GetWindow<WINDOW_SpecialOffer>(WINDOW_KEY::special_offer)
        ->RegistCallBack({NoOwner, [&](bool unbought) { ends.push_back(unbought); }});
    BuyOverTheStore("WINDOW_SpecialOffer/.../Right/BtnBuy");
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_EQ(ends, std::vector<bool>{true});
    ExpectBalancesAsTheServers();
}

TEST_F(OverlappingPurchasesInARoomTour, TheMegaSpins) {
    // Mega spins that were taken as bought would bring their own bet, so the player's is kept to
    // show that a refusal leaves it alone.
    const BigInteger ownBet = Bet();
    for (const auto& [key, buy] :
         {std::pair{WINDOW_KEY::slot_mega_spins2, "WINDOW_MegaSpins2/Bg/Ingame/1/Btn1"},
          std::pair{WINDOW_KEY::slot_mega_spins, "WINDOW_MegaSpins/Bg/2"}}) {
        SCOPED_TRACE(buy);
        BuyChipsSlowly();
        // As the room's button opens them.
        if (key == WINDOW_KEY::slot_mega_spins2)
            WINDOW_MegaSpin::Register()->SetPopupState(WINDOW_MegaSpin::POPUP_STATE::SHOW_PRODUCTS);
        GUIController::instance()->OpenWindow(key);
        BuyOverTheStore(buy);
        EXPECT_FALSE(Room()->IsMegaSpin);
        EXPECT_EQ(Bet(), ownBet);
        ExpectBalancesAsTheServers();
        // The mega spin windows stay open after a refusal, so the test closes them itself before
        // it reaches for the store below.
        GUIController::instance()->CloseWindow(key);
        Tap("WINDOW_Buy/.../BtnClose");
        WaitUntilGone("WINDOW_Buy");
    }
    // An ordinary spin at the end shows that the room still plays and settles normally after two
    // refused purchases.
    servers.NextSpin(standin::Loss());
    Spin();
    WaitUntilIdle();
    ExpectBalancesAsTheServers();
}

}  // namespace
