#pragma once

#include <string_view>

#include "support/game_tour.h"

// A tour that buys through the pretend store's sheet and the game's result window.
class PurchaseTour : public GameTour {
protected:
    static constexpr std::string_view kPay = "Store Sheet/Sheet/Buy";
    static constexpr std::string_view kBackOut = "Store Sheet/Sheet/Cancel";
    static constexpr std::string_view kResultOk = "WINDOW_SuccessBuy/.../BtnOK";

    // Taps the buy button and pays on the sheet, until the result stands.
    void Pay(std::string_view buyButton);
    // Closes the result, and gives the balance time to count up.
    void TakeResult();
};
