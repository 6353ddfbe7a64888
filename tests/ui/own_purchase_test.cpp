/*
 * Checks that a purchase outcome reaches only the window that started that purchase, and only
 * once. A stub shop replaces the global storefront, accepts every product but "unsold", and lets
 * the tests raise outcomes by hand. Handlers ask their OwnPurchase whether it takes the outcome
 * and note it only then, so the notes show who heard what.
 */
#include "ui/own_purchase.h"

#include <gmock/gmock.h>

#include "ui/storefront.h"

namespace {

using testing::ElementsAre;

struct Shop : Storefront {
    bool BuyProductPurchase(const std::string& productname, int) override { return productname != "unsold"; }
    void RegisterResultWindow() override {}
    void ShowBuyResult(Ref<CLLSBuyItemAck>) override {}
    void ShowEventTab() override {}
    void PutEvent(const std::string&, const std::string&) override {}
};

class OwnPurchaseTest : public testing::Test {
protected:
    // The shop member is built before this body runs, and the destructor takes it out of the
    // storefront before the member is released.
    OwnPurchaseTest() { Storefront::Replace(shop); }
    ~OwnPurchaseTest() override { Storefront::Replace(nullptr); }

    // A window's handler: it notes only the outcomes it takes.
    OwnPurchase::Handler NoteAs(std::string name, OwnPurchase& purchase) {
        // The purchase is captured by reference and must outlive every outcome raised while its
        // handler is subscribed. The name is copied.
        return {NoOwner, [this, name, &purchase](bool success, const Ref<CLLSBuyItemAck>&) {
                    if (purchase.Takes()) notes.push_back(name + (success ? " bought" : " failed"));
                }};
    }

    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    std::vector<std::string> notes;
};

TEST_F(OwnPurchaseTest, EachWindowTakesOnlyItsOwnPurchasesOutcomeAndOnce) {
    OwnPurchase chips, package;
    ASSERT_TRUE(chips.Start(NoteAs("chips", chips), "chips_1", 0));
    ASSERT_TRUE(package.Start(NoteAs("package", package), "package_1", 0));

    // RaiseOutcome returns whether someone took the outcome. The second raise returns false
    // because the first one ended the chips purchase.
    EXPECT_TRUE(shop->RaiseOutcome("chips_1", true, nullptr));
    EXPECT_FALSE(shop->RaiseOutcome("chips_1", true, nullptr));  // heard already
    EXPECT_FALSE(shop->RaiseOutcome("other", true, nullptr));    // no window bought it
    // The three outcomes before this must leave the other window's purchase waiting.
    EXPECT_TRUE(package.isUnderWay());
    EXPECT_TRUE(shop->RaiseOutcome("package_1", false, nullptr));
    EXPECT_THAT(notes, ElementsAre("chips bought", "package failed"));
    // Both purchases are over, one bought and one failed, and neither may leave a handler behind.
    EXPECT_TRUE(shop->OnChangeEventPurchase.empty());
}

TEST_F(OwnPurchaseTest, APurchaseThatNeverStartedOrWasLeftHearsNothing) {
    OwnPurchase unsold, left;
    EXPECT_FALSE(unsold.Start(NoteAs("unsold", unsold), "unsold", 0));
    // A start refused by the shop must not leave the purchase waiting, or a later outcome would be
    // noted.
    EXPECT_FALSE(unsold.isUnderWay());
    ASSERT_TRUE(left.Start(NoteAs("left", left), "package_1", 0));
    left.Stop();
    EXPECT_FALSE(shop->RaiseOutcome("unsold", false, nullptr));
    EXPECT_FALSE(shop->RaiseOutcome("package_1", true, nullptr));
    EXPECT_TRUE(notes.empty());

    // An outcome raised without a product is anyone's.
    ASSERT_TRUE(left.Start(NoteAs("left", left), "package_1", 0));
    // Raised on the event itself, with no product name to match, so the purchase under way takes
    // it. This also shows that a stopped purchase can be started again.
    shop->OnChangeEventPurchase.Raise(false, nullptr);
    EXPECT_THAT(notes, ElementsAre("left failed"));
}

}  // namespace
