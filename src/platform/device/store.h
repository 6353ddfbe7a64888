#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"
#include "platform/core/replaceable.h"

// A product that the game sells through the device's store. Every one is consumable: it can be bought again
// once its last purchase has been confirmed.
struct StoreProductDefinition {
    std::string id;
    // What the store's own sheet shows.
    std::string title;
    float priceUsd = 0;

    bool operator==(const StoreProductDefinition&) const = default;
};

struct StoreProduct {
    StoreProductDefinition definition;
    bool availableToPurchase = false;
};

// One payment, as the store hands it over until it is confirmed.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    // JSON with "Store", "TransactionID" and "Payload". The payload is JSON text too: the store's "json" text
    // (holding "orderId", "productId" and "purchaseTime") and its "signature" of that text.
    std::string receipt;

    bool operator==(const StorePurchase&) const = default;
    JSON_FIELDS(productId, transactionId, receipt)
};

// The device's store. Its answers come on later frames, never inside the call that asked.
//
//     Store::Default().Initialize(catalogue, listener);
//     ... listener.processPurchase: send the receipt to the game's server, and answer Pending;
//     ... once the server has judged it: Store::Default().ConfirmPendingPurchase(productId);
//
// A purchase that is not confirmed is delivered again at every initialisation, also after the app was
// killed, until it is.
class Store : public Replaceable<Store> {
public:
    NAMED_MEMBER_ENUM(InitializationFailure, int, PurchasingUnavailable = 0, NoProductsAvailable = 1,
                      AppNotKnown = 2);
    NAMED_MEMBER_ENUM(PurchaseFailure, int, PurchasingUnavailable = 0, ExistingPurchasePending = 1,
                      ProductUnavailable = 2, SignatureInvalid = 3, UserCancelled = 4, PaymentDeclined = 5,
                      DuplicateTransaction = 6, Unknown = 7);
    NAMED_MEMBER_ENUM(ProcessingResult, int, Complete, Pending);

    struct Listener {
        Action<> onInitialized;
        Action<InitializationFailure, std::string> onInitializeFailed;
        // Complete confirms the purchase at once; Pending keeps it until ConfirmPendingPurchase.
        Callback<ProcessingResult(StorePurchase)> processPurchase;
        Action<std::string, PurchaseFailure> onPurchaseFailed;
    };

    static Store& Default();

    virtual void Initialize(std::vector<StoreProductDefinition> catalogue, Listener listener) = 0;
    virtual bool isInitialized() const = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    // Shows the store's own sheet, in which the player pays or backs out.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Its sheet is up, or it is still taking a payment: an answer is on its way. Once it is not, a purchase
    // that it has neither delivered nor failed may be held back for as long as the store likes.
    virtual bool isBusy() const = 0;
    // Of the oldest unconfirmed purchase of that product. Nothing when there is none.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Only Apple's stores restore; elsewhere the answer is false.
    virtual void RestoreTransactions(Action<bool> onRestored) = 0;
};
