#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/random.h"

struct EnterBJRoomAck;

namespace standin {

class Room;
class Session;

// A hand's value as the table counts it: aces 11 until that would pass 21; `soft` while one still does.
struct BlackjackTotal {
    int total = 0;
    bool soft = false;
};
BlackjackTotal BlackjackValue(const std::vector<int32_t>& cards);

// One hand of a hole: its cards and what each bettor has on it.
struct BlackjackHand {
    std::vector<int32_t> cards;
    std::map<int64_t, BigInteger> stakes;
    std::map<int64_t, BigInteger> evenMoney;  // stakes already paid even money, out of the settlement
    bool isDoubled = false;
    bool isDone = false;
    bool isFromSplit = false;
};

// One seat of the table for one round.
struct BlackjackHole {
    int64_t commander = 0;
    std::vector<BlackjackHand> hands;
    std::map<int64_t, BigInteger> insurance;  // by bettor
    bool isSurrendered = false;
};

// How one round ended for the three holes and the dealer (index 3), as the table's history shows it: a win
// type and a total for each hand, none where a hole had no hand.
struct BlackjackRoundRecord {
    std::array<std::array<uint8_t, 4>, 4> winTypes{};
    std::array<std::array<int16_t, 4>, 4> sums{};
};

// The dealer of a blackjack table: six decks, stands on every 17, pays a win twice the stake, a blackjack
// three times, a push once and a surrender half, insurance three times and even money twice, as the client
// adds it up.
struct BlackjackDealer {
    explicit BlackjackDealer(Room& room);

    uint8_t status = 0;  // BLACKJACK_ROOM_STATUS
    int32_t nextTurnTime = 0;
    int16_t turnHole = -1, turnHand = -1;
    std::deque<int32_t> shoe;
    bool isCutShown = false;
    std::array<BlackjackHole, 3> holes;
    std::vector<int32_t> dealerCards;  // the second is the hole card, hidden until the result
    std::map<int64_t, std::array<BigInteger, 3>> bets;  // this round's, by bettor and hole
    std::vector<int64_t> awaitingEnd;                   // who has yet to say the round was shown
    std::vector<int64_t> awaitingInsurance;             // who has yet to answer the offer against an ace
    std::deque<BlackjackRoundRecord> history;           // the shoe's last rounds, the oldest first
    RandomSource botChance;
    int serial = 0;  // of this dealer, for its timers
    int step = 0;    // of the round, so that a timer of a step that is over does nothing
};

// Cards that the next deal takes from the top of the shoe, for tests: the burn card first.
struct BlackjackCardWishes {
    std::deque<std::vector<int32_t>> next;
};

// Starts the table's rounds, once.
void StartBlackjackDealer(Room& room);
// Fills the table part of the room reply for a player who enters.
void DescribeBlackjackTable(Room& room, ::EnterBJRoomAck& reply);

}  // namespace standin
