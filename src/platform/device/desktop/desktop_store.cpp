/*
 * Sells products through a payment sheet and a store server, and keeps payments in the stored
 * settings so that they outlive the run. A purchase goes from InitiatePurchase to the sheet, then
 * through Pay and Charge to Paid, which puts it in the unconfirmed list before Deliver hands it to
 * the listener. It leaves that list only through ConfirmPendingPurchase. Initialisation first asks
 * the server about payments left pending, then delivers what is still unconfirmed. The routines
 * wait for a frame or a reply, then call back into the single instance, which holds the listener.
 */
#include "platform/device/desktop/desktop_store.h"

#include <algorithm>

#include "platform/core/console.h"
#include "platform/core/json.h"
#include "platform/core/scheduler.h"
#include "platform/device/desktop/installation.h"
#include "platform/io/http.h"
#include "platform/io/stored_settings.h"

namespace {

// StorePurchase records, oldest first: Paid and Recovered append to them, ConfirmPendingPurchase
// removes.
constexpr std::string_view kUnconfirmedKey = "Store.Unconfirmed";
// The payments asked of the store server whose answer has not come: {"key", "productId"} each, oldest first.
constexpr std::string_view kPendingKey = "Store.Pending";

// The stored list as it stands. What does not read stays in it: each purchase there was paid for, and a
// later version may read what this one cannot.
Json StoredList() {
    const std::string text = StoredSettings::GetString(kUnconfirmedKey, "[]");
    const std::optional<Json> list = Json::TryParse(text);
    if (list && list->isArray()) return *list;
    // Text that is not JSON goes in as a string, any other value as it is: abc becomes ["abc"],
    // and {"a":1} becomes [{"a":1}]. Callers change this list and write it back, so what did not
    // read survives the write.
    return Json::Array({list ? *list : Json(text)});
}

// None for an entry that FromJson rejects with a Fault or that names no product. Callers pass over
// such an entry but leave it stored.
std::optional<StorePurchase> PurchaseOf(const Json& entry) {
    try {
        StorePurchase purchase = FromJson<StorePurchase>(entry);
        if (!purchase.productId.empty()) return purchase;
    } catch (const Fault&) {
    }
    return std::nullopt;
}

void WriteList(const Json& list) {
    StoredSettings::SetString(kUnconfirmedKey, list.Dump());
}

Json PendingList() {
    const std::optional<Json> list = Json::TryParse(StoredSettings::GetString(kPendingKey, "[]"));
    return list && list->isArray() ? *list : Json::Array();
}

// Entries without a text key are kept, and a key that is not in the list removes nothing.
void ForgetPending(const std::string& key) {
    Json::Items kept = PendingList().items();
    std::erase_if(
        kept, [&](const Json& entry) { return entry["key"].isString() && entry["key"].AsString() == key; });
    StoredSettings::SetString(kPendingKey, Json::Array(std::move(kept)).Dump());
}

// Asks the store server what became of each payment whose answer never came (the game may have ended
// before), keeps what was paid as an unconfirmed purchase and forgets what was never charged. A payment the
// server cannot be asked about now is asked about at the next start.
Routine SettlePending() {
    DesktopStore& store = DesktopStore::Instance();
    // A snapshot: ForgetPending rewrites the stored list during the loop, which goes on over this
    // one.
    const Json pending = PendingList();
    for (const Json& entry : pending.items()) {
        if (!entry["key"].isString() || !entry["productId"].isString()) {
            Console::Warning("A pending payment does not read, and is passed over: " + entry.Dump());
            continue;
        }
        const std::string key = entry["key"].AsString();
        // The device id and the key must be the ones that Charge sent, or the server could not
        // match the order.
        const auto request =
            Http::Get(store.serverUrl + "orders?device=" + Installation::Id("store") + "&key=" + key);
        co_yield request->Completion();
        // Tested before failed(), so that a 404 counts as the answer that nothing was charged, and
        // the entry goes. After any other failure the entry stays.
        if (request->status() == 404) {
            ForgetPending(key);
        } else if (request->failed()) {
            Console::Warning("The store server cannot say what became of a payment: " + request->error());
        } else if (store.Recovered(entry["productId"].AsString(), request->body())) {
            // By now the purchase is in the unconfirmed list, from which CompleteInitializing
            // delivers it after the loop.
            ForgetPending(key);
        }
    }
    store.CompleteInitializing();
}

Routine InitializeLater() {
    // Lets Initialize return before the listener hears anything.
    co_yield NextFrame;
    DesktopStore::Instance().FinishInitializing();
}

Routine AnswerLater(Action<bool> onRestored) {
    co_yield NextFrame;
    onRestored(false);
}

Routine FailLater(std::string productId, Store::PurchaseFailure failure) {
    co_yield NextFrame;
    DesktopStore::Instance().Fail(productId, failure);
}

// The store server makes the order and signs it. The payment is noted under a key of its own before it is
// asked for, so that an answer lost on the way, or a game that ends meanwhile, does not lose what was paid:
// the server keeps the order by its key.
Routine Charge(std::string productId, bool isWithheld) {
    const std::string key = Installation::FreshId();
    Json pending = PendingList();
    pending.Add(Json::Object({{"key", key}, {"productId", productId}}));
    StoredSettings::SetString(kPendingKey, pending.Dump());
    const Json order =
        Json::Object({{"productId", productId}, {"device", Installation::Id("store")}, {"key", key}});
    const auto request = Http::Post(DesktopStore::Instance().serverUrl + "purchases", order.Dump(),
                                    {{"Content-Type", "application/json"}});
    co_yield request->Completion();
    if (request->failed()) {
        Console::Warning("The store server did not take the payment: " + request->error());
        // The pending entry stays, because the server may have charged before its answer was lost.
        // SettlePending asks about it at a later initialisation.
        DesktopStore::Instance().Fail(productId, Store::PurchaseFailure::Unknown);
        co_return;
    }
    DesktopStore::Instance().Paid(productId, request->body(), isWithheld);
    // Comes after Paid, which stores the purchase. If the game ends between the two, the payment
    // is in both lists and Recovered does not add it twice; in the other order it could be in
    // neither.
    ForgetPending(key);
}

}  // namespace

