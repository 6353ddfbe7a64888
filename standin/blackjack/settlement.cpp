#include <algorithm>
#include <map>

#include "net/game/account.h"
#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "standin/account/experience.h"
#include "standin/blackjack/round.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/returned_stakes.h"
#include "standin/rooms/room.h"

namespace standin::blackjack {
namespace {

constexpr double kEndGameSeconds = 30;
constexpr double kSettleSecondsPerHand = 2.5;

enum Outcome : uint8_t { kNone = 0, kSurrender = 1, kLose = 2, kPush = 3, kWin = 4 };

uint8_t OutcomeOf(const BlackjackHole& hole, const BlackjackHand& hand,
                  const std::vector<int32_t>& dealerCards) {
    if (hole.isSurrendered) return kSurrender;
    const int mine = BlackjackValue(hand.cards).total;
    const int theirs = BlackjackValue(dealerCards).total;
    const bool isDealerNatural = dealerCards.size() == 2 && theirs == 21;
    if (mine > 21) return kLose;
    if (IsNatural(hand)) return isDealerNatural ? kPush : kWin;
    if (isDealerNatural) return kLose;
    if (theirs > 21 || mine > theirs) return kWin;
    return mine == theirs ? kPush : kLose;
}

constexpr size_t kHistoryRounds = 5;

// The round as the table's history shows it, each hand judged as the table judges it.
BlackjackRoundRecord HistoryRecordOf(const BlackjackDealer& dealer) {
    enum WinType : uint8_t {
        kDealerBust = 1,
        kDealerStands,
        kHandBust,
        kHandLost,
        kHandPush,
        kHandWon,
        kBlackjack,
        kDealerBlackjack,
        kBlackjackPush
    };
    BlackjackRoundRecord record;
    const int theirs = BlackjackValue(dealer.dealerCards).total;
    const bool isDealerNatural = IsDealerNatural(dealer);
    for (int h = 0; h < kHoles; ++h) {
        const BlackjackHole& hole = dealer.holes.at(h);
        if (hole.isSurrendered) continue;
        for (size_t s = 0; s < hole.hands.size() && s < 4; ++s) {
            const BlackjackHand& hand = hole.hands[s];
            if (hand.cards.empty()) continue;
            const int mine = BlackjackValue(hand.cards).total;
            uint8_t type = kHandLost;
            if (IsNatural(hand))
                type = isDealerNatural ? kBlackjackPush : kBlackjack;
            else if (mine > 21)
                type = kHandBust;
            else if (theirs > 21 || theirs < mine)
                type = kHandWon;
            else if (theirs == mine)
                type = kHandPush;
            record.winTypes.at(h).at(s) = type;
            record.sums.at(h).at(s) = static_cast<int16_t>(mine);
        }
    }
    record.winTypes[kHoles][0] = isDealerNatural ? kDealerBlackjack
                                 : theirs > 21   ? kDealerBust
                                                 : kDealerStands;
    record.sums[kHoles][0] = static_cast<int16_t>(theirs);
    return record;
}

// What a hand returns to a bettor, stake included.
BigInteger ReturnOf(uint8_t outcome, const BlackjackHand& hand, const BigInteger& stake) {
    switch (outcome) {
        case kWin: return IsNatural(hand) ? stake * 3 : stake * 2;
        case kPush: return stake;
        case kSurrender: return stake / 2;
        default: return {};
    }
}

void EndGame(Session& session) {
    session.Send(CLGSBJEndGameAck{});
    Room* room = session.casino.State<Rooms>().RoomOf(session.account());
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK) return;
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT) return;
    std::erase(dealer.awaitingEnd, session.account().usn);
    std::erase_if(dealer.awaitingEnd, [&](int64_t usn) { return !Present(*room, usn); });
    if (dealer.awaitingEnd.empty()) {
        ++dealer.step;
        Later(*room, 1, OpenBetting);
    }
}

