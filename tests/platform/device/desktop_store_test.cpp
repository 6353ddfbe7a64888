/*
 * Drives the desktop store through start, purchase, confirmation and restart, and compares what it
 * reports with lists of short strings. Listener callbacks append to notes, frames are run by hand
 * so that answers can arrive, and Take empties the list between steps. The store is one shared
 * instance, while its unconfirmed and pending payments lie in stored settings, which some tests
 * write beforehand to imitate an earlier run. The last fixture adds a local HTTP server, so that a
 * payment can be charged while its answer is lost.
 */
#include "platform/device/desktop/desktop_store.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/core/json.h"
#include "platform/io/app_paths.h"
#include "platform/io/stored_settings.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Failure = Store::PurchaseFailure;

class DesktopStoreTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the folder already exists when its path is
    // handed over.
    DesktopStoreTest() { AppPaths::set_dataFolder(folder.path()); }

    // Starts the store with a listener that turns each callback into one note, then runs frames so
    // that the answer can arrive. A test that needs stored data or a server address must set it
    // before this call.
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
                                                  // Pending leaves the purchase unconfirmed, so it
                                                  // stays in the stored list until
                                                  // ConfirmPendingPurchase is called for its product.
                                                  return Store::ProcessingResult::Pending;
                                              }},
                          .onPurchaseFailed = {NoOwner, [this](std::string product, Failure reason) {
                                                   notes.push_back(product + " failed: " + EnumName(reason));
                                               }}});
        // The answer may not come from inside Initialize itself: callers can rely on their own
        // set-up being finished before a callback runs.
        EXPECT_THAT(notes, testing::IsEmpty());
        RunFrames();
    }

    // Emptying the list as it is read makes the next check see only what happened since this one.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    TempFolder folder;
    DesktopStore& store = DesktopStore::Instance();
    std::vector<std::string> notes;
};

TEST_F(DesktopStoreTest, AnswersOnALaterFrameAndRefusesWhatItCannotSell) {
    // This step counts on the store having no server address yet, which makes both the start and a
    // purchase fail as PurchasingUnavailable.
    Initialize({{"chips", "Chips", 1.99f}});
    EXPECT_THAT(Take(), testing::ElementsAre("not ready: PurchasingUnavailable"));
    store.InitiatePurchase("chips");
    RunFrames();
    EXPECT_THAT(Take(), testing::ElementsAre("chips failed: PurchasingUnavailable"));

    // Having an address is enough for the store to become ready; no step below needs an answer
    // from it.
    store.serverUrl = "http://127.0.0.1:1/store/";
    Initialize({});
    EXPECT_THAT(Take(), testing::ElementsAre("not ready: NoProductsAvailable"));
    // A price of 0 makes a product unsellable but does not spoil the catalogue: it can still be
    // found, and the store is ready because chips can be sold.
    Initialize({{"chips", "Chips", 1.99f}, {"free", "Nothing", 0}});
    EXPECT_THAT(Take(), testing::ElementsAre("ready"));
    EXPECT_TRUE(store.isInitialized());
    EXPECT_FALSE(store.FindProduct("free")->availableToPurchase);

    // Refusals open no sheet. Their failures are noted only once frames run, which is why they are
    // checked further down, together and in the order of the calls.
    for (const char* product : {"free", "unknown"}) {
        store.InitiatePurchase(product);
        EXPECT_FALSE(store.isSheetOpen());
    }
    store.InitiatePurchase("chips");
    EXPECT_TRUE(store.isSheetOpen());
    // The sheet for the first request is still open, so the second is refused and the first is
    // left as it was.
    store.InitiatePurchase("chips");
    RunFrames();
    EXPECT_THAT(Take(),
                testing::ElementsAre("free failed: ProductUnavailable", "unknown failed: ProductUnavailable",
                                     "chips failed: ExistingPurchasePending"));

    // A queued answer decides the payment that follows. Its failure is expected as soon as Pay
    // returns, with no frame run in between, and nothing is left to confirm.
    store.Queue(DesktopStore::Answer::Failing(Failure::PaymentDeclined));
    store.Pay("chips");
    EXPECT_THAT(Take(), testing::ElementsAre("chips failed: PaymentDeclined"));
    EXPECT_THAT(store.Unconfirmed(), testing::IsEmpty());
}

// The name of a failure is matched without regard to case, and gives an answer of kind Fail that
// carries that failure. An unknown name gives no answer at all.
TEST_F(DesktopStoreTest, AnAnswerIsReadFromItsName) {
    using Kind = DesktopStore::Answer::Kind;
    EXPECT_EQ(DesktopStore::Answer::Parse("pay")->kind, Kind::Pay);
    EXPECT_EQ(DesktopStore::Answer::Parse("withhold")->kind, Kind::Withhold);
    EXPECT_EQ(DesktopStore::Answer::Parse("usercancelled")->failure, Failure::UserCancelled);
    EXPECT_EQ(DesktopStore::Answer::Parse("PaymentDeclined")->kind, Kind::Fail);
    EXPECT_FALSE(DesktopStore::Answer::Parse("later"));
}

