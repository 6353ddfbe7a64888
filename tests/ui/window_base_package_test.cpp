/*
 * Follows a package window from the buy button to the outcome: who reacts, which banners go, and
 * whether the window closes. A noting store records each call in order, so the expected lists
 * check both what happened and when. Finish plays the store's part by raising the outcome and then
 * the event that ends the purchase. Banners for three purchases wait in the account, and their
 * count shows what was removed.
 */
#include "ui/window_base_package.h"

#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/db/table.h"
#include "model/web_records.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/storefront.h"

namespace {

using testing::ElementsAre;
using Package = WINDOWBase_Package;

constexpr char kBlueprint[] = R"(
    <Window name="Offer" use="popup" title="Special Offer">
      <Node name="AddOn" active="false">
        <Label name="Label_Chips" at="0 60" style="money"/>
        <Button name="BtnBuy" at="0 -60"/>
      </Node>
    </Window>)";

struct NotingStore : Storefront {
    bool BuyProductPurchase(const std::string& productname, int) override {
        notes.push_back("buy " + productname);
        // Returning false means the purchase never started, though the attempt is noted all the
        // same.
        return isReady;
    }
    void RegisterResultWindow() override {}
    void ShowBuyResult(Ref<CLLSBuyItemAck>) override { notes.push_back("result"); }
    void ShowEventTab() override { notes.push_back("event tab"); }
    void PutEvent(const std::string& eventId, const std::string& item) override {
        notes.push_back(eventId + " " + item);
    }

    bool isReady = true;
    std::vector<std::string> notes;
};

struct Offer : Package {
    void BuyOK(bool success) override { outcomes.push_back(success); }
    std::vector<bool> outcomes;
};

class PackageWindow : public UiTour {
protected:
    PackageWindow() {
        LoadRealTables();
        Storefront::Replace(store);
        DB::Account().m_cumulativePaymentBuffPercent.set_value(100);
        // Two banners share one product, so a removal must take both: buying "once" leaves a count
        // of 1.
        for (const char* product : {"once", "once", "again"}) {
            const auto banner = New<EVENT_SHOP_INFO>();
            banner->ProductId2 = product;
            DB::Account().eventPayList.Add(banner);
        }
    }

    Handle<Offer> Open(WINDOW_KEY key, bool isEmbedded = false) {
        const auto window = gui->RegistWindow2<Offer>(FixtureBlueprint(kBlueprint)->Instantiate(), key);
        // Set before the window opens, since opening is where an embedded window has to behave
        // differently.
        if (isEmbedded) window->setMoentEvent(true);
        gui->OpenWindow(key);
        return window;
    }

    static Ref<InAppPackageInfo> Product(std::string name, int rewardType = 1, std::string eventKey = "") {
        const auto product = New<InAppPackageInfo>();
        // Only "again" may be bought repeatedly; the other products are single purchases.
        product->rePurchase = name == "again";
        product->productname = name;
        product->rewaredType = rewardType;
        product->event_key = eventKey;
        return product;
    }

    // Both events are raised after a failure too, so a window must go by the success flag and not
    // by the second event.
    void Finish(bool success) {
        store->OnChangeEventPurchase.Raise(success, nullptr);
        store->onSuccessBuyItem.Raise();
    }

    std::shared_ptr<NotingStore> store = std::make_shared<NotingStore>();
};

TEST_F(PackageWindow, ChipsAreRaisedByPurchasesAndTier) {
    // At 100 percent nothing is added, and the amount is cut down to full thousands.
    EXPECT_EQ(Package::GetChipsIncress(1'234'567), "[b]1,234,000");
    DB::Account().m_cumulativePaymentBuffPercent.set_value(120);
    DB::Account().tierlevel.set_value(3);  // 106 %
    // The payment percentage comes first and fractions are dropped after each step: 1,234,567 *
    // 1.2 gives 1,481,480, and that * 1.06 gives 1,570,368. Multiplying by both at once would end
    // in 369.
    EXPECT_EQ(Package::GetChipsIncressChipNoTruncate(1'234'567), 1'570'368);
    // The number is far beyond 64 bits, so any detour through a built-in type would lose digits.
    EXPECT_EQ(Package::RateMultiplication(BigInteger::Parse("123456789012345678901"), 2).ToString(),
              "246913578024691357802");
    EXPECT_FALSE(Package::findTableInAppItem("unknown"));
}

