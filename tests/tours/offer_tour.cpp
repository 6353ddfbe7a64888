#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/lobby/store.h"
#include "platform/device/desktop/desktop_store.h"
#include "shop/offers/mini_offer.h"
#include "shop/offers/window_offer_new.h"
#include "shop/offers/window_special_offer.h"
#include "shop/purchase/iapp_mgr.h"
#include "slot/room/window_slot_ui.h"
#include "support/baccarat_tour.h"
#include "support/offers.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kBadgeOffer = "WINDOW_GAMEUI/.../MiniOffer/Offer";
constexpr std::string_view kBadgeMascot = "WINDOW_GAMEUI/.../MiniOffer/Nalia";
constexpr std::string_view kTimeOffer = "WINDOW_Offer";
constexpr std::string_view kSpecial = "WINDOW_SpecialOffer";
constexpr std::string_view kOfferStore = "WINDOW_Buy";
constexpr std::string_view kOfferPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kOfferBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kOfferResultOk = "WINDOW_SuccessBuy/.../BtnOK";

class OfferTour : public SlotTour {
protected:
    // The sign belongs to the slot room's own interface, so the tests start inside a machine and
    // not in the lobby.
    void SetUp() override {
        LoginAs(Veteran().WithChips(50'000'000));
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    }

    static Handle<WINDOW_Slot_UI> Hud() {
        return GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    }

    // Takes over right after a buy button was tapped: it pays on the store sheet, confirms the
    // result, then leaves three more seconds before the caller compares balances.
    void PayAndCollect() {
        WaitUntilShown(kOfferPay);
        Tap(kOfferPay);
        WaitUntilShown(kOfferResultOk);
        Tap(kOfferResultOk);
        WaitUntilGone("WINDOW_SuccessBuy", 3);
        Wait(3);
    }

    // The model and the label are checked separately against the server, as one can be right while
    // the other lags behind.
    void ExpectBalanceAsTheServers() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    }
};

TEST_F(OfferTour, AHotOfferTurnsTheSignOpensItsWindowAndEndsWhenBought) {
    // The product name given here is a stem: the two sides sell it with _1 and _2 appended, as the
    // request checked at the end shows.
    servers.Push(OfferOf<CLLSOfferHotNt>("viduvedizu_nalias_hot_item", "300000000", "1100000000"));
    // Long enough for the sign to have turned, which is checked before the window that opens after
    // it is waited for.
    Wait(1.4);
    EXPECT_TRUE(IsShown(kBadgeOffer));
    EXPECT_FALSE(IsShown(kBadgeMascot));
    EXPECT_EQ(TextOf(std::string(kBadgeOffer) + "/Label"), "HOT\nOFFER");
    ASSERT_TRUE(DB::Packet().sHotOfferInfo.value());
    Shot("slot_offer_badge");
    WaitUntilShown("WINDOW_Offer/.../NaliasOffer/Btn1", 3);
    Wait(0.5);
    Shot("time_offer");
    EXPECT_FALSE(IsShown("WINDOW_Offer/.../VorinOffer"));
    EXPECT_EQ(TextOf("WINDOW_Offer/.../NaliasOffer/Btn1/Label"), "2.99");
    // This window shortens 1,100,000,000 to 1.100B, while the special offer writes its chips out
    // in full.
    EXPECT_EQ(TextOf("WINDOW_Offer/.../NaliasOffer/Side2/Label_Chip"), "1.100B");
    EXPECT_EQ(TextOf("WINDOW_Offer/.../NaliasOffer/Side2/Badge/Label"), "200%");
    // An offer lives 300 seconds and a few have passed since the push, so 04:50 to 04:59 is
    // accepted.
    EXPECT_TRUE(TextOf("WINDOW_Offer/.../Time/Label_Time").starts_with("04:5"));

    Tap("WINDOW_Offer/.../NaliasOffer/Btn1");
    // Checked between the tap and the payment, the only stretch in which the window should be
    // buying.
    EXPECT_TRUE(GUIController::instance()->GetWindow<WINDOW_Offer_New>(WINDOW_KEY::time_offer)->isBuying());
    PayAndCollect();
    EXPECT_FALSE(IsShown(kTimeOffer));
    // A purchase ends the offer everywhere: the sign shows its mascot again and the stored info is
    // cleared, so there is nothing left to reopen.
    EXPECT_TRUE(IsShown(kBadgeMascot));
    EXPECT_FALSE(DB::Packet().sHotOfferInfo.value());
    EXPECT_EQ(servers.Received<CLLSBuyItemReq>().back().m_szProductId, "viduvedizu_nalias_hot_item_1");
    ExpectBalanceAsTheServers();
    EXPECT_TRUE(CanTap(kSpinButton));
}

