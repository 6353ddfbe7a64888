#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/ref.h"

enum class SLOT_ENTER_TYPE : int32_t;
struct GameLockTable;
struct SlotButtonInfo;
struct TableMegaSpin;

enum class TOURNAMENT_GAME_STATE { WAIT, PLAY, FEVER, END };

// What may be bet where. A game type is 2 for blackjack, 3 for slots and 4 for baccarat; a channel is 1
// Standard, whose limits follow the player's level, 2 High limit, 3 VIP or 4 VVIP.
namespace Utils {

// These give none when the table has no such row.
Ref<GameLockTable> GetGameLockData(int gametype, int subType, int grade);
// The first row of the game type and channel, whatever the machine; channel 0 reads as 1.
Ref<GameLockTable> GetGameLockInfo(int gametype, int gameid, int channel);
Ref<SlotButtonInfo> GetSlotButtonInfo(int gameid);
Ref<TableMegaSpin> GetMegaSpinTableInfo(int gameID);

int GetGameUnlockLevel(const Ref<GameLockTable>& lock);
// No game is locked by level.
inline bool IsGameLockLevel(int /*gametype*/, int /*gameid*/, int /*channel*/) {
    return false;
}

std::string GetGameName(int gametype, int gameid);
// Repairs the account's SlotMatchingIndex when the couples' table has no such row.
int getCoupleSlotGameNo();
TOURNAMENT_GAME_STATE GetCurrentTournamentState();

// The channel last picked; failing that, the one of the room being entered, which then counts as picked.
int GetCurrentChannel();

BigInteger GetBlackJackMinBet(int channel = GetCurrentChannel());
BigInteger GetBlackJackMaxBet(int channel = GetCurrentChannel());
BigInteger GetBaccaratMinBet(int channel = GetCurrentChannel());
BigInteger GetBaccaratMaxBet(int channel = GetCurrentChannel());

inline BigInteger GetBlackJackSingleMinBet() {
    return GetBlackJackMinBet();
}
inline BigInteger GetBlackJackSingleMaxBet() {
    return GetBlackJackMaxBet();
}
inline BigInteger GetBlackJackMultyMinBet() {
    return GetBlackJackMinBet();
}
inline BigInteger GetBlackJackMultyMaxBet() {
    return GetBlackJackMaxBet();
}
inline BigInteger GetBaccaratPairMinBet() {
    return GetBaccaratMinBet() / 10;
}
inline BigInteger GetBaccaratPairMaxBet() {
    return GetBaccaratMaxBet() / 10;
}
inline BigInteger GetBaccaratTieMinBet() {
    return GetBaccaratPairMinBet();
}
inline BigInteger GetBaccaratTieMaxBet() {
    return GetBaccaratPairMaxBet();
}

// When the balance is too low, these tell the player so and give false. Exactly the smallest bet is too low
// to enter a room, but enough for a round of blackjack.
bool CheckMinBet(int gameType, int gameNumber, int channel, SLOT_ENTER_TYPE type);
bool BlackJackBetLimitCheck();

// The bets that the room being entered offers, in ascending order. The range type is the machine's: 1 or 2.
std::vector<BigInteger> GetSlotBetMoneyList(bool isInfinite, bool isJackPot, int bettingRangeType);
// The one to preselect: about a hundredth of the balance. 0 when none is offered.
BigInteger GetSlotBaseBet(bool isJackPot, int bettingRangeType);

}  // namespace Utils