TEST_F(PackageWindow, APurchaseIsHandledOnceAndOnlyByTheWindowThatStartedIt) {
    const auto relay = New<Web_Event_Data>();
    relay->event_type = "Relay";
    relay->event_id = "relay";
    relay->items = {"again", "once"};
    relay->state = 1;
    DB::Account().web_evnet_data.push_back(relay);

    store->isReady = false;
    // The store refuses this one, so the first window must ignore the outcome of the second
    // window's purchase and stay open.
    Open(WINDOW_KEY::event_1)->Buy(Product("again"));
    store->isReady = true;
    const auto window = Open(WINDOW_KEY::event_2);
    window->Buy(Product("once"));
    // Ignored because a purchase is already under way: the notes hold no second "buy again" after
    // "buy once".
    window->Buy(Product("again"));
    Finish(true);
    // The second outcome finds nobody waiting, hence the single "result" in the notes.
    Finish(true);
    EXPECT_THAT(store->notes, ElementsAre("buy again", "buy once", "result", "relay once"));
    EXPECT_EQ(DB::Account().eventPayList.count(), 1);
    EXPECT_TRUE(gui->GetWindow(WINDOW_KEY::event_1));
    EXPECT_FALSE(gui->GetWindow(WINDOW_KEY::event_2));
}

TEST_F(PackageWindow, AFailureClosesThePopupAndSomeWindowsTakeTheirOwnOutcome) {
    const auto pass = Open(WINDOW_KEY::attendance_vip);
    for (const bool success : {true, false}) {
        // This reward type together with this event key hands the outcome to BuyOK. The window
        // stays open and the banners stay too, even after a success.
        pass->Buy(Product("once", 15, "vip_attendance"));
        Finish(success);
    }
    EXPECT_THAT(pass->outcomes, ElementsAre(true, false));
    EXPECT_EQ(DB::Account().eventPayList.count(), 3);

    // The same reward type with another key takes the usual path: the failure closes the window
    // and removes both "once" banners, and no result is shown.
    pass->Buy(Product("once", 15, "other"));
    Finish(false);
    EXPECT_FALSE(gui->GetWindow(WINDOW_KEY::attendance_vip));
    EXPECT_EQ(DB::Account().eventPayList.count(), 1);
    EXPECT_THAT(store->notes, testing::Each("buy once"));
}

TEST_F(PackageWindow, EmbeddedItStaysOpenAndLeavesAsItCame) {
    gui->RegistWindow2<WINDOWBase>(Node::Create("Hub"), WINDOW_KEY::buy)->isClose = false;
    gui->OpenWindow(WINDOW_KEY::buy);
    const auto window = Open(WINDOW_KEY::event_1, true);
    window->RegisterSuccessCallback({NoOwner, [&] { store->notes.push_back("told"); }});
    // The product has to be set before the add-on is attached, because the button's price is
    // filled in from it.
    window->SetAddOnInAppPackageInfo(Package::findTableInAppItem("chips_3"));
    window->SetAddOn(window->node()->Get("fix_scale/Bg"));
    EXPECT_EQ(TextOf("AddOn/BtnBuy"), "$ 4.99");
    // Embedded, the window shows neither its close button nor its backdrop, and it does not count
    // as the topmost window.
    EXPECT_FALSE(IsShown("BtnClose") || IsShown("Black") || gui->GetFinalWindow());
    Tap("AddOn/BtnBuy");
    Finish(true);
    // The order matters: the result is shown first, then the callback runs, and the event tab
    // comes last.
    EXPECT_THAT(store->notes, ElementsAre("buy chips_3", "result", "told", "event tab"));

    EXPECT_TRUE(gui->CloseWindow(WINDOW_KEY::event_1));
    // The same window is opened again as an ordinary one, so everything hidden for embedding has
    // to come back.
    window->setMoentEvent(false);
    gui->OpenWindow(WINDOW_KEY::event_1);
    Wait(1);
    EXPECT_TRUE(CanTap("Offer/Bg/BtnClose"));
    EXPECT_EQ(gui->GetFinalWindow()->key(), WINDOW_KEY::event_1);
}

}  // namespace
