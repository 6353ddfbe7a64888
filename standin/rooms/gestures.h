#pragma once

#include "standin/rooms/room.h"

namespace standin {

// Each tells the whole room, the sender included.
void SendEmoticon(const Room& room, const Account& sender, int color, int emoticon);
void SendLike(const Room& room, const Account& sender, const Account& receiver);
// Without a receiver it is a round. It charges nothing.
void ServeDrink(const Room& room, const Account& sender, const Account* receiver, int drink);

// What the player has been sent in rooms since the account began, which a profile shows.
struct ReceivedGestures {
    static constexpr std::string_view kName = "receivedGestures";

    int likes = 0;
    int drinks = 0;
    int emoticons = 0;

    JSON_FIELDS(likes, drinks, emoticons)
};

// Raised when a player has sent a like or a drink to `receiver`, alone or in a round.
struct GiftReceived {
    Session& sender;
    Account& receiver;
};

}  // namespace standin
