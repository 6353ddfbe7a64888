#pragma once

#include <optional>
#include <string>

#include "platform/core/replaceable.h"

// All that the lobby needs of the purchase manager: the purchases that an earlier run left unconfirmed.
class PendingPurchases : public Replaceable<PendingPurchases> {
public:
    static PendingPurchases& Default();

    // Whether one waits, and no purchase is under way.
    virtual bool Check() const = 0;
    // Takes the first for processing, and gives the store's receipt of it, which is JSON.
    virtual std::optional<std::string> Process() = 0;
    // Sends that one to the lobby server. It is under way until the reply has been handled.
    virtual void LobbySendServer(const std::string& transactionId) = 0;
    virtual bool isProcessing() const = 0;
};