// Closed by itself after half a minute, the offer's window comes back from its sign until the offer runs out.
TEST_F(OfferTour, ABrandOfferClosesAfterHalfAMinuteAndReopensFromItsSign) {
    servers.Push(OfferOf<CLLSOfferVorinNt>("viduvedizu_vorin_item", "250000000", "900000000"));
    WaitUntilShown("WINDOW_Offer/.../VorinOffer/Btn2", 4);
    EXPECT_EQ(TextOf(std::string(kBadgeOffer) + "/Label"), "VORIN\nOFFER");
    // Brackets the automatic close: still open three seconds before the limit, gone at most two
    // seconds after it, counted from when the button appeared.
    Wait(WINDOW_Offer_New::AUTOCOLLECT_WAIT - 3);
    EXPECT_TRUE(IsShown(kTimeOffer));
    WaitUntilGone(kTimeOffer, 5);
    Tap(kBadgeOffer);
    WaitUntilShown("WINDOW_Offer/.../VorinOffer/Btn2");
    Tap("WINDOW_Offer/.../BtnClose");
    WaitUntilGone(kTimeOffer);
    // Closing the window, by itself or by hand, does not use up the offer. Its info stays, and the
    // sign can open it again.
    EXPECT_TRUE(DB::Packet().sVorinOfferInfo.value());
    EXPECT_TRUE(CanTap(kSpinButton));
}

// An offer is shown only within five minutes of its registration, and counts down what is left of them.
TEST_F(OfferTour, AnOfferLivesFiveMinutesFromItsRegistration) {
    // Registration times are on the server's clock, so ages are counted back from that and not
    // from the device's time.
    const int now = UTCTimer::instance().serverTime();
    // Builds an offer registered that many seconds ago; an age of 10 gives a registration time of
    // now - 10.
    const auto offer = [now](int age) {
        return New<SOfferInfo>(SOfferInfo::OfferType::HotOffer, "viduvedizu_nalias_hot_item_1", "300000000",
                               "150%", "viduvedizu_nalias_hot_item_2", "1100000000", "200%", 299, 799,
                               now - age);
    };
    // Exactly at the limit no time is left, so the offer counts as over and not even its sign is
    // made.
    Hud()->UpdateOffer(offer(Mini_Offer::OfferAddTime));
    Wait(1.5);
    EXPECT_FALSE(Hud()->miniOffer);
    EXPECT_FALSE(IsShown(kBadgeOffer));

    // Four seconds of life remain: enough for the sign to turn, too few for the window to open.
    DB::Packet().sHotOfferInfo.set_value(offer(Mini_Offer::OfferAddTime - 4));
    Hud()->UpdateOffer(DB::Packet().sHotOfferInfo.value());
    Wait(1.2);
    EXPECT_TRUE(IsShown(kBadgeOffer));
    WaitUntilShown(kBadgeMascot, 6);
    // Waits beyond the point where a living offer would have opened its window. One that ran out
    // first must not open it late.
    Wait(3);
    EXPECT_FALSE(IsShown(kTimeOffer));
    EXPECT_TRUE(CanTap(kSpinButton));
}

TEST_F(OfferTour, ASpecialOfferClosedUnboughtLeadsToTheStore) {
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../Right/BtnBuy");
    Wait(0.6);
    Shot("special_offer");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Left/BtnBuy/Label"), "$ 2.99");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Right/Label_Chip"), "1,500,000,000");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Right/Badge/Label"), "200%");

    // A second notice while it is open: what it shows is what it sells.
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    auto other = OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000");
    // Products and chips are swapped together, so each side still sells the amount it shows.
    std::swap(other.m_AProductId, other.m_BProductId);
    std::swap(other.m_AChip, other.m_BChip);
    servers.Push(other);
    Wait(0.5);
    // The left side started with 400,000,000. The larger amount shows that the open window took
    // over the latest notice.
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Left/Label_Chip"), "1,500,000,000");

    Tap("WINDOW_SpecialOffer/.../BtnClose");
    WaitUntilGone(kSpecial);
    // The store comes up without a tap, as the result of closing the offer unbought.
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone(kOfferStore);
    EXPECT_TRUE(CanTap(kSpinButton));
}

