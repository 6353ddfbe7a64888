/*
 * Deals and values baccarat hands without touching rooms or accounts. DealBaccarat takes cards
 * from the shoe and fixes both points, from which BaccaratScore makes the score byte and
 * BaccaratReturn the payment. Both also look at the first two cards of each side, so a hand must
 * come complete from the deal.
 */
#include <optional>

#include "net/records/common.h"
#include "standin/baccarat/dealer.h"
#include "standin/rooms/card_shoe.h"

namespace standin {
namespace {

using enum BaccaratStake::Area;

int ValueOf(int32_t code) {
    // The rank sits above the low four bits. Rank 14 is the ace and counts 1, while 10 to 13 count
    // 0: code 226 gives 226 >> 4 = 14, so 1.
    const int rank = code >> 4;
    return rank == 14 ? 1 : rank >= 10 ? 0 : rank;
}

}  // namespace

int BaccaratPoint(const std::vector<int32_t>& cards) {
    int sum = 0;
    for (const int32_t card : cards) sum += ValueOf(card);
    // Only the last digit counts: 7 and 8 make 15, so 5 points.
    return sum % 10;
}

BaccaratHand DealBaccarat(std::deque<int32_t>& shoe) {
    BaccaratHand hand;
    hand.player = {TakeCard(shoe)};
    hand.banker = {TakeCard(shoe)};
    hand.player.push_back(TakeCard(shoe));
    hand.banker.push_back(TakeCard(shoe));
    int p = BaccaratPoint(hand.player), b = BaccaratPoint(hand.banker);
    // An 8 or 9 on either side ends the hand with two cards each.
    if (p < 8 && b < 8) {
        std::optional<int> third;
        if (p <= 5) {
            hand.player.push_back(TakeCard(shoe));
            third = ValueOf(hand.player.back());
        }
        bool bankerDraws = false;
        if (!third) {
            // When the Player stands, the Banker draws on 5 or less, just as the Player does.
            bankerDraws = b <= 5;
        } else {
            const int t = *third;
            // The Banker's draw depends on its own two cards and the value of the Player's third.
            // With 5 points it draws against a 4 but stands against an 8.
            bankerDraws = b <= 2 || (b == 3 && t != 8) || (b == 4 && t >= 2 && t <= 7) ||
                          (b == 5 && t >= 4 && t <= 7) || (b == 6 && (t == 6 || t == 7));
        }
        if (bankerDraws) hand.banker.push_back(TakeCard(shoe));
    }
    hand.playerPoint = BaccaratPoint(hand.player);
    hand.bankerPoint = BaccaratPoint(hand.banker);
    return hand;
}

uint8_t BaccaratScore(const BaccaratHand& hand) {
    const int p = hand.playerPoint, b = hand.bankerPoint;
    uint8_t score = p > b ? Common::SBT_PLAYER_WIN : p < b ? Common::SBT_BANKERER_WIN : Common::SBT_TIE;
    // Pairs compare ranks, not values: a king and a queen both count 0 but are no pair.
    const auto isPair = [](const std::vector<int32_t>& cards) { return (cards[0] >> 4) == (cards[1] >> 4); };
    if (isPair(hand.player)) score |= Common::SBT_PLAYER_PIAR;
    if (isPair(hand.banker)) score |= Common::SBT_BANKER_PIAR;
    return score;
}

BigInteger BaccaratReturn(const BaccaratHand& hand, const std::vector<BaccaratStake>& stakes) {
    const int p = hand.playerPoint, b = hand.bankerPoint;
    const auto isPair = [](const std::vector<int32_t>& cards) { return (cards[0] >> 4) == (cards[1] >> 4); };
    BigInteger returned;
    for (const BaccaratStake& stake : stakes) {
        switch (stake.area) {
            case kPlayer:
                // Multipliers include the stake, so 2 is a win at even money. A Player win with 1
                // point returns seven times the stake: 100,000 becomes 700,000.
                returned += p > b ? stake.money * (p == 1 ? 7 : 2) : p == b ? stake.money : BigInteger();
                break;
            // A tie gives Player and Banker stakes back. With 100,000 on Player and 50,000 on Tie,
            // it returns 100,000 + 500,000 = 600,000.
            case kBanker: returned += b > p ? stake.money * 2 : p == b ? stake.money : BigInteger(); break;
            case kTie: returned += p == b ? stake.money * 10 : BigInteger(); break;
            case kPlayerPair: returned += isPair(hand.player) ? stake.money * 13 : BigInteger(); break;
            case kBankerPair: returned += isPair(hand.banker) ? stake.money * 13 : BigInteger(); break;
            default: break;
        }
    }
    return returned;
}

}  // namespace standin
