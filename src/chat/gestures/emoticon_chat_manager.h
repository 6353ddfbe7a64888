#pragma once

#include <array>
#include <map>
#include <vector>

#include "chat/gestures/gesture_items.h"
#include "chat/gestures/gift_flight.h"

class Blueprint;
class WINDOWBase;

// Shows a room's emoticons, drinks and likes over its seats, one of each kind at a seat. Its arguments come
// from broadcasts: a seat, emoticon, colour or drink that the room does not have shows nothing.
class EmoticonChatManager final : public Component {
public:
    // The packs of the emoticons, their voices and the drinks have to be loaded. Gestures go under `window`.
    void Init(Handle<WINDOWBase> window);

    // Appends a seat with these anchors.
    void AddPlayer(Handle<Node> drinkStart, Handle<Node> drinkEnd, Handle<Node> like, Handle<Node> emoticon);
    void EnterPlayer(int index, int64_t usn);
    void LeavePlayer(int index);
    void ChangePlayer(int src, int det);

    // `onCallback` runs at its end, unless it is replaced or its sender leaves.
    void FireEmoticon(int seat, EMOTICONINDEX sortIndex, EMOTICONCOLOR color, Action<> onCallback);
    // The recipient may be GiftFlight::kEverySeat. The drink stays for `lifeTime` once it has landed.
    void FireDrink(int giverIndex, int recipientIndex, int drinkIndex, float lifeTime);
    // Without a flight, and without clearing away the drink before.
    void SetDrink(int playerIndex, int drinkIndex, float lifeTime);
    void FireLike(int giverIndex, int recipientIndex);

    // Baccarat shows gestures on nodes of its table. These give the gesture's node, if there is one.
    Handle<Node> FireBaccaratEmoticon(Handle<Node> trans, EMOTICONINDEX sortIndex, EMOTICONCOLOR color,
                                      Action<> endCallback);
    static void SetEmoticonEndCallback(Action<> callback, Handle<Node> emoObj);
    Handle<Node> FireDrinkInBaccarat(Handle<Node> parentTrans, int64_t recipientIndex, int drinkidx,
                                     int depth, float lifeTime);
    Handle<Node> FireLikeInBaccarat(Handle<Node> parentTrans, int64_t recipientIndex, int depth);

private:
    struct Seat {
        Handle<Node> drinkStart;
        Handle<Node> drinkEnd;
        Handle<Node> likeAnchor;
        Handle<Node> emoticonAnchor;
        int64_t usn = 0;
        Handle<CheerGiftItem> drink{};
        Handle<CheerGiftItem> like{};
        Handle<EmoticonItem> emoticon{};
    };

    bool IsSeat(int index) const { return index >= 0 && index < std::ssize(seats_); }
    bool IsTaken(int index) const { return seats_.at(index).usn > 0; }

    void LoadEmoticons();
    Handle<EmoticonItem> ShowEmoticon(EMOTICONINDEX emoticon, EMOTICONCOLOR color, Handle<Node> holder);

    // emoticon_chat_manager_gifts.cpp
    void LoadGifts();
    Handle<Node> CreateDrink(int drinkIndex);
    Handle<Node> CreateLike();
    Routine DrinkAnimation(Handle<Node> newDrink, int giverIndex, int recipientIndex, float lifeTime);
    Routine LikeAnimation(Handle<Node> newLike, int giverIndex, int recipientIndex);
    void Land(Handle<Node> gift, int index, Handle<CheerGiftItem> Seat::* place, float lifeTime);

    std::vector<Seat> seats_;
    std::map<EMOTICONINDEX, Ref<Blueprint>> emoticonItems;
    std::array<Ref<Blueprint>, GiftFlight::kDrinkCount> drinkItems;
    Ref<Blueprint> likeItems;
    Handle<WINDOWBase> parent;
};
