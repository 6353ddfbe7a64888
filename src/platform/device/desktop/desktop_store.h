#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/desktop/store_sheet.h"
#include "platform/device/store.h"

// A store that behaves like a phone's. Its payments are signed by a store server (the stand-in plays one),
// whose key the game never sees. Unconfirmed purchases are kept in the data folder.
class DesktopStore final : public Store {
public:
    // What happens once the player presses Buy.
    struct Answer {
        NAMED_MEMBER_ENUM(Kind, int, Pay, Withhold, Fail);
        Kind kind = Kind::Pay;
        // For Fail.
        PurchaseFailure failure = PurchaseFailure::Unknown;

        static Answer Failing(PurchaseFailure failure) { return {Kind::Fail, failure}; }
        // "pay", "withhold" (paid, and delivered only at the next start) or a failure such as
        // "PaymentDeclined". None for anything else.
        static std::optional<Answer> Parse(std::string_view text);
    };

    static DesktopStore& Instance();

    // Where the store server's pages are, ending in "/". Without one, purchasing is unavailable.
    std::string serverUrl;
    // For the purchases after the queued ones.
    Answer usual;
    // Set to make the next initialisations fail.
    std::optional<InitializationFailure> initializationFailure;

    void Queue(Answer answer) { queued_.push_back(answer); }
    // Paid, and not yet confirmed, oldest first. A stored entry that does not read is logged and passed over.
    std::vector<StorePurchase> Unconfirmed() const;
    int sheetCount() const { return sheetCount_; }
    bool isSheetOpen() const { return sheet_ && sheet_->isOpen(); }
    // A payment has been asked of the store server, whose answer has not come.
    bool isPaying() const { return isPaying_; }

    void Initialize(std::vector<StoreProductDefinition> catalogue, Listener listener) override;
    bool isInitialized() const override { return isInitialized_; }
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    bool isBusy() const override { return isSheetOpen() || isPaying_; }
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(Action<bool> onRestored) override;

    // For the store's own routines.
    void FinishInitializing();
    void CompleteInitializing();
    void Pay(const std::string& productId);
    void Paid(const std::string& productId, const std::string& serverReply, bool isWithheld);
    // Keeps, as unconfirmed, the order that the store server found for a payment whose answer was lost; false
    // when the server's reply is not an order.
    bool Recovered(const std::string& productId, std::string_view serverReply);
    // The purchase that the store server's reply makes, with the receipt that a phone's store would give;
    // none when the reply is not an order.
    static std::optional<StorePurchase> PurchaseIn(const std::string& productId,
                                                   std::string_view serverReply);
    void Deliver(const StorePurchase& purchase);
    void Fail(const std::string& productId, PurchaseFailure failure);

private:
    std::vector<StoreProductDefinition> catalogue_;
    Listener listener_;
    bool isInitialized_ = false;
    bool isPaying_ = false;
    std::deque<Answer> queued_;
    Ref<StoreSheet> sheet_;
    int sheetCount_ = 0;
};
