/*
 * Drives a purchase by taps: Pay leaves the result window open, and TakeResult closes it.
 */
#include "support/purchase_tour.h"

void PurchaseTour::Pay(std::string_view buyButton) {
    Tap(buyButton);
    WaitUntilShown(kPay);
    Tap(kPay);
    WaitUntilShown(kResultOk);
    Wait(0.6);
}

void PurchaseTour::TakeResult() {
    Tap(kResultOk);
    WaitUntilGone("WINDOW_SuccessBuy", 3);
    Wait(1.5);
}
