#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/records/common.h"
#include "standin/blackjack/dealer.h"
#include "standin/rooms/card_shoe.h"
#include "standin/rooms/channel_limits.h"

namespace standin {
class Account;
}

// What the files of the blackjack dealer share: a round is a chain of steps, each run on a timer by the one
// before it, and each guarded by the round's step count so that a step of a round that has moved on does
// nothing.
namespace standin::blackjack {

constexpr int kDecks = Common::DEF_BJ_DECK_SIZE;
constexpr int kHoles = Common::MAX_BJ_HOLE_COUNT;
constexpr double kDealSeconds = 5;

BlackjackDealer& DealerOf(Room& room);
// From a new shoe once this one is used up.
int32_t Draw(BlackjackDealer& dealer, Room& room);
bool IsNatural(const BlackjackHand& hand);
bool IsDealerNatural(const BlackjackDealer& dealer);
bool IsBot(Account* account);
// The account of a usn if it still sits in the room.
Account* Present(Room& room, int64_t usn);
// The players, not the bots, who bet this round and still sit at the table.
std::vector<int64_t> PresentBettors(Room& room, const BlackjackDealer& dealer);
// The standard channel's limits go with the player's level, the others' with the channel, as the client has
// them.
std::optional<ChannelLimits> LimitsOf(Room& room, Account& account);
// Runs `step` later, if the room is still open and the round has not moved on.
void Later(Room& room, double seconds, void (*step)(Room&, BlackjackDealer&));
void SendTurn(Room& room, BlackjackDealer& dealer);

// The steps of a round, in their order.
void OpenBetting(Room& room, BlackjackDealer& dealer);
void CloseBetting(Room& room, BlackjackDealer& dealer);
void Deal(Room& room, BlackjackDealer& dealer);
// The dealer looks at the hole card: a blackjack ends the round at once.
void Peek(Room& room, BlackjackDealer& dealer);
void OfferInsurance(Room& room, BlackjackDealer& dealer);
void CloseInsurance(Room& room, BlackjackDealer& dealer);
void NextTurn(Room& room, BlackjackDealer& dealer);
void Settle(Room& room, BlackjackDealer& dealer);

}  // namespace standin::blackjack
