#pragma once

#include <functional>
#include <string>

#include "platform/core/action.h"
#include "platform/core/ref.h"

struct CLLSBuyItemAck;

// The purchase that a window has under way. The window's handler takes that purchase's outcome once, and no
// other purchase's: another window's may come first while this one's receipt waits its turn.
//
//     _bProcessing = purchase_.Start({this, &Window::OnPurchaseFinished}, row->productname, 0);
//
//     void Window::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply) {
//         if (!purchase_.Takes()) return;
class OwnPurchase {
public:
    using Handler = Action<bool, Ref<CLLSBuyItemAck>>;

    // Listens for the outcome, then starts the purchase, with a machine's number for a mega spin, else 0.
    // False when no purchase started, which no outcome follows; then it listens no more.
    bool Start(Handler handler, std::string productname, int gameNumber);
    // The same with a start of the caller's own, which tells whether a purchase started.
    bool Start(Handler handler, std::string productname, const std::function<bool()>& start);

    // In the handler: whether the outcome being raised is of this purchase. Once it is, the handler hears no
    // more.
    bool Takes();
    // No outcome is awaited any longer, as when the window goes first.
    void Stop();

    bool isUnderWay() const { return static_cast<bool>(handler_); }

private:
    Handler handler_;
    std::string productname_;
};