Store& Store::Default() {
    return DesktopStore::Instance();
}

DesktopStore& DesktopStore::Instance() {
    return Immortal<DesktopStore>();
}

std::optional<DesktopStore::Answer> DesktopStore::Answer::Parse(std::string_view text) {
    if (text == "pay") return Answer{};
    if (text == "withhold") return Answer{Kind::Withhold};
    if (const auto failure = ParseEnum<PurchaseFailure>(text, true)) return Failing(*failure);
    return std::nullopt;
}

std::vector<StorePurchase> DesktopStore::Unconfirmed() const {
    std::vector<StorePurchase> purchases;
    const Json list = StoredList();
    for (const Json& entry : list.items()) {
        if (auto purchase = PurchaseOf(entry)) {
            purchases.push_back(std::move(*purchase));
        } else {
            Console::Warning("An unconfirmed purchase does not read, and is passed over: " + entry.Dump());
        }
    }
    return purchases;
}

void DesktopStore::Initialize(std::vector<StoreProductDefinition> catalogue, Listener listener) {
    catalogue_ = std::move(catalogue);
    listener_ = std::move(listener);
    Scheduler::Start(InitializeLater());
}

void DesktopStore::FinishInitializing() {
    // A failure that was set takes precedence; an empty server address alone gives
    // PurchasingUnavailable.
    if (serverUrl.empty() || initializationFailure) {
        const auto failure = initializationFailure.value_or(InitializationFailure::PurchasingUnavailable);
        return listener_.onInitializeFailed(failure, "The store cannot be reached");
    }
    if (catalogue_.empty())
        return listener_.onInitializeFailed(InitializationFailure::NoProductsAvailable, "Nothing is sold");
    if (PendingList().items().empty()) return CompleteInitializing();
    Scheduler::Start(SettlePending());
}

void DesktopStore::CompleteInitializing() {
    // Set before the listener is told, so that a purchase started from inside onInitialized is not
    // refused as unavailable.
    isInitialized_ = true;
    listener_.onInitialized();
    // Unconfirmed returns a copy, so a Complete answer can remove the stored entry while this loop
    // runs.
    for (const StorePurchase& purchase : Unconfirmed()) Deliver(purchase);
}

std::optional<StoreProduct> DesktopStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(catalogue_, id, &StoreProductDefinition::id);
    if (found == catalogue_.end()) return std::nullopt;
    // A product priced at 0 is found but cannot be bought: InitiatePurchase answers
    // ProductUnavailable.
    return StoreProduct{*found, found->priceUsd > 0};
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    const auto product = FindProduct(productId);
    using enum PurchaseFailure;
    if (!isInitialized_) return void(Scheduler::Start(FailLater(productId, PurchasingUnavailable)));
    if (!product || !product->availableToPurchase)
        return void(Scheduler::Start(FailLater(productId, ProductUnavailable)));
    // A phone's store sells a consumable again only once its last purchase has been confirmed.
    const auto unconfirmed = Unconfirmed();
    const bool isUnconfirmed =
        std::ranges::find(unconfirmed, productId, &StorePurchase::productId) != unconfirmed.end();
    // An open sheet or a running payment blocks every product, an unconfirmed purchase only its
    // own. With A unconfirmed and nothing else under way, B can be bought while A fails.
    if (isSheetOpen() || isPaying_ || isUnconfirmed)
        return void(Scheduler::Start(FailLater(productId, ExistingPurchasePending)));

    ++sheetCount_;
    // The member has to hold the Ref, or the sheet would close at once. The callback runs after
    // this call has returned, so it captures its own copy of the id.
    sheet_ = StoreSheet::Open(product->definition.title, product->definition.priceUsd,
                              Action<bool>(NoOwner, [productId](bool isPaid) {
                                  DesktopStore& store = DesktopStore::Instance();
                                  if (isPaid) return store.Pay(productId);
                                  store.Fail(productId, PurchaseFailure::UserCancelled);
                              }));
}

