/*
 * Raises a purchase's outcome and learns whether a handler took it. The product and the flag are
 * saved and restored around the raise, so an outcome raised from within a handler leaves the outer
 * one intact.
 */
#include "ui/storefront.h"

#include <utility>

bool Storefront::RaiseOutcome(const std::string& productname, bool isSuccess, Ref<CLLSBuyItemAck> reply) {
    const std::string outer = std::exchange(outcomeProduct_, productname);
    const bool wasTaken = std::exchange(isOutcomeTaken_, false);
    OnChangeEventPurchase.Raise(isSuccess, std::move(reply));
    outcomeProduct_ = outer;
    return std::exchange(isOutcomeTaken_, wasTaken);
}

bool Storefront::TakeOutcome(const std::string& productname) {
    if (!outcomeProduct_.empty() && outcomeProduct_ != productname) return false;
    isOutcomeTaken_ = true;
    return true;
}
