/*
 * Starts the desktop store on arbitrary bytes as its stored list of unconfirmed purchases and
 * checks that no payment is lost. A run prepares a fresh settings folder, initialises the store,
 * asks for a product that is still pending, pays for another and confirms it. Along the way it
 * compares three views: what the callbacks delivered, what the store lists as unconfirmed, and the
 * raw stored entries, which may include some that the store cannot read.
 */
#include <algorithm>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "platform/core/frame.h"
#include "platform/core/incidents.h"
#include "platform/core/json.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/io/app_paths.h"
#include "platform/io/stored_settings.h"

namespace {

namespace fs = std::filesystem;

// Where the store keeps what it has been paid for and the game has not yet confirmed.
constexpr std::string_view kUnconfirmedKey = "Store.Unconfirmed";
constexpr std::string_view kOrder =
    R"({"orderId": "fuzz-order", "payload": {"json": "{\"orderId\": \"fuzz-order\"}", "signature": "c2lnbg=="}})";

const ScratchFolder scratch("purchases_fuzzer");
int turn = 0;

// What the store's callbacks reported during one run. The lambdas write to it by reference.
struct Notes {
    bool isReady = false;
    bool isRefused = false;
    std::vector<StorePurchase> delivered;
    std::vector<std::string> pending;
};

// The stored list, read as JSON, when it is one.
std::optional<Json::Items> StoredItems() {
    const auto list = Json::TryParse(StoredSettings::GetString(kUnconfirmedKey));
    // For input that is no JSON array there are no entries to count, and the checks on stored
    // entries are skipped.
    if (!list || !list->isArray()) return std::nullopt;
    return list->items();
}

size_t CountOf(const std::vector<StorePurchase>& purchases, std::string_view productId) {
    return std::ranges::count(purchases, productId, &StorePurchase::productId);
}

}  // namespace

// The input is the stored list of unconfirmed purchases, as a start finds it in the settings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two folders in turn, so that the settings are always read anew.
    const fs::path folder = scratch / (turn++ % 2 == 0 ? "a" : "b");
    // The folder was last used two runs ago, and its old settings must not mix with this input.
    fs::remove_all(folder);
    AppPaths::set_dataFolder(folder);
    StoredSettings::SetString(kUnconfirmedKey, std::string_view(reinterpret_cast<const char*>(data), size));
    // Faults are counted, not thrown, so the number from before the start is needed to tell this
    // run's from earlier ones.
    const int faults = Incidents::Count(Incident::Kind::Fault);
    // Taken before the store starts, while the setting still holds the input itself.
    const std::optional<Json::Items> stored = StoredItems();

    DesktopStore& store = DesktopStore::Instance();
    // The instance is shared between runs, so a new store is assigned over it to drop the
    // purchases of the last one. The address is set afterwards, as the assignment would replace
    // it.
    store = DesktopStore();
    store.serverUrl = "http://127.0.0.1:1/store/";
    Notes notes;
    store.Initialize({{"chips", "Chips", 1.99f}, {"gems", "Gems", 4.99f}},
                     {.onInitialized = {NoOwner, [&] { notes.isReady = true; }},
                      .onInitializeFailed = {NoOwner, [&](Store::InitializationFailure,
                                                          std::string) { notes.isRefused = true; }},
                      .processPurchase = {NoOwner,
                                          [&](StorePurchase purchase) {
                                              notes.delivered.push_back(std::move(purchase));
                                              // Pending leaves the purchase unconfirmed, so it
                                              // stays listed until ConfirmPendingPurchase is
                                              // called.
                                              return Store::ProcessingResult::Pending;
                                          }},
                      .onPurchaseFailed = {NoOwner, [&](std::string product, Store::PurchaseFailure failure) {
                                               if (failure == Store::PurchaseFailure::ExistingPurchasePending)
                                                   notes.pending.push_back(product);
                                           }}});
    // The callbacks are checked after a frame has run, which gives the store its chance to report.
    Frame::Step();
    Check(notes.isReady && !notes.isRefused, "the store is ready whatever it kept");
    const std::vector<StorePurchase> kept = store.Unconfirmed();
    // Comparing whole lists also catches a purchase delivered twice or out of order.
    Check(notes.delivered == kept, "every purchase that reads is delivered at the start");

    // A product that waits for its confirmation is not sold again.
    if (CountOf(kept, "gems") > 0) {
        store.InitiatePurchase("gems");
        Frame::Step();
        Check(notes.pending == std::vector<std::string>{"gems"}, "a pending product is refused");
    }

    // No frame runs between this call and the checks, so the payment must be kept and delivered
    // within it.
    store.Paid("chips", std::string(kOrder), false);
    const std::vector<StorePurchase> paid = store.Unconfirmed();
    Check(paid.size() == kept.size() + 1 && std::equal(kept.begin(), kept.end(), paid.begin()) &&
              paid.back().transactionId == "fuzz-order",
          "a new payment is kept beside what was kept before");
    Check(notes.delivered.size() == kept.size() + 1 && notes.delivered.back() == paid.back(),
          "a new payment is delivered");

    // Every entry was paid for, also one that this version cannot read.
    if (stored) {
        // The stored list can be longer than the readable one. With three entries of which one
        // reads, the store lists one purchase and then two, while the stored entries go from three
        // to four.
        const std::optional<Json::Items> after = StoredItems();
        Check(after && after->size() == stored->size() + 1 &&
                  std::equal(stored->begin(), stored->end(), after->begin()),
              "a new payment is stored behind every entry stored before");
    }

    store.ConfirmPendingPurchase("chips");
    const std::vector<StorePurchase> confirmed = store.Unconfirmed();
    // The input may already hold chips. With two of them, the payment makes three and the
    // confirmation leaves two; which one it takes is not checked.
    Check(confirmed.size() == kept.size() && CountOf(confirmed, "chips") == CountOf(kept, "chips"),
          "a confirmation takes one purchase of its product");
    if (stored) Check(StoredItems()->size() == stored->size(), "a confirmation takes one entry and no more");
    Check(Incidents::Count(Incident::Kind::Fault) == faults, "nothing faults");
    return 0;
}