void DesktopStore::Pay(const std::string& productId) {
    // A queued answer serves one payment, and the usual one serves those after the queue. With one
    // Withhold queued and the usual answer left at Pay, the first payment is withheld and the
    // second delivered.
    Answer answer = usual;
    if (!queued_.empty()) {
        answer = queued_.front();
        queued_.pop_front();
    }
    // A scripted failure ends here: the server is not asked and no pending entry is made.
    if (answer.kind == Answer::Kind::Fail) return Fail(productId, answer.failure);
    isPaying_ = true;
    Scheduler::Start(Charge(productId, answer.kind == Answer::Kind::Withhold));
}

void DesktopStore::Paid(const std::string& productId, const std::string& serverReply, bool isWithheld) {
    isPaying_ = false;
    const std::optional<StorePurchase> purchase = PurchaseIn(productId, serverReply);
    if (!purchase) return Fail(productId, PurchaseFailure::Unknown);
    // Stored before Deliver, because a Complete answer makes ConfirmPendingPurchase look for the
    // entry in the stored list. A withheld purchase rests there until the next initialisation
    // delivers it.
    Json kept = StoredList();
    kept.Add(ToJson(*purchase));
    WriteList(kept);
    if (!isWithheld) Deliver(*purchase);
}

bool DesktopStore::Recovered(const std::string& productId, std::string_view serverReply) {
    const std::optional<StorePurchase> purchase = PurchaseIn(productId, serverReply);
    if (!purchase) {
        Console::Warning("The store server's order does not read, and is asked for again: " +
                         std::string(serverReply));
        return false;
    }
    // It may have been kept just before the game ended.
    const auto unconfirmed = Unconfirmed();
    // Compared by transaction and not by product, since the same product can be paid for more than
    // once.
    if (std::ranges::find(unconfirmed, purchase->transactionId, &StorePurchase::transactionId) ==
        unconfirmed.end()) {
        Json kept = StoredList();
        kept.Add(ToJson(*purchase));
        WriteList(kept);
    }
    return true;
}

std::optional<StorePurchase> DesktopStore::PurchaseIn(const std::string& productId,
                                                      std::string_view serverReply) {
    const auto reply = Json::TryParse(serverReply);
    if (!reply || !(*reply)["orderId"].isString() || !(*reply)["payload"].isObject()) return std::nullopt;
    const std::string& orderId = (*reply)["orderId"].AsString();
    // The payload object is dumped to text, so the receipt is JSON that holds JSON as a string.
    // Order "A1" with the payload {"json":"x"} gives the TransactionID "A1" and, as Payload, the
    // text {"json":"x"}.
    const Json receipt = Json::Object(
        {{"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", (*reply)["payload"].Dump()}});
    return StorePurchase{productId, orderId, receipt.Dump()};
}

void DesktopStore::Deliver(const StorePurchase& purchase) {
    if (listener_.processPurchase(purchase) == ProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.productId);
}

void DesktopStore::Fail(const std::string& productId, PurchaseFailure failure) {
    // Cleared first, so that no payment counts as under way when the listener is told.
    isPaying_ = false;
    listener_.onPurchaseFailed(productId, failure);
}

void DesktopStore::ConfirmPendingPurchase(const std::string& productId) {
    Json::Items kept = StoredList().items();
    // Stops at the first match, which is the oldest because purchases are appended. Entries that
    // do not read cannot match, and are written back with the rest.
    const auto found = std::ranges::find_if(kept, [&](const Json& entry) {
        const auto purchase = PurchaseOf(entry);
        return purchase && purchase->productId == productId;
    });
    if (found == kept.end()) return;
    kept.erase(found);
    WriteList(Json::Array(std::move(kept)));
}

void DesktopStore::RestoreTransactions(Action<bool> onRestored) {
    Scheduler::Start(AnswerLater(std::move(onRestored)));
}
