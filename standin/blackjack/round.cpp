/*
 * Holds what the phases of a blackjack round share: drawing cards, telling a natural, finding who
 * is present, the bet limits, the turn message and the timers. The phases follow one another
 * through Later, which runs a function after a delay if the dealer is still at the same step. A
 * phase therefore raises dealer.step and sets the status and turn fields first, and calls SendTurn
 * and Later after that.
 */
#include "standin/blackjack/round.h"

#include "net/game/blackjack_table.h"
#include "platform/core/json_record.h"
#include "standin/account/profile.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/rooms/room.h"

namespace standin::blackjack {
namespace {

// LimitsOf finds a row by its position in the table, not by its level field, so the rows must
// stand in order of level from 0.
struct LevelRow {
    static constexpr std::string_view kTable = "LevelTable";
    int level = 0;
    BigInteger blackjackMin, blackjackMax;
    JSON_FIELDS(level, blackjackMin, blackjackMax)
};

}  // namespace

BlackjackDealer& DealerOf(Room& room) {
    return room.State<BlackjackDealer>();
}

// A shoe that runs out in the middle of a round is replaced on the spot, so a draw does not fail
// for want of cards.
int32_t Draw(BlackjackDealer& dealer, Room& room) {
    if (dealer.shoe.empty()) dealer.shoe = NewShoe(room.casino.random, kDecks);
    return TakeCard(dealer.shoe);
}

// Ace and king on a split hand make 21 but no natural.
bool IsNatural(const BlackjackHand& hand) {
    return hand.cards.size() == 2 && !hand.isFromSplit && BlackjackValue(hand.cards).total == 21;
}

bool IsDealerNatural(const BlackjackDealer& dealer) {
    return dealer.dealerCards.size() == 2 && BlackjackValue(dealer.dealerCards).total == 21;
}

// False for null, so callers can pass an empty seat as it is.
bool IsBot(Account* account) {
    return account && account->State<Profile>().isBot;
}

// Null both for an unknown account and for one without a seat in this room.
Account* Present(Room& room, int64_t usn) {
    Account* account = room.casino.accounts.Find(usn);
    return account && room.SeatOf(account) >= 0 ? account : nullptr;
}

std::vector<int64_t> PresentBettors(Room& room, const BlackjackDealer& dealer) {
    std::vector<int64_t> bettors;
    for (const auto& [usn, bets] : dealer.bets) {
        if (Account* bettor = Present(room, usn); bettor && !IsBot(bettor)) bettors.push_back(usn);
    }
    return bettors;
}

// In grade 1 the limits follow the player's level: level 3 takes row 3. A level past the end of
// the table falls back to the channel's limits, and so does a negative one, which the cast turns
// into a huge number.
std::optional<ChannelLimits> LimitsOf(Room& room, Account& account) {
    if (room.kind.grade == 1) {
        const auto& levels = room.casino.tables.Rows<LevelRow>();
        const size_t level = static_cast<size_t>(account.State<Profile>().level);
        if (level < levels.size())
            return ChannelLimits{levels[level].blackjackMin, levels[level].blackjackMax};
    }
    return ChannelLimitsOf(room.casino.tables, room.kind);
}

// Keeps the room's number and not its address, as the room may be gone when the time comes. A
// timer set at step 7 does nothing once the step is 8, so raise the step before calling this, not
// after.
void Later(Room& room, double seconds, void (*step)(Room&, BlackjackDealer&)) {
    Casino& casino = room.casino;
    const int number = room.number;
    const BlackjackDealer& dealer = DealerOf(room);
    const int serial = dealer.serial, at = dealer.step;
    casino.After(seconds, [&casino, number, serial, at, step] {
        Room* open = casino.State<Rooms>().Find(number);
        if (!open) return;
        BlackjackDealer& later = DealerOf(*open);
        if (later.serial != serial || later.step != at) return;
        step(*open, later);
    });
}

void SendTurn(Room& room, BlackjackDealer& dealer) {
    TurnInfoBJRoomBr turn;
    turn.m_byRoomStatus = dealer.status;
    turn.m_nNextTurnTime = dealer.nextTurnTime;
    turn.m_sCurrentTurn = dealer.turnHole;
    turn.m_sCurrentTurn_CardSet = dealer.turnHand;
    room.Broadcast(turn);
}

}  // namespace standin::blackjack