TEST_F(OfferTour, ASpecialOfferIsBoughtWithItsChipsAndNamesNoMachine) {
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../Right/BtnBuy");
    Tap("WINDOW_SpecialOffer/.../Right/BtnBuy");
    // While the purchase is under way the window can't be closed, so it is still there to receive
    // the verdict.
    EXPECT_FALSE(CanTap("WINDOW_SpecialOffer/.../BtnClose"));
    PayAndCollect();
    EXPECT_FALSE(IsShown(kSpecial));
    EXPECT_FALSE(IsShown(kOfferStore));
    const CLLSBuyItemReq sent = servers.Received<CLLSBuyItemReq>().back();
    EXPECT_EQ(sent.m_szProductId, "viduvedizu_special_item_2");
    EXPECT_EQ(sent.m_iAddMoney, "1500000000");
    // The number stays 0 although the player sits in a machine: this purchase is not put down to
    // any game.
    EXPECT_EQ(sent.m_byGameNO, 0);
    ExpectBalanceAsTheServers();

    // A cancelled purchase closes it, unbought; having bought through it once, it no longer says so.
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../Left/BtnBuy");
    Tap("WINDOW_SpecialOffer/.../Left/BtnBuy");
    WaitUntilShown(kOfferBackOut);
    Tap(kOfferBackOut);
    Tap(kBoxRight);
    WaitUntilGone(kSpecial);
    // Gives the store time to come up, as it would after an unbought close had nothing been bought
    // before.
    Wait(1);
    EXPECT_FALSE(IsShown(kOfferStore));
    EXPECT_TRUE(CanTap(kSpinButton));
}

// With the store not ready, a tapped side starts nothing, says why, and the window stays for another tap.
class OfferWithoutStoreTour : public OfferTour {
protected:
    void SetUp() override {
        // Set before the base logs in, so the store is already failing when the game first turns
        // to it.
        DesktopStore::Instance().initializationFailure = Store::InitializationFailure::PurchasingUnavailable;
        OfferTour::SetUp();
    }
};

TEST_F(OfferWithoutStoreTour, ATapOnASideStartsNothingAndHearsNothingLater) {
    servers.Push(OfferOf<CLLSOfferHotNt>("viduvedizu_nalias_hot_item", "300000000", "1100000000"));
    WaitUntilShown("WINDOW_Offer/.../NaliasOffer/Btn1", 4);
    Tap("WINDOW_Offer/.../NaliasOffer/Btn1");
    Tap(kBoxRight);
    EXPECT_FALSE(GUIController::instance()->GetWindow<WINDOW_Offer_New>(WINDOW_KEY::time_offer)->isBuying());
    // The tap must leave no listener behind. A subscription left here would take the outcome of
    // some later purchase for its own.
    EXPECT_TRUE(IAPPMgr::OnChangeEventPurchase().empty());
    Tap("WINDOW_Offer/.../BtnClose");
    WaitUntilGone(kTimeOffer);

    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../Right/BtnBuy");
    Tap("WINDOW_SpecialOffer/.../Right/BtnBuy");
    Tap(kBoxRight);
    EXPECT_TRUE(IAPPMgr::OnChangeEventPurchase().empty());
    // Unlike during a real purchase, the close button still works, because nothing was started.
    EXPECT_TRUE(CanTap("WINDOW_SpecialOffer/.../BtnClose"));
}

}  // namespace

namespace {

class BaccaratOfferTour : public BaccaratTour {};

// A card table shows the special offer too, and only once at a time.
TEST_F(BaccaratOfferTour, ASpecialOfferAtABaccaratTableLeadsToTheStoreUnbought) {
    LoginAs(Veteran());
    EnterBaccaratRoom();
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../Left/BtnBuy");
    // The different amount tells the two notices apart. Here the window keeps the first one's
    // 1,500,000,000, whereas in the slot room the open window takes over the newer notice.
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "2500000000"));
    Wait(0.8);
    Shot("special_offer_baccarat");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Right/Label_Chip"), "1,500,000,000");
    // The back key counts as closing unbought, just like the close button, and leads to the store
    // as well.
    PressBack();
    WaitUntilGone(kSpecial);
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone(kOfferStore);
}

}  // namespace
