/*
 * Counts the value of a hand, sets up the dealer's state for a table and describes a running table
 * to a player who enters. On entry StartBlackjackDealer comes first and sets the rounds going
 * through OpenBetting; DescribeBlackjackTable then reads the same state. What the reply shows
 * depends on the phase: the bets while betting is open, the hands and stakes during a round,
 * neither of them once the result is out. The history and the count of the shoe go in regardless
 * of the phase.
 */
#include "standin/blackjack/dealer.h"

#include <algorithm>
#include <array>

#include "net/game/blackjack_table.h"
#include "standin/blackjack/round.h"
#include "standin/core/casino.h"
#include "standin/rooms/room.h"

namespace standin {

using blackjack::kHoles;
using blackjack::Present;

// A card's rank is what lies above its low four bits: 14 is the ace, and 11 to 13 count ten. No
// cards at all give a total of 0.
BlackjackTotal BlackjackValue(const std::vector<int32_t>& cards) {
    BlackjackTotal value;
    int elevens = 0;
    for (const int32_t card : cards) {
        const int rank = card >> 4;
        if (rank == 14) {
            value.total += 11;
            ++elevens;
        } else {
            value.total += std::min(rank, 10);
        }
    }
    // Aces drop from 11 to 1 one at a time and no further than needed. Two aces and a 9 make 31,
    // then 21 with one ace still at 11, so soft; ace, king and 5 make 26, then a hard 16.
    while (value.total > 21 && elevens > 0) {
        value.total -= 10;
        --elevens;
    }
    value.soft = elevens > 0;
    return value;
}

// The bots' choices come from a generator of their own, seeded once from the casino's.
BlackjackDealer::BlackjackDealer(Room& room)
    : shoe(NewShoe(room.casino.random, blackjack::kDecks)),
      botChance(static_cast<uint64_t>(room.casino.random.Range(1, 1 << 30))) {
    // Shared by all tables, so each dealer gets its own number. Later compares it, and a timer
    // left over from a closed room does nothing to a new room with the same number.
    static int serials = 0;
    serial = ++serials;
}

// nextTurnTime is 0 in a fresh dealer and is set here at once, so the next player to enter returns
// early and no second chain of timers starts.
void StartBlackjackDealer(Room& room) {
    BlackjackDealer& dealer = blackjack::DealerOf(room);
    if (dealer.nextTurnTime != 0) return;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    dealer.nextTurnTime = room.casino.now() + 1;
    blackjack::Later(room, 1, blackjack::OpenBetting);
}

// Fills the cards and bets of each hole; the caller adds the names and money of those seated.
void DescribeBlackjackTable(Room& room, ::EnterBJRoomAck& reply) {
    BlackjackDealer& dealer = blackjack::DealerOf(room);
    // A round already under way is joined at its end.
    const bool isBetting = dealer.status == Common::DEF_ROOM_STATUS_BETTING_WAIT;
    reply.m_byRoomStatus = isBetting ? dealer.status : Common::DEF_ROOM_STATUS_WAIT;
    reply.m_nNextTurnTime = dealer.nextTurnTime;
    reply.m_sCurrentTurn = isBetting ? -1 : dealer.turnHole;
    reply.m_sCurrentTurn_CardSet = isBetting ? -1 : dealer.turnHand;
    const bool isSettled = dealer.status == Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
    if (isBetting) {
        // The bets laid so far, each at the index of its bettor's seat, as a dealt hand's are.
        std::array<std::array<BIGINTEGER_INFO, 12>, kHoles> laid{};
        // Tells holes with a bet from those without, whose list is left empty in the reply.
        std::array<bool, kHoles> isAnyLaid{};
        for (const auto& [usn, perHole] : dealer.bets) {
            Account* bettor = Present(room, usn);
            for (int h = 0; h < kHoles; ++h) {
                if (perHole.at(h).sign() <= 0) continue;
                // The hole picks the list and the bettor's seat the place in it: 500 from the
                // player in seat 2 on hole 1 goes to laid[1][8]. A bettor no longer at the table
                // is entered under the hole's own number.
                const int seat = bettor ? room.SeatOf(bettor) : h;
                if (seat < 0 || seat >= kHoles) continue;
                laid.at(h).at(static_cast<size_t>(seat) * 4).m_szBigInteger = perHole.at(h).ToString();
                isAnyLaid.at(h) = true;
            }
        }
        for (int h = 0; h < kHoles; ++h) {
            if (!isAnyLaid.at(h)) continue;
            for (size_t at = 0; at < laid[h].size(); ++at) {
                laid[h][at].m_byIndex = static_cast<uint8_t>(at);
                // Places without a bet are sent as zero, so that position and index agree
                // throughout the list.
                if (laid[h][at].m_szBigInteger.empty()) laid[h][at].m_szBigInteger = "0";
            }
            reply.m_stHoLeInfos.at(h).m_BettingInfo_CartSet.assign(laid[h].begin(), laid[h].end());
        }
    } else if (!isSettled && !dealer.dealerCards.empty()) {
        // The hands and stakes on the table; of the dealer only the up card.
        reply.m_DealerCards = {dealer.dealerCards.front()};
        for (int h = 0; h < kHoles; ++h) {
            const BlackjackHole& hole = dealer.holes.at(h);
            BJ_HOLE_INFO& info = reply.m_stHoLeInfos.at(h);
            const std::array<std::vector<int32_t>*, 4> lists{&info.m_Cards_0, &info.m_Cards_1,
                                                             &info.m_Cards_2, &info.m_Cards_3};
            // One entry per bettor and hand, at the position of its index, so that the double flags line up.
            std::array<BIGINTEGER_INFO, 12> bets{};
            bool isAnyBet = false;
            // The reply has room for four hands a hole, which is also why each seat has four
            // places in the bets.
            for (size_t i = 0; i < hole.hands.size() && i < lists.size(); ++i) {
                const BlackjackHand& hand = hole.hands[i];
                *lists[i] = hand.cards;
                for (const auto& [usn, stake] : hand.stakes) {
                    Account* bettor = Present(room, usn);
                    const int seat = bettor ? room.SeatOf(bettor) : h;
                    if (seat < 0 || seat >= kHoles) continue;
                    // Seat 1's stake on its second hand lands at 1 * 4 + 1 = 5, and the double
                    // flag at the same index.
                    const size_t at = static_cast<size_t>(seat) * 4 + i;
                    bets.at(at).m_szBigInteger = stake.ToString();
                    info.m_DoubleDownInfo_CartSet.at(at) = hand.isDoubled;
                    isAnyBet = true;
                }
            }
            // A hole without stakes keeps an empty bet list, though its cards are already in the
            // reply. Stakes set aside for even money are not among those listed.
            if (!isAnyBet) continue;
            for (size_t at = 0; at < bets.size(); ++at) {
                bets[at].m_byIndex = static_cast<uint8_t>(at);
                if (bets[at].m_szBigInteger.empty()) bets[at].m_szBigInteger = "0";
            }
            info.m_BettingInfo_CartSet.assign(bets.begin(), bets.end());
        }
    }
    // In the order of BlackjackRoundRecord, the holes first and the dealer last, so one index
    // serves both.
    const std::array<std::vector<BJ_RESULT_HISTORY>*, kHoles + 1> histories{
        &reply.m_ResultHistory_0, &reply.m_ResultHistory_1, &reply.m_ResultHistory_2,
        &reply.m_ResultHistory_dealer};
    for (const BlackjackRoundRecord& round : dealer.history) {
        for (size_t list = 0; list < histories.size(); ++list) {
            BJ_RESULT_HISTORY entry;
            entry.m_byWinType = round.winTypes.at(list);
            entry.m_ResultCardSum = round.sums.at(list);
            histories[list]->push_back(entry);
        }
    }
    // Counts the cards still in the shoe by rank: a 2 goes to index 0, an ace to 14 - 2 = 12.
    reply.m_CardDeckCount.fill(0);
    for (const int32_t card : dealer.shoe) {
        const int rank = card >> 4;
        if (rank >= 2 && rank <= 14) ++reply.m_CardDeckCount.at(static_cast<size_t>(rank - 2));
    }
}

}  // namespace standin
