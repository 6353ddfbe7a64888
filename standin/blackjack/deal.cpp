#include <algorithm>

#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "standin/blackjack/round.h"
#include "standin/core/casino.h"
#include "standin/rooms/room.h"

namespace standin::blackjack {
namespace {

constexpr int kCutCard = 8192;
constexpr size_t kCardsAfterCut = 70;

}  // namespace

void Deal(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    auto& wishes = room.casino.State<BlackjackCardWishes>().next;
    if (!wishes.empty()) {
        const std::vector<int32_t> wished = wishes.front();
        wishes.pop_front();
        // Each wished card is one of the shoe's, brought to the top: the shoe keeps its count of each rank.
        for (const int32_t card : wished) {
            const auto same =
                std::ranges::find_if(dealer.shoe, [card](int32_t in) { return in >> 4 == card >> 4; });
            if (same != dealer.shoe.end()) dealer.shoe.erase(same);
        }
        dealer.shoe.insert(dealer.shoe.begin(), wished.begin(), wished.end());
    }
    for (const auto& [usn, bets] : dealer.bets) {
        for (int hole = 0; hole < kHoles; ++hole) {
            if (bets.at(hole).sign() <= 0) continue;
            BlackjackHole& at = dealer.holes.at(hole);
            if (at.hands.empty()) at.hands.emplace_back();
            at.hands[0].stakes[usn] += bets.at(hole);
            if (at.commander == 0) {
                Account* seated = room.seats.at(hole);
                at.commander = seated ? seated->usn : usn;
            }
        }
    }
    // Every player at the table watches the round, with a bet or without: the next betting time waits until
    // each has been shown its end, since a table that is still settling takes no news until it is done.
    for (Account* seated : room.seats) {
        if (seated && !IsBot(seated) &&
            std::ranges::find(dealer.awaitingEnd, seated->usn) == dealer.awaitingEnd.end())
            dealer.awaitingEnd.push_back(seated->usn);
    }

    StartCardBJRoomBr cards;
    cards.m_nStartCard.push_back(Draw(dealer, room));  // burnt
    // Once the shoe runs low the cut card shows: this round is the shoe's last.
    if (!dealer.isCutShown && dealer.shoe.size() <= kCardsAfterCut) {
        dealer.isCutShown = true;
        cards.m_nStartCard.push_back(kCutCard);
    }
    for (int round = 0; round < 2; ++round) {
        for (int hole = 0; hole < kHoles; ++hole) {
            BlackjackHole& at = dealer.holes.at(hole);
            if (at.commander == 0) continue;
            at.hands[0].cards.push_back(Draw(dealer, room));
            cards.m_nStartCard.push_back(at.hands[0].cards.back());
        }
        dealer.dealerCards.push_back(Draw(dealer, room));
        if (round == 0) cards.m_nStartCard.push_back(dealer.dealerCards.back());
    }
    for (int hole = 0; hole < kHoles; ++hole)
        cards.m_HoleCommander_usn.at(hole) = dealer.holes.at(hole).commander;
    room.Broadcast(cards);

    dealer.turnHole = 0;
    dealer.turnHand = -1;
    Later(room, kDealSeconds, [](Room& open, BlackjackDealer& later) {
        if ((later.dealerCards.front() >> 4) == 14 && !PresentBettors(open, later).empty())
            return OfferInsurance(open, later);
        Peek(open, later);
    });
}

void Peek(Room& room, BlackjackDealer& dealer) {
    if (IsDealerNatural(dealer)) {
        for (BlackjackHole& hole : dealer.holes) {
            for (BlackjackHand& hand : hole.hands) hand.isDone = true;
        }
    }
    dealer.turnHole = -1;
    NextTurn(room, dealer);
}

}  // namespace standin::blackjack
