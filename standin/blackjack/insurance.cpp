/*
 * Handles the offer made when the dealer shows an ace, between the deal and Peek. OfferInsurance
 * notes in awaitingInsurance who is asked and sets a time limit. Insure takes each answer and
 * either debits the insurance or sets the stake aside for even money. CloseInsurance pays out,
 * announces the result and hands over to Peek. The close comes from the last answer or from the
 * time limit, and raising dealer.step makes the timer that lost the race stale.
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

// The client answers within five seconds when the player took the offer, and says nothing when not, so the
// silence is waited out.
constexpr int kInsuranceSeconds = 6;
// Counted from the offer and longer than the time announced in nextTurnTime, so an answer given at
// the last moment still arrives before the close.
constexpr double kInsuranceSilenceSeconds = 10;
// This and the next two lengthen the pause before Peek when there is a payment or a result to
// show.
constexpr double kEvenMoneySeconds = 4;
constexpr double kInsuranceResultSeconds = 2.5;
constexpr double kInsuranceSecondsPerStake = 0.8;
// Goes out as the room status of a single turn message; the dealer is back in the waiting status
// right after.
constexpr uint8_t kEvenMoneyStatus = 9;

// Insurance costs half the hand's stake; on a blackjack the same answer takes even money instead.
void Insure(Session& session, const SelectInsuranceBJRoomReq& request) {
    using Result = SelectInsuranceBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) {
        session.Send(Refusal<SelectInsuranceBJRoomAck>(result));
    };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_INSURANCE_WAIT ||
        std::ranges::find(dealer.awaitingInsurance, account.usn) == dealer.awaitingInsurance.end())
        return refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    // Struck off before the answer is looked at: a player has one answer, and a second request is
    // refused even if the first failed for lack of chips.
    std::erase(dealer.awaitingInsurance, account.usn);
    // Has to run whether the debit succeeds or fails, or the table would sit out the full time
    // limit. After the last answer the new step drops the ten-second timer and the offer closes a
    // second later.
    const auto answered = [&] {
        if (!dealer.awaitingInsurance.empty()) return;
        ++dealer.step;
        Later(*room, 1, CloseInsurance);
    };
    SelectInsuranceBJRoomBr news;
    news.m_usn = account.usn;
    BigInteger cost;
    // This pass just adds up, so that the insurance of all holes is paid in one debit or not at
    // all. No hand has been split yet, so the first hand is the only one.
    for (uint8_t h = 0; h < kHoles; ++h) {
        const BlackjackHole& hole = dealer.holes.at(h);
        if (!request.m_bInsuranceOrEvenMoney.at(h) || hole.hands.empty()) continue;
        const auto stake = hole.hands[0].stakes.find(account.usn);
        if (stake == hole.hands[0].stakes.end() || stake->second.sign() <= 0) continue;
        // A stake of 1000 costs 500 to insure. A natural costs nothing, and the loop after the
        // debit reads an amount of zero as even money.
        const BigInteger amount = IsNatural(hole.hands[0]) ? BigInteger() : stake->second / 2;
        news.m_InsuranceMoneyList.push_back({h, amount.ToString()});
        cost += amount;
    }
    if (cost.sign() > 0 && !account.Debit(Currency::Chips, cost, "blackjack insurance")) {
        refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
        return answered();
    }
    for (const BIGINTEGER_INFO& entry : news.m_InsuranceMoneyList) {
        BlackjackHole& hole = dealer.holes.at(entry.m_byIndex);
        BlackjackHand& hand = hole.hands[0];
        const BigInteger amount = BigInteger::Parse(entry.m_szBigInteger);
        if (amount.sign() > 0) {
            hole.insurance[account.usn] += amount;
        } else {
            // Moved out of the stakes so that the settlement does not pay the hand again. The
            // amount has to be read before the erase.
            hand.evenMoney[account.usn] = hand.stakes[account.usn];
            hand.stakes.erase(account.usn);
        }
    }
    session.Send(SelectInsuranceBJRoomAck{});
    room->Broadcast(news);
    answered();
}

const Handlers kInsuranceHandlers{
    On<SelectInsuranceBJRoomReq>(Insure),
};

}  // namespace

// Every player with a bet is asked; the bots decline.
void OfferInsurance(Room& room, BlackjackDealer& dealer) {
    // Raised before the timer is set, since Later ties the timer to the current step.
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_INSURANCE_WAIT;
    dealer.turnHole = dealer.turnHand = -1;
    dealer.nextTurnTime = room.casino.now() + kInsuranceSeconds;
    // Bettors who have left the table are not waited for either.
    dealer.awaitingInsurance = PresentBettors(room, dealer);
    SendTurn(room, dealer);
    Later(room, kInsuranceSilenceSeconds, CloseInsurance);
}

// Even money is paid at once; insurance wins three times its stake when the dealer holds a blackjack, whose
// second card the table is then shown.
void CloseInsurance(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_INSURANCE_WAIT) return;
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    dealer.awaitingInsurance.clear();
    const bool isDealerNatural = IsDealerNatural(dealer);
    double pause = 1;
    CLGSBJEvenMoneyBr paid;
    int stakes = 0;
    for (int h = 0; h < kHoles; ++h) {
        BlackjackHole& hole = dealer.holes.at(h);
        for (const auto& [usn, stake] : hole.insurance) {
            ++stakes;
            // Looked up in the whole casino, so a player who has left the table is still paid. The
            // insurance was debited with the answer, so a lost one needs no booking; a won 500
            // brings 1500, the 500 included.
            Account* account = room.casino.accounts.Find(usn);
            if (account && isDealerNatural)
                account->Credit(Currency::Chips, stake * 3, "blackjack insurance");
        }
        if (hole.hands.empty()) continue;
        // Paid whatever the dealer holds: 1000 set aside brings 2000, the original stake included.
        for (const auto& [usn, stake] : hole.hands[0].evenMoney) {
            paid.m_evenMoneyList.push_back({.m_USN = usn, .m_idx = h, .m_bigInteger = stake.ToString()});
            if (Account* account = room.casino.accounts.Find(usn))
                account->Credit(Currency::Chips, stake * 2, "blackjack even money");
        }
    }
    if (!paid.m_evenMoneyList.empty()) {
        room.Broadcast(paid);
        // SendTurn takes the status from the dealer, hence the change around this one call.
        dealer.status = kEvenMoneyStatus;
        SendTurn(room, dealer);
        dealer.status = Common::DEF_ROOM_STATUS_WAIT;
        pause += kEvenMoneySeconds;
    }
    if (stakes > 0) {
        ResultInsuranceBJBr result;
        result.m_bIsDealerBlackJack = isDealerNatural;
        result.m_secondDealerCard = dealer.dealerCards.at(1);
        room.Broadcast(result);
        // Grows with the number of insurance stakes, won or lost: two of them make 1 + 2.5 + 1.6 =
        // 5.1 seconds, or 9.1 if even money was paid too.
        pause += kInsuranceResultSeconds + kInsuranceSecondsPerStake * stakes;
    }
    Later(room, pause, Peek);
}

}  // namespace standin::blackjack
