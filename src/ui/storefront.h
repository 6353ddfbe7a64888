#pragma once

#include <string>

#include "platform/core/action_list.h"
#include "platform/core/ref.h"
#include "platform/core/replaceable.h"

struct CLLSBuyItemAck;

// All that a package window needs of the store: the purchase manager, the result window and the hub.
class Storefront : public Replaceable<Storefront> {
public:
    static Storefront& Default();

    // False when the store is not ready, which it tells the player itself. No outcome follows then.
    virtual bool BuyProductPurchase(const std::string& productname, int gameNumber) = 0;

    virtual void RegisterResultWindow() = 0;
    // Opens the result window, from which the chips fly to the top bar.
    virtual void ShowBuyResult(Ref<CLLSBuyItemAck> reply) = 0;
    // Raises the hub on its event tab.
    virtual void ShowEventTab() = 0;
    // Tells the event service that a step of a relay has been bought.
    virtual void PutEvent(const std::string& eventId, const std::string& item) = 0;

    // The outcome of any purchase. There is no reply when it failed before it reached the server. A window
    // takes only its own purchase's (OwnPurchase).
    ActionList<bool, Ref<CLLSBuyItemAck>> OnChangeEventPurchase;
    // The player has closed the result window.
    ActionList<> onSuccessBuyItem;

    // Raises OnChangeEventPurchase with the outcome of a purchase of the product. True when the window that
    // bought it took it as its own.
    bool RaiseOutcome(const std::string& productname, bool isSuccess, Ref<CLLSBuyItemAck> reply);
    // For a handler of OnChangeEventPurchase: whether the outcome being raised is of the product, which the
    // handler then takes. An outcome raised without a product is anyone's.
    bool TakeOutcome(const std::string& productname);

private:
    std::string outcomeProduct_;
    bool isOutcomeTaken_ = false;
};
