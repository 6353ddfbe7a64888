#pragma once

#include "net/records/slot_codes.h"
#include "standin/rooms/room.h"
#include "standin/slot/machine.h"

struct RESULT_SLOT_BONUS;
struct RESULT_SLOT_RESPIN;
struct RESULT_SLOT_REEL;

namespace standin {

// Where a player stands at one machine in one kind of room. It is stored, so play goes on after a restart.
// A cycle is a paid spin and all that it leads to.
struct Round {
    // The player's at that room's machine.
    static Round& Of(Account& account, const RoomKind& room);

    bool isBetweenCycles() const { return stage == SLOT_STATE::eSLOT_STATE_WAIT && freeSpinsLeft == 0; }
    bool hasBonus() const { return !bonusFaces.empty() || !bonusValues.empty(); }
    bool hasRespin() const { return respinMultiple != 0; }
    BigInteger bonusWin() const;
    RESULT_SLOT_REEL DescribeSpin() const;
    RESULT_SLOT_BONUS DescribeBonus() const;
    RESULT_SLOT_RESPIN DescribeRespin() const;
    void TakeBonus(const RESULT_SLOT_BONUS& drawn);
    void ClearBonus();

    std::string place;
    SLOT_STATE stage = SLOT_STATE::eSLOT_STATE_WAIT;  // what the client is showing
    BigInteger bet;

    // The last spin.
    bool isFree = false;
    // A paid spin whose reply marks it as free, a machine's sign (christmas_gifts.h). A room that is entered
    // again shows it as the paid spin that it is.
    bool isMarkedFree = false;
    Keys keys;
    BigInteger win;
    int multiplier = 0;  // of the win, if the machine shows one
    int scatters = 0;
    std::vector<int> bonusFaces;
    int bonusVariant = 0;  // 1 for the bonus game of extend-bonus symbols
    // A bonus game of the machine's own, as its generator drew it (bonus_results.h): an entry each, and its
    // win.
    std::vector<int> bonusTypes;
    std::vector<int> bonusValues;
    BigInteger bonusPrize;
    int jackpotType = 0;
    BigInteger jackpotWin;
    int gauge = 0;  // a machine's own, kept from one cycle to the next (angel_demon.h)
    // A respin that the spin has won, as its machine drew it (diamond_spin.h); none while the multiple is 0.
    Keys respinKeys;
    int respinMultiple = 0;
    BigInteger respinWin;
    std::vector<int> multipliers;  // of the symbols that carry one, in the order of the keys

    // The cycle.
    int freeSpinsLeft = 0;
    int mainIndex = 0;        // or the option that the player picked
    bool awaitsPick = false;  // the first free spin's request brings it
    BigInteger staked;
    BigInteger pending;  // won in free spins, and paid after the last
    BigInteger paid;

    JSON_FIELDS(place, stage, bet, isFree, isMarkedFree, keys, win, multiplier, scatters, bonusFaces,
                bonusVariant, bonusTypes, bonusValues, bonusPrize, jackpotType, jackpotWin, gauge,
                multipliers, respinKeys, respinMultiple, respinWin, freeSpinsLeft, mainIndex, awaitsPick,
                staked, pending, paid)
};

}  // namespace standin
