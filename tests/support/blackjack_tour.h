#pragma once

#include <vector>

#include "support/room_tour.h"
#include "tables/blackjack/game_controller.h"

// A tour of a blackjack table, entered from the lobby's Blackjack button and the standard channel.
class BlackjackTour : public RoomTour {
protected:
    void LeaveTable();

    static Handle<BlackJackGameController> Table();
    void WaitForState(eBlackJackState state, double limit = 120);
    // Taps a bet spot, 0 to 2, where the player sees it.
    void TapSpot(int hole);
    Vector2 SpotPoint(int hole);
    void PickChip(int slot);
    // Taps the decision's button, "Hit", "Stand", "Double" or "Split", in whichever look its advice gives it.
    void Decide(std::string_view decision);
    // Drags a chip of the chip selector onto a bet spot.
    void DragChip(int slot, int hole);
    // The next deal takes these from the top of the shoe: the burnt card first, then as the table deals.
    void NextDeal(std::vector<int32_t> cards);
    BigInteger ShownBalance();
};