// A stored list with entries that do not read, and what of it is good.
struct StoredCase {
    // Raw text for the setting, which need not be valid JSON.
    std::string stored;
    // The notes expected after "ready", in order.
    std::vector<std::string> delivered;
};

class DesktopStoreStored : public DesktopStoreTest, public testing::WithParamInterface<StoredCase> {};

// The receipt is a string that holds JSON, and its Payload is again a string, hence the escaped
// quotes.
constexpr std::string_view kGood =
    R"({"productId": "chips", "transactionId": "GPA.1", "receipt": "{\"Payload\": \"{}\"}"})";

// In the format strings {} takes kGood and {{}} stands for a literal {}, so the fourth case is a
// list of the good entry, an empty object and a plain string. The last case is not JSON at all. A
// good entry has to come first, since the test removes it from the front.
INSTANTIATE_TEST_SUITE_P(Cases, DesktopStoreStored,
                         testing::Values(StoredCase{"[1]", {}}, StoredCase{R"([{"productId": [1]}])", {}},
                                         StoredCase{fmt::format("[{}, 1]", kGood), {"delivered chips"}},
                                         StoredCase{fmt::format(R"([{}, {{}}, "chips"])", kGood),
                                                    {"delivered chips"}},
                                         StoredCase{"[{", {}}));

// What cannot be read is passed over and kept; the store still sells, and keeps every new payment.
TEST_P(DesktopStoreStored, AnEntryThatDoesNotReadIsPassedOverAndKept) {
    // Must be stored before Initialize, which is where the entries are read and delivered.
    StoredSettings::SetString("Store.Unconfirmed", GetParam().stored);
    const std::optional<Json> before = Json::TryParse(GetParam().stored);
    store.serverUrl = "http://127.0.0.1:1/store/";
    Initialize({{"chips", "Chips", 1.99f}, {"gems", "Gems", 0.99f}});
    std::vector<std::string> expected = {"ready"};
    expected.insert(expected.end(), GetParam().delivered.begin(), GetParam().delivered.end());
    EXPECT_THAT(Take(), testing::ElementsAreArray(expected));

    store.InitiatePurchase("gems");
    EXPECT_TRUE(store.isSheetOpen());
    EXPECT_EQ(store.sheetCount(), 1);
    store.Paid("gems", R"({"orderId": "GPA.2", "payload": {}})", true);
    // Where chips was delivered this removes its entry; in the other cases there is nothing to
    // confirm and the list must stay as it is.
    store.ConfirmPendingPurchase("chips");
    EXPECT_THAT(Take(), testing::IsEmpty());
    ASSERT_EQ(store.Unconfirmed().size(), 1);
    EXPECT_EQ(store.Unconfirmed()[0].productId, "gems");

    // Builds the list expected in the settings. Text that is no list is kept whole as one string
    // entry, so "[{" becomes a list of that string and the gems purchase. From the good entry
    // followed by 1, the confirmed chips goes and 1 and gems remain.
    Json::Items kept = before && before->isArray() ? before->items() : Json::Items{Json(GetParam().stored)};
    if (!GetParam().delivered.empty()) kept.erase(kept.begin());
    kept.push_back(ToJson(store.Unconfirmed()[0]));
    EXPECT_EQ(Json::Parse(StoredSettings::GetString("Store.Unconfirmed")), Json::Array(kept));
}

