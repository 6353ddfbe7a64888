/*
 * Plays the hands of a round one after another, from the first hole to the last, and then hands
 * the round over to Settle. NextTurn looks for a hand still to be played and Prompt opens it for a
 * choice, with a timer that plays for a bot or stands for a silent player. A choice, whether from
 * a request or a timer, raises the step count so that the timer still pending does nothing, and
 * then schedules Prompt for the same hand or NextTurn for the one after. The turn is held in
 * turnHole and turnHand, which the helpers read, so both must point at a hand before they are
 * called.
 */
#include <algorithm>

#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "standin/blackjack/round.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/room.h"

namespace standin::blackjack {
namespace {

// The client plays each message back with its animation; the deadlines it is shown allow for that. Its ring
// counts a turn down from 19.5 s, the half second short of the deadline being the hand's way to the table.
constexpr int kTurnSeconds = 20;
// The pause after a dealt card before the next step; a double, a split and a split hand's second
// card add to it.
constexpr double kCardSeconds = 1.5;
constexpr double kSurrenderSeconds = 2.5;

enum Select : uint8_t { kSplit = 1, kDouble = 2, kHit = 3, kStand = 4 };

// The next hand that is to be played, after the one in turn.
bool FindNextHand(BlackjackDealer& dealer) {
    // A negative turnHole means no hand has been played yet. Otherwise the search starts at the
    // hand in turn itself, not past it, so a hand that is finished below 21 must have isDone set
    // or it would be found again.
    int hole = std::max<int>(dealer.turnHole, 0);
    int hand = dealer.turnHole < 0 ? 0 : dealer.turnHand;
    // The hand index goes back to 0 only on moving to another hole; the first hole goes on from
    // turnHand. With the turn at hole 2, hand 1, the search takes 2/1, 2/2 and so on, then 3/0.
    for (; hole < kHoles; ++hole, hand = 0) {
        BlackjackHole& at = dealer.holes.at(hole);
        for (; hand < std::ssize(at.hands); ++hand) {
            BlackjackHand& cards = at.hands.at(hand);
            if (cards.isDone || IsNatural(cards) || BlackjackValue(cards.cards).total >= 21) continue;
            dealer.turnHole = static_cast<int16_t>(hole);
            dealer.turnHand = static_cast<int16_t>(hand);
            return true;
        }
    }
    return false;
}

BlackjackHand& HandInTurn(BlackjackDealer& dealer) {
    // The reference points into the hole's hands, so fetch it again after adding a hand there.
    return dealer.holes.at(dealer.turnHole).hands.at(dealer.turnHand);
}

bool IsSplitAce(const BlackjackHand& hand) {
    // A card holds its rank above the low four bits, and 14 is the ace: 227 >> 4 is 14. After a
    // split, cards[0] is the card the hand kept from the pair.
    return hand.isFromSplit && !hand.cards.empty() && (hand.cards[0] >> 4) == 14;
}

void Announce(Room& room, BlackjackDealer& dealer, uint8_t select, bool isAuto) {
    PlaySelectBJRoomBr news;
    news.m_sHoleNo = dealer.turnHole;
    news.m_sHoleCardSetNo = dealer.turnHand;
    news.m_bySelect = select;
    news.m_commander_usn = dealer.holes.at(dealer.turnHole).commander;
    news.m_bAutoSelect = isAuto;
    room.Broadcast(news);
}

// Leaves isDone, the step count and the timer to the caller, as these differ for a hit, a double
// and a split.
void DealCard(Room& room, BlackjackDealer& dealer, bool isDouble) {
    BlackjackHand& hand = HandInTurn(dealer);
    hand.cards.push_back(Draw(dealer, room));
    AddCardBJRoomBr card;
    card.m_sCurrentTurn = dealer.turnHole;
    card.m_sCurrentTurn_CardSet = dealer.turnHand;
    card.m_nAddCard = hand.cards.back();
    card.m_nDoubleDown = isDouble;
    room.Broadcast(card);
}

void BotPlays(Room& room, BlackjackDealer& dealer);
void TimeOut(Room& room, BlackjackDealer& dealer);

// Status 7 for the hand in turn, again after each card.
void Prompt(Room& room, BlackjackDealer& dealer) {
    // Raised before Later, which ties the timer to the current count; raising it afterwards would
    // cancel the timer just set.
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_PLAY_WAIT;
    dealer.nextTurnTime = room.casino.now() + kTurnSeconds;
    SendTurn(room, dealer);
    Account* commander = Present(room, dealer.holes.at(dealer.turnHole).commander);
    if (IsBot(commander)) return Later(room, dealer.botChance.Range(1, 3), BotPlays);
    // A commander who has left the room is not given the full 20 seconds: the hand stands after
    // one.
    Later(room, commander ? kTurnSeconds : 1, TimeOut);
}

void Hit(Room& room, BlackjackDealer& dealer) {
    DealCard(room, dealer, false);
    ++dealer.step;
    // A hand of 21 or more has no choice left. 10, 6 and 5 make 21 and end the turn; 10, 6 and 4
    // make 20 and prompt again.
    if (BlackjackValue(HandInTurn(dealer).cards).total >= 21) {
        HandInTurn(dealer).isDone = true;
        return Later(room, kCardSeconds, NextTurn);
    }
    Later(room, kCardSeconds, Prompt);
}

void Stand(Room& room, BlackjackDealer& dealer, bool isAuto) {
    Announce(room, dealer, kStand, isAuto);
    HandInTurn(dealer).isDone = true;
    ++dealer.step;
    Later(room, isAuto ? kCardSeconds : 0.5, NextTurn);
}

void TimeOut(Room& room, BlackjackDealer& dealer) {
    if (dealer.status == Common::DEF_ROOM_STATUS_PLAY_WAIT) Stand(room, dealer, true);
}

// Bots only hit or stand: they draw on 16 and stand from 17. Each hit leads back through Prompt,
// which sets the next bot timer.
void BotPlays(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT) return;
    if (BlackjackValue(HandInTurn(dealer).cards).total >= 17) return Stand(room, dealer, false);
    Announce(room, dealer, kHit, false);
    Hit(room, dealer);
}

void PlaySelect(Session& session, const PlaySelectBJRoomReq& request) {
    using Result = PlaySelectBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) { session.Send(Refusal<PlaySelectBJRoomAck>(result)); };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    // The request names the hand it is meant for, so a choice that arrives after the turn has
    // passed to another hand is refused rather than applied to that one.
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT || request.m_sHoleNo != dealer.turnHole ||
        request.m_sHoleCardSetNo != dealer.turnHand)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    // Several players may have stakes on one hand, but the hole's commander alone plays it.
    if (dealer.holes.at(dealer.turnHole).commander != account.usn)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_PLAYER);
    BlackjackHand& hand = HandInTurn(dealer);
    switch (request.m_bySelect) {
        case kHit:
            session.Send(PlaySelectBJRoomAck{});
            Announce(*room, dealer, kHit, false);
            return Hit(*room, dealer);
        case kStand: session.Send(PlaySelectBJRoomAck{}); return Stand(*room, dealer, false);
        case kDouble: {
            // Two cards are the only condition, so a hand from a split can be doubled as well once
            // its second card is dealt.
            if (hand.cards.size() != 2) return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
            // Kept apart from the map entry, which grows below: a stake of 1000 becomes 2000,
            // while the message reports the 1000 added. The stakes of others on the hand stay as
            // they are.
            const BigInteger stake = hand.stakes[account.usn];
            if (!account.Debit(Currency::Chips, stake, "blackjack double down"))
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
            session.Send(PlaySelectBJRoomAck{});
            hand.stakes[account.usn] += stake;
            hand.isDoubled = true;
            SelectDoubleDownBJRoomBr news;
            news.m_sHoleNo = dealer.turnHole;
            news.m_sHole_CardSet = dealer.turnHand;
            news.m_usn = account.usn;
            news.m_AddBetMoney = stake.ToString();
            room->Broadcast(news);
            DealCard(*room, dealer, true);
            // A double gets exactly one card, so the hand ends whatever its total.
            hand.isDone = true;
            ++dealer.step;
            return Later(*room, kCardSeconds + 1, NextTurn);
        }
        case kSplit: {
            BlackjackHole& hole = dealer.holes.at(dealer.turnHole);
            // Ten to king (10 to 13) all count 10, so a king and a ten may be split. An ace stays
            // 14 and pairs only with another ace.
            const auto value = [](int32_t card) {
                const int rank = card >> 4;
                return rank >= 10 && rank <= 13 ? 10 : rank;
            };
            // Settle puts hand s of hole h at h * 4 + s in the result, so a fifth hand would fall
            // into the next hole's places.
            if (hand.cards.size() != 2 || value(hand.cards[0]) != value(hand.cards[1]) ||
                hole.hands.size() >= 4)
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
            const BigInteger stake = hand.stakes[account.usn];
            if (!account.Debit(Currency::Chips, stake, "blackjack split"))
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
            session.Send(PlaySelectBJRoomAck{});
            // The first card goes to the new hand, the last one; the second stays and is dealt to again.
            BlackjackHand split;
            split.cards = {hand.cards[0]};
            // Only the commander's stake is matched on the new hand; what others bet stays on the
            // hand that was split.
            split.stakes[account.usn] = stake;
            split.isFromSplit = true;
            hand.cards.erase(hand.cards.begin());
            hand.isFromSplit = true;
            hole.hands.push_back(split);
            // Adding to the hands may have moved them in memory, so `hand` must not be used from
            // here on.
            BlackjackHand& played = HandInTurn(dealer);
            SelectSplitBJRoomBr news;
            news.m_sHoleNo = dealer.turnHole;
            news.m_sHole_NextCardSet = static_cast<int16_t>(hole.hands.size() - 1);
            news.m_usn = account.usn;
            news.m_AddBetMoney = stake.ToString();
            room->Broadcast(news);
            ++dealer.step;
            // With this status PlaySelect refuses choices until Prompt or NextTurn opens play
            // again.
            dealer.status = Common::DEF_ROOM_STATUS_LOOKER_SPLIT_WAIT;
            SendTurn(*room, dealer);
            DealCard(*room, dealer, false);
            // Split aces get one card each and no further choice, even below 21. The new hand has
            // a single card for now; NextTurn deals its second when it gets there.
            if (IsSplitAce(played) || BlackjackValue(played.cards).total >= 21) {
                played.isDone = true;
                return Later(*room, kCardSeconds + 1.5, NextTurn);
            }
            return Later(*room, kCardSeconds + 1.5, Prompt);
        }
        default: return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
    }
}

