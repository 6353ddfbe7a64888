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

    // The outcome of any purchase. There is no reply when it failed before it reached the server.
    ActionList<bool, Ref<CLLSBuyItemAck>> OnChangeEventPurchase;
    // The product whose outcome is being raised, so that a window takes only its own purchase's.
    std::string outcomeProduct;
    bool IsOutcomeOf(const std::string& productname) const {
        return outcomeProduct.empty() || outcomeProduct == productname;
    }
    // The player has closed the result window.
    ActionList<> onSuccessBuyItem;
};