// A room that closes ends its round for everyone at once. Bets laid before the deal go back. Once the cards
// are out, though, the round is played to its end as it stands, each hand still open standing as it would on
// a time-out: a player who sees a bad deal and closes the game has no way to take the stake back.
void EndTheRoundWithItsRoom(const RoomClosing& closing) {
    Room& room = closing.room;
    BlackjackDealer* dealer = room.FindState<BlackjackDealer>();
    if (!dealer || dealer->status == Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT) return;
    if (dealer->status == Common::DEF_ROOM_STATUS_BETTING_WAIT || dealer->dealerCards.empty()) {
        for (const auto& [usn, bets] : dealer->bets) {
            BigInteger staked;
            for (const BigInteger& bet : bets) staked += bet;
            if (Account* account = room.casino.accounts.Find(usn))
                ReturnStake(*account, staked, "blackjack bets returned");
        }
        dealer->bets.clear();
        ++dealer->step;
        dealer->status = Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
        return;
    }
    // An offer nobody has answered yet is declined; even money and insurance already taken are paid.
    if (dealer->status == Common::DEF_ROOM_STATUS_INSURANCE_WAIT) CloseInsurance(room, *dealer);
    for (BlackjackHole& hole : dealer->holes) {
        for (BlackjackHand& hand : hole.hands) {
            // A hand made by a split is dealt its second card as its turn would deal it, and stands on two.
            if (hand.cards.size() == 1) hand.cards.push_back(Draw(*dealer, room));
            hand.isDone = true;
        }
    }
    Settle(room, *dealer);
}

const Handlers kSettlementHandlers{
    On<CLGSBJEndGameReq>(EndGame),
    When<RoomClosing>(EndTheRoundWithItsRoom),
};

}  // namespace

void Settle(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
    const bool isAnyLive = std::ranges::any_of(dealer.holes, [](const BlackjackHole& hole) {
        return std::ranges::any_of(hole.hands, [&hole](const BlackjackHand& hand) {
            return !hole.isSurrendered && !IsNatural(hand) && BlackjackValue(hand.cards).total <= 21;
        });
    });
    // Stands on every 17, soft ones too.
    while (isAnyLive && BlackjackValue(dealer.dealerCards).total < 17)
        dealer.dealerCards.push_back(Draw(dealer, room));

    ResultBJBr result;
    result.m_nDealerCard = dealer.dealerCards;
    std::map<int64_t, BigInteger> returned, staked;
    int hands = 0;
    for (int h = 0; h < kHoles; ++h) {
        const BlackjackHole& hole = dealer.holes.at(h);
        for (size_t s = 0; s < hole.hands.size(); ++s) {
            const BlackjackHand& hand = hole.hands[s];
            const uint8_t outcome = OutcomeOf(hole, hand, dealer.dealerCards);
            result.m_GameResult.at(static_cast<size_t>(h * 4) + s) = outcome;
            ++hands;
            for (const auto& [usn, stake] : hand.stakes) {
                returned[usn] += ReturnOf(outcome, hand, stake);
                staked[usn] += stake;
            }
            for (const auto& [usn, stake] : hand.evenMoney) staked[usn] += stake;
        }
    }
    std::vector<CLGSUserLevelUpNt> levelUps;
    for (const auto& [usn, stake] : staked) {
        Account* account = room.casino.accounts.Find(usn);
        if (!account) continue;
        if (returned[usn].sign() > 0) account->Credit(Currency::Chips, returned[usn], "blackjack win");
        const Earnings earned = EarnFromBet(*account, stake);
        result.m_ResultUserInfo.push_back({.m_usn = usn,
                                           .m_iAddMoney = returned[usn].ToString(),
                                           .m_iAddComp = earned.comps.ToString(),
                                           .m_iAddExp = earned.exp});
        if (earned.levelUp) levelUps.push_back(*earned.levelUp);
    }
    room.Broadcast(result);
    dealer.history.push_back(HistoryRecordOf(dealer));
    if (dealer.history.size() > kHistoryRounds) dealer.history.pop_front();
    // The whole table sees a level-up, the player's seat its reward.
    for (const CLGSUserLevelUpNt& levelUp : levelUps) room.Broadcast(levelUp);
    if (dealer.isCutShown) {
        dealer.isCutShown = false;
        dealer.shoe = NewShoe(room.casino.random, kDecks);
        dealer.history.clear();
        CLGSResetCardDeckBr reset;
        reset.byGameType = static_cast<uint8_t>(GAME_TYPE::eGAME_TYPE_BLACKJACK);
        room.Broadcast(reset);
    }
    std::erase_if(dealer.awaitingEnd, [&](int64_t usn) { return !Present(room, usn); });
    if (dealer.awaitingEnd.empty())
        return Later(room, kDealSeconds + kSettleSecondsPerHand * hands, OpenBetting);
    // Whoever stays silent (a player who came late sends nothing) is waited for no longer than this.
    Later(room, kEndGameSeconds, OpenBetting);
}

}  // namespace standin::blackjack