// Gives up the first two cards of the hole in turn for half the stake, paid with the result.
void Surrender(Session& session, const SelectSurrenderBJRoomReq&) {
    using Result = SelectSurrenderBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) {
        session.Send(Refusal<SelectSurrenderBJRoomAck>(result));
    };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT || dealer.turnHole < 0)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    BlackjackHole& hole = dealer.holes.at(dealer.turnHole);
    // Possible only as the first choice on a hole: after a hit there are three cards, after a
    // split two hands.
    if (hole.commander != account.usn || dealer.turnHand != 0 || hole.hands.size() != 1 ||
        hole.hands[0].cards.size() != 2)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_INVALID_SELECT);
    session.Send(SelectSurrenderBJRoomAck{});
    // The mark is on the hole, and settlement returns half of each bettor's stake for it: 500 of
    // 1000. isDone is what makes FindNextHand pass over the hand.
    hole.isSurrendered = true;
    hole.hands[0].isDone = true;
    SelectSurrenderBJRoomBr news;
    news.m_usn = account.usn;
    news.m_bHoleSurrenderInfo = true;
    room->Broadcast(news);
    ++dealer.step;
    Later(*room, kSurrenderSeconds, NextTurn);
}

const Handlers kTurnsHandlers{
    On<PlaySelectBJRoomReq>(PlaySelect),
    On<SelectSurrenderBJRoomReq>(Surrender),
};

}  // namespace

void NextTurn(Room& room, BlackjackDealer& dealer) {
    // With no hand left the dealer's play and the payout follow at once, without a timer.
    if (!FindNextHand(dealer)) return Settle(room, dealer);
    BlackjackHand& hand = HandInTurn(dealer);
    if (hand.cards.size() != 1) return Prompt(room, dealer);
    // A hand made by a split gets its second card once its turn comes.
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_PLAY_WAIT;
    dealer.nextTurnTime = room.casino.now() + kTurnSeconds;
    // The turn is sent before the card, so that clients know which hand is being played when the
    // card arrives.
    SendTurn(room, dealer);
    DealCard(room, dealer, false);
    // The same rule as for the first hand of a split: an ace with its one card, or a 21, ends here
    // without a prompt.
    if (IsSplitAce(hand) || BlackjackValue(hand.cards).total >= 21) {
        hand.isDone = true;
        return Later(room, kCardSeconds + 1, NextTurn);
    }
    Later(room, kCardSeconds + 1, Prompt);
}

}  // namespace standin::blackjack
