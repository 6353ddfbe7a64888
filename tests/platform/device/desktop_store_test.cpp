#include "platform/device/desktop/desktop_store.h"

#include <gmock/gmock.h>

#include "platform/io/app_paths.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using Failure = Store::PurchaseFailure;

class DesktopStoreTest : public testing::Test {
protected:
    DesktopStoreTest() { AppPaths::set_dataFolder(folder.path()); }

    void Initialize(std::vector<StoreProductDefinition> catalogue) {
        store.Initialize(std::move(catalogue),
                         {.onInitialized = {NoOwner, [this] { notes.push_back("ready"); }},
                          .onInitializeFailed = {NoOwner,
                                                 [this](Store::InitializationFailure reason, std::string) {
                                                     notes.push_back("not ready: " + EnumName(reason));
                                                 }},
                          .processPurchase = {NoOwner,
                                              [this](StorePurchase purchase) {
                                                  notes.push_back("delivered " + purchase.productId);
                                                  return Store::ProcessingResult::Pending;
                                              }},
                          .onPurchaseFailed = {NoOwner, [this](std::string product, Failure reason) {
                                                   notes.push_back(product + " failed: " + EnumName(reason));
                                               }}});
        EXPECT_THAT(notes, testing::IsEmpty());
        RunFrames();
    }

    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    TempFolder folder;
    DesktopStore& store = DesktopStore::Instance();
    std::vector<std::string> notes;
};

TEST_F(DesktopStoreTest, AnswersOnALaterFrameAndRefusesWhatItCannotSell) {
    Initialize({{"chips", "Chips", 1.99f}});
    EXPECT_THAT(Take(), testing::ElementsAre("not ready: PurchasingUnavailable"));
    store.InitiatePurchase("chips");
    RunFrames();
    EXPECT_THAT(Take(), testing::ElementsAre("chips failed: PurchasingUnavailable"));

    store.serverUrl = "http://127.0.0.1:1/store/";
    Initialize({});
    EXPECT_THAT(Take(), testing::ElementsAre("not ready: NoProductsAvailable"));
    Initialize({{"chips", "Chips", 1.99f}, {"free", "Nothing", 0}});
    EXPECT_THAT(Take(), testing::ElementsAre("ready"));
    EXPECT_TRUE(store.isInitialized());
    EXPECT_FALSE(store.FindProduct("free")->availableToPurchase);

    for (const char* product : {"free", "unknown"}) {
        store.InitiatePurchase(product);
        EXPECT_FALSE(store.isSheetOpen());
    }
    store.InitiatePurchase("chips");
    EXPECT_TRUE(store.isSheetOpen());
    store.InitiatePurchase("chips");
    RunFrames();
    EXPECT_THAT(Take(),
                testing::ElementsAre("free failed: ProductUnavailable", "unknown failed: ProductUnavailable",
                                     "chips failed: ExistingPurchasePending"));

    store.Queue(DesktopStore::Answer::Failing(Failure::PaymentDeclined));
    store.Pay("chips");
    EXPECT_THAT(Take(), testing::ElementsAre("chips failed: PaymentDeclined"));
    EXPECT_THAT(store.Unconfirmed(), testing::IsEmpty());
}

TEST_F(DesktopStoreTest, AnAnswerIsReadFromItsName) {
    using Kind = DesktopStore::Answer::Kind;
    EXPECT_EQ(DesktopStore::Answer::Parse("pay")->kind, Kind::Pay);
    EXPECT_EQ(DesktopStore::Answer::Parse("withhold")->kind, Kind::Withhold);
    EXPECT_EQ(DesktopStore::Answer::Parse("usercancelled")->failure, Failure::UserCancelled);
    EXPECT_EQ(DesktopStore::Answer::Parse("PaymentDeclined")->kind, Kind::Fail);
    EXPECT_FALSE(DesktopStore::Answer::Parse("later"));
}

}  // namespace