// A store server that keeps its orders by the key they were paid with, and can lose its answer to a payment
// it has taken, as a game that ends meanwhile does.
class DesktopStoreAndItsServer : public DesktopStoreTest {
protected:
    DesktopStoreAndItsServer() {
        server.Post("/store/purchases", [this](const httplib::Request& request, httplib::Response& response) {
            const Json order = Json::Parse(request.body);
            // Handlers run on the server's threads, so the orders are touched only under this
            // lock.
            const std::lock_guard lock(mutex);
            // A key not seen before gets an empty reply here, which marks it as not yet charged.
            // Posting the same key again finds the first reply and charges nothing.
            std::string& reply = orders[order["key"].AsString()];
            if (reply.empty()) {
                ++charges;
                reply = fmt::format(R"({{"orderId": "GPA.{}", "payload": {{}}}})", charges);
            }
            // The order is recorded by now, so losing the answer does not undo the charge.
            if (!losesAnswers) return response.set_content(reply, "application/json");
            // Cut off before the end of its body.
            response.set_content_provider(100, "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        server.Get("/store/orders", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // Counted before the search, so that asking about an unknown key shows up as well.
            ++lookups;
            const auto found = orders.find(request.get_param_value("key"));
            if (found == orders.end()) return void(response.status = 404);
            response.set_content(found->second, "application/json");
        });
        server.set_keep_alive_max_count(1);
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        store.serverUrl = fmt::format("http://127.0.0.1:{}/store/", port);
    }

    // The server must stop before the join, or the thread would never leave its listening loop.
    // Clearing the address keeps the shared store from pointing at a server that is gone.
    ~DesktopStoreAndItsServer() override {
        store.serverUrl.clear();
        server.stop();
        thread.join();
    }

    // As at a start, with the server's answers coming in real time.
    std::vector<std::string> Start() {
        // Returns at the first note, so the tests rely on earlier payments having been asked
        // about, and deliveries made, by the time "ready" is seen.
        store.Initialize({{"chips", "Chips", 1.99f}}, TakeNotes());
        EXPECT_TRUE(
            RunUntil([&] { return !notes.empty() || (std::this_thread::sleep_for(1ms), false); }, 40));
        return Take();
    }

    // Notes the transaction instead of the product, so that a delivery can be matched to its
    // charge. A failed start leaves no note, and Start then fails by running out of time.
    Store::Listener TakeNotes() {
        return {.onInitialized = {NoOwner, [this] { notes.push_back("ready"); }},
                .onInitializeFailed = {NoOwner, [](Store::InitializationFailure, std::string) {}},
                .processPurchase = {NoOwner,
                                    [this](StorePurchase purchase) {
                                        notes.push_back("delivered " + purchase.transactionId);
                                        return Store::ProcessingResult::Pending;
                                    }},
                .onPurchaseFailed = {NoOwner, [this](std::string product, Failure reason) {
                                         notes.push_back(product + " failed: " + EnumName(reason));
                                     }}};
    }

    // A setting that was never written reads the same as an empty list.
    std::string Pending() { return StoredSettings::GetString("Store.Pending", "[]"); }

    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    // Payment key to the reply that was made for it.
    std::map<std::string, std::string> orders;
    std::atomic<int> charges = 0;
    std::atomic<int> lookups = 0;
    std::atomic<bool> losesAnswers = false;
};

// What the server charged is delivered at the next start, once, however its answer was lost; what it never
// charged is forgotten without a charge.
TEST_F(DesktopStoreAndItsServer, APaymentWhoseAnswerWasLostIsDeliveredAtTheNextStart) {
    EXPECT_THAT(Start(), testing::ElementsAre("ready"));
    losesAnswers = true;
    store.Pay("chips");
    EXPECT_TRUE(RunUntil([&] { return !store.isPaying() || (std::this_thread::sleep_for(1ms), false); }, 40));
    // The store cannot tell whether it was charged, so it reports Unknown and keeps the payment
    // noted under Store.Pending for the next start.
    EXPECT_THAT(Take(), testing::ElementsAre("chips failed: Unknown"));
    EXPECT_THAT(store.Unconfirmed(), testing::IsEmpty());
    EXPECT_NE(Pending(), "[]");

    // Asked about while the server cannot be reached, it stays noted.
    const std::string address = std::exchange(store.serverUrl, "http://127.0.0.1:1/store/");
    EXPECT_THAT(Start(), testing::ElementsAre("ready"));
    EXPECT_NE(Pending(), "[]");

    // Answers to payments are still being lost, but looking up an order is not affected by that
    // switch.
    store.serverUrl = address;
    EXPECT_THAT(Start(), testing::ElementsAre("ready", "delivered GPA.1"));
    EXPECT_EQ(Pending(), "[]");
    // The purchase was delivered but not confirmed, so it comes again at each start, now from the
    // unconfirmed list.
    EXPECT_THAT(Start(), testing::ElementsAre("ready", "delivered GPA.1"));
    ASSERT_EQ(store.Unconfirmed().size(), 1);
    EXPECT_EQ(store.Unconfirmed()[0],
              *DesktopStore::PurchaseIn("chips", R"({"orderId": "GPA.1", "payload": {}})"));
    store.ConfirmPendingPurchase("chips");

    // Noted, and never posted: the game ended first.
    StoredSettings::SetString("Store.Pending", R"([{"key": "5e1dd0a1c0ffee", "productId": "chips"}])");
    // The next start must ask about the noted key exactly once; the 404 then clears the note
    // without a charge.
    const int lookupsBefore = lookups;
    EXPECT_THAT(Start(), testing::ElementsAre("ready"));
    EXPECT_EQ(lookups, lookupsBefore + 1);
    EXPECT_EQ(Pending(), "[]");
    EXPECT_THAT(store.Unconfirmed(), testing::IsEmpty());
    EXPECT_EQ(charges, 1);
}

}  // namespace
