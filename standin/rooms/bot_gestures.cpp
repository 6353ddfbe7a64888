/*
 * Lets the bots of a room make random gestures, through the same functions that send the players'
 * own. Range leaves out its upper bound, so Range(0, 4) == 0 holds one time in four.
 */
#include "standin/rooms/bot_gestures.h"

#include <array>
#include <vector>

#include "standin/account/profile.h"
#include "standin/rooms/gestures.h"

namespace standin {
namespace {

constexpr int kColors = 3;
constexpr int kCheapestDrink = 1;
// Must equal the first price in gestures.cpp, because ServeDrink itself charges nothing and the
// bot pays here.
constexpr int kDrinkPrice = 10'000;  // of the cheapest drink

}  // namespace

void BotsGesture(Room& room, RandomSource& chance, std::span<const int> emoticons) {
    std::vector<Account*> players;
    for (Account* seated : room.seats) {
        if (seated && !seated->State<Profile>().isBot) players.push_back(seated);
    }
    for (Account* bot : room.seats) {
        if (!bot || !bot->State<Profile>().isBot) continue;
        if (!emoticons.empty() && chance.Range(0, 4) == 0)
            SendEmoticon(room, *bot, chance.Range(0, kColors),
                         emoticons[static_cast<size_t>(chance.Range(0, static_cast<int>(emoticons.size())))]);
        // Without a player there is nobody to pick below, but the bots still send emoticons to one
        // another.
        if (players.empty()) continue;
        Account& player = *players.at(static_cast<size_t>(chance.Range(0, static_cast<int>(players.size()))));
        if (chance.Range(0, 6) == 0) SendLike(room, *bot, player);
        // The roll comes first, so chips are taken only when a drink is due, and a bot that cannot
        // pay serves none.
        if (chance.Range(0, 10) == 0 && bot->Debit(Currency::Chips, kDrinkPrice, "drinks"))
            ServeDrink(room, *bot, &player, kCheapestDrink);
    }
}

}  // namespace standin
