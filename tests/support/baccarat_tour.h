#pragma once

#include "support/room_tour.h"
#include "tables/baccarat/table_manager.h"

// A tour of a baccarat room, entered from the lobby through the first room of the baccarat lobby's list.
class BaccaratTour : public RoomTour {
protected:
    void LeaveRoom();

    static Handle<BaccaratTableManager> Manager() { return BaccaratTables(); }
    static Handle<BaccaratGameController> Table(int number);
    void WaitForState(int number, BaccaratGameController::GameState state, double limit = 120);
    // Until the table takes bets, and not only those held for its next turn.
    void WaitForBetting(int number = 1);
    // Taps a strip's table, and waits until the room shows it in focus.
    void SwapTo(int number);
    // Taps a betting area of the table in focus where the player sees it.
    void TapArea(std::string_view name);
    Vector2 AreaPoint(std::string_view name);
    void PickChip(int slot);
    // Drags a chip of the chip window onto an area.
    void DragChip(int slot, std::string_view area);
    BigInteger ShownBalance();
};
