#pragma once

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "net/game/baccarat.h"
#include "platform/core/big_integer.h"
#include "platform/core/random.h"

namespace standin {

class Account;
class Casino;
class Room;

// One stake of a player at a table: its area and its money.
struct BaccaratStake {
    // As the client numbers the areas, less one.
    enum Area : int { kPlayer, kBanker, kTie, kPlayerPair, kBankerPair, kAreas };

    int area = 0;
    BigInteger money;
};

// A hand dealt by the third-card rules; the cut card is not among its cards.
struct BaccaratHand {
    std::vector<int32_t> player, banker;
    int playerPoint = 0, bankerPoint = 0;
};

// What a table returns for a player's stakes, stake included, as the client counts it.
BigInteger BaccaratReturn(const BaccaratHand& hand, const std::vector<BaccaratStake>& stakes);
// The score byte of a hand.
uint8_t BaccaratScore(const BaccaratHand& hand);
// Deals one hand from the top of the shoe by the third-card rules.
BaccaratHand DealBaccarat(std::deque<int32_t>& shoe);
int BaccaratPoint(const std::vector<int32_t>& cards);

// One table of a room, on a clock of its own.
struct BaccaratTable {
    uint8_t number = 0;
    uint8_t status = 0;  // BACCARAT_ROOM_STATUS
    int32_t nextTurnTime = 0;
    std::deque<int32_t> shoe;
    size_t cutAt = 0;  // the cut card lies before the card that leaves this many in the shoe
    bool isCutShown = false;
    bool isLastGame = false;  // of the shoe: a new one follows
    int gamesInShoe = 0;
    std::map<int64_t, std::vector<BaccaratStake>> stakes;
};

// The dealer of a room's three tables. It lives as long as the room does.
struct BaccaratDealer {
    explicit BaccaratDealer(Room& room);

    std::array<BaccaratTable, 3> tables;
    RandomSource botChance;
    int serial = 0;  // of this room's dealer, for its timers
};

// The hands that each table of a room has seen, for the room list and the tables' roads.
struct BaccaratBoards {
    explicit BaccaratBoards(Room& room);

    std::vector<BACCARAT_SCORE_BOARD_INFO> tables;
};

// Cards that the next deal of any table takes from the top of its shoe, for tests.
struct BaccaratCardWishes {
    std::deque<std::vector<int32_t>> next;
};

// A bot joins the room or leaves it, and the room is told.
void BaccaratBotEnters(Room& room, Account& bot);
void BaccaratBotLeaves(Room& room, Account& bot);

// Starts the room's tables on their clocks, once.
void StartBaccaratDealer(Room& room);
// The tables as a player who enters sees them.
std::vector<BACCARAT_TABLE_INFO> DescribeBaccaratTables(Room& room);

}  // namespace standin
