/*
 * Ties one window's handler to one purchase: Start listens, Takes picks out the matching outcome,
 * and Stop ends the listening. A set handler_ means that a purchase is under way.
 */
#include "ui/own_purchase.h"

#include "ui/storefront.h"

bool OwnPurchase::Start(Handler handler, std::string productname, int gameNumber) {
    return Start(std::move(handler), productname,
                 [&] { return Storefront::Current().BuyProductPurchase(productname, gameNumber); });
}

bool OwnPurchase::Start(Handler handler, std::string productname, const std::function<bool()>& start) {
    Stop();
    handler_ = std::move(handler);
    productname_ = std::move(productname);
    // Added before start() runs, so that an outcome raised inside it is heard too.
    Storefront::Current().OnChangeEventPurchase.Add(handler_);
    if (start()) return true;
    Stop();
    return false;
}

bool OwnPurchase::Takes() {
    if (!handler_ || !Storefront::Current().TakeOutcome(productname_)) return false;
    Stop();
    return true;
}

void OwnPurchase::Stop() {
    if (!handler_) return;
    Storefront::Current().OnChangeEventPurchase.Remove(handler_);
    handler_ = nullptr;
}
