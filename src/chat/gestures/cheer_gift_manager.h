#pragma once

#include <vector>

#include "chat/gestures/gesture_items.h"

// For a blueprint of a table's HUD: throws drinks and likes between the seats "InfoPlayer_P/InfoPlayer1" and
// so on, which it finds under the UI root when it starts. The rooms themselves use EmoticonChatManager.
// Its gifts, in the air or at a seat, go when it is hidden or destroyed.
class CheerGiftManager : public Component {
public:
    void EnterPlayer(int index);
    void LeavePlayer(int index);
    // Seat `det` takes the mark of seat `src`, which empties and loses its gifts.
    void ChangePlayer(int src, int det);

    // The recipient may be GiftFlight::kEverySeat.
    void FireDrink(int giverIndex, int recipientIndex, int drinkIndex);
    // Without a flight, and without clearing away the drink before.
    void SetDrink(int playerIndex, int drinkIndex, float lifeTime);
    void FireLike(int giverIndex, int recipientIndex);
    void DestroyDrink(int index);
    void DestroyLike(int index);

    void OnStarted() override;
    void OnDeactivated() override;

protected:
    struct Seat {
        Handle<Node> drinkStart;
        Handle<Node> drinkEnd;
        Handle<Node> likeAnchor;
        bool isUser = false;
        Handle<CheerGiftItem> drink{};
        Handle<CheerGiftItem> like{};
    };

    std::vector<Seat> seats_;
    Handle<Node> tfGameUIRoot;

private:
    struct Flight {
        Handle<Node> from;
        int recipientIndex;
        Handle<Node> to;
        Handle<CheerGiftItem> Seat::* place;
        float lifeTime;
    };

    bool IsSeat(int index) const { return index >= 0 && index < std::ssize(seats_); }
    Handle<Node> CreateGift(const std::string& asset, int sortingOrder);
    Handle<Node> CreateDrink(int drinkIndex);
    Routine Fly(Handle<Node> gift, Flight flight);
};

// The same between the seats of the slot room's HUD.
class SlotCheerGiftManager final : public CheerGiftManager {
public:
    // The HUD has to be open.
    void Init();
    void OnStarted() override {}
};
