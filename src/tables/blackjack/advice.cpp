/*
 * Computes what hitting, standing, doubling and splitting return against the dealer's up card, and
 * turns the returns into levels from 0 to 4. Advise first builds the dealer's distribution of
 * final totals, since the other returns are measured against it. Probability and Probability2 walk
 * the ranks still in the shoe, weighting each draw by its share of the unseen cards. They change
 * the caller's counts while recursing and restore them before returning, so one set of counts
 * serves the successive calls.
 */
#include "tables/blackjack/advice.h"

#include <cmath>
#include <optional>

namespace BlackJackAdvice {
namespace {

// Indices 8 to 11 are the four ranks worth ten; the ace at index 12 starts as 11 and is lowered by
// PlayingTotal when needed.
constexpr std::array<int, 13> kCardNum{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};
constexpr int kAce = 12;

// The playing total of a hard sum with so many aces, or nothing for a bust.
std::optional<int> PlayingTotal(int hardSum, int aces) {
    if (hardSum <= 21) return hardSum;
    // The number of aces that must drop from 11 to 1, rounded up: a sum of 25 needs one and gives
    // 15, 31 needs one and gives 21, 32 needs two and gives 12.
    const int k = (hardSum - 22) / 10 + 1;
    if (k > aces) return std::nullopt;
    return hardSum - 10 * k;
}

}  // namespace

void Probability(int currCardSum, int currAseNum, int currTotalCardNum, float currProb, Counts& currCardCount,
                 Distribution& finalProb, bool isRecursive, bool isNoBlackJack) {
    // Known to hold no blackjack, the dealer's hidden card is none of the ranks that would make one.
    int tens = 0;
    for (int r = 8; r <= 11; ++r) tens += currCardCount[r];
    for (int r = 0; r < 13; ++r) {
        const int c = currCardCount[r];
        if (c <= 0) continue;
        int n = currTotalCardNum;
        if (isNoBlackJack && currCardSum == 11) {
            if (r >= 8 && r <= 11) continue;
            // The excluded ranks leave the divisor too, so the remaining shares still add up to
            // the whole: with 50 unseen cards, 16 of them tens, the other ranks are weighted over
            // 34.
            n = currTotalCardNum - tens;
        } else if (isNoBlackJack && currCardSum == 10) {
            if (r == kAce) continue;
            n = currTotalCardNum - currCardCount[kAce];
        }
        if (n <= 0) continue;
        const float q = static_cast<float>(c) / static_cast<float>(n) * currProb;
        const int x = currCardSum + kCardNum[r];
        const int a = currAseNum + (r == kAce ? 1 : 0);
        const std::optional<int> t = PlayingTotal(x, a);
        if (!t) {
            finalProb[6] += q;
        } else if (*t >= 17) {
            // Totals 17 to 21 land in entries 1 to 5. A soft 17 is final as well, so the dealer
            // stands on it.
            finalProb[*t - 16] += q;
        } else if (isRecursive) {
            --currCardCount[r];
            // Only the hidden card is restricted by the missing blackjack, so deeper draws pass
            // false. The drawn card is taken out for the recursion and put back for the next rank.
            Probability(x, a, currTotalCardNum - 1, q, currCardCount, finalProb, true, false);
            ++currCardCount[r];
        } else {
            finalProb[0] += q;
        }
    }
}

float StandReturn(int total, const Distribution& dealer) {
    float wins = dealer[6];
    // Counts the dealer's totals below the player's: 20 beats entries 1 to 3 (17, 18, 19) and ties
    // with entry 4. A total of 16 or less wins only when the dealer busts.
    for (int i = 1; i <= total - 17 && i <= 5; ++i) wins += dealer[i];
    const float push = total >= 17 && total <= 21 ? dealer[total - 16] : 0;
    return 2 * wins + push;
}

float CardReturn(const Distribution& p, const Distribution& d) {
    // The player's entry 6 is left out because a bust loses whatever the dealer gets. Both
    // distributions are in percent, hence the division by 100.
    const float wins = d[6] * p[0] + d[6] * p[1] + (d[6] + d[1]) * p[2] + (d[6] + d[1] + d[2]) * p[3] +
                       (d[6] + d[1] + d[2] + d[3]) * p[4] + (d[6] + d[1] + d[2] + d[3] + d[4]) * p[5];
    const float pushes = p[1] * d[1] + p[2] * d[2] + p[3] * d[3] + p[4] * d[4] + p[5] * d[5];
    return (2 * wins + pushes) / 100;
}

// The first card is drawn unconditionally; the choice between hitting and standing is made only
// after it.
void Probability2(int currCardSum, int currAseNum, int currTotalCardNum, float currProb,
                  Counts& currCardCount, Distribution& finalProbs, const Distribution& dealerProbs) {
    if (currTotalCardNum <= 0) return;
    for (int r = 0; r < 13; ++r) {
        const int c = currCardCount[r];
        if (c <= 0) continue;
        const float q = static_cast<float>(c) / static_cast<float>(currTotalCardNum) * currProb;
        --currCardCount[r];
        const int x = currCardSum + kCardNum[r];
        const int a = currAseNum + (r == kAce ? 1 : 0);
        if (const std::optional<int> t = PlayingTotal(x, a); !t) {
            finalProbs[6] += q;
        } else {
            // Whether to hit again is judged over the shoe without the cards this hand has drawn.
            Distribution next{};
            Counts counts = currCardCount;
            // Run at 100 rather than q, so that the result is on the same percent scale as
            // StandReturn.
            Probability(x, a, currTotalCardNum - 1, 100, counts, next, false, false);
            // A tie stands. When the last card has been drawn, next stays all zero, returns 0 and
            // also ends in standing.
            if (CardReturn(next, dealerProbs) > StandReturn(*t, dealerProbs)) {
                Probability2(x, a, currTotalCardNum - 1, q, currCardCount, finalProbs, dealerProbs);
            } else if (*t >= 17) {
                finalProbs[*t - 16] += q;
            } else {
                finalProbs[0] += q;
            }
        }
        ++currCardCount[r];
    }
}

Advice Advise(const Hand& hand, const Counts& shoe, int unseen) {
    Advice advice;
    Counts counts = shoe;
    // A rank outside 2 to 14 is treated as a two. A king, rank 13, reads index 11 and is worth 10.
    const int up = hand.dealerUp >= 2 && hand.dealerUp <= 14 ? hand.dealerUp : 2;
    const int v = kCardNum[up - 2];
    Distribution dealer{};
    Probability(v, up == 14 ? 1 : 0, unseen, 100, counts, dealer, true, v > 9);

    const int total = hand.total, soft = hand.soft;
    const bool canDouble = hand.cardCount == 2;
    const bool canSplit = hand.pairRank != 0;
    const float C = StandReturn(total, dealer);
    float B = 0;
    if (canDouble) {
        Distribution one{};
        Probability(total, soft, unseen, 100, counts, one, false, false);
        // From 5 the best card is an ace, making 16, so such a hand can win only by a dealer bust.
        // B is the return per unit staked, without the doubling of the stake.
        B = total <= 5 ? 2 * dealer[6] : CardReturn(one, dealer);
    }
    Distribution hit{};
    Probability2(total, soft, unseen, 100, counts, hit, dealer);
    const float Hv = CardReturn(hit, dealer);
    float W = 0;
    if (canSplit) {
        // One hand of the split starts from a single card: 11 for an ace, 10 for any ten-valued
        // rank.
        const int start = hand.pairRank == 14 ? 11 : hand.pairRank >= 10 ? 10 : hand.pairRank;
        Distribution split{};
        Probability2(start, soft, unseen, 100, counts, split, dealer);
        W = CardReturn(split, dealer);
    }
    const float E = std::fabs(Hv - C);

    int G = 0, F = 0, H = 0, Sp = 0;
    // A pair of aces is soft but is handled here, because it can be split.
    if (soft == 0 || canSplit) {
        if (total <= 11) {
            F = 0;
            G = Hv <= 120 ? 3 : 4;
        } else if (total <= 16) {
            // The gap between the two returns sets the levels: hit 60 against stand 45 differs by
            // 15 and gives 3 and 2, while a gap of 30 gives 3 and 1.
            if (E <= 10) {
                G = F = 3;
            } else if (E <= 26) {
                G = Hv > C ? 3 : 2;
                F = Hv > C ? 2 : 3;
            } else {
                G = Hv > C ? 3 : 1;
                F = Hv > C ? 1 : 3;
            }
        } else {
            G = 0;
            F = C <= 100 ? 3 : 4;
        }
        if (canSplit) {
            const int r = hand.pairRank;
            if (r == 4 || r == 5) {
                Sp = 0;
            } else if (total == 20 || total == 21) {
                Sp = 3;
            } else {
                Sp = W < 67 ? 0 : W < 86 ? 2 : W < 105 ? 3 : 4;
            }
            H = B < 100 || r == 14 ? 0 : B < 115 ? 3 : 4;
            if (r == 14) {
                G = 2;
                F = 0;
            }
        } else {
            // B is still 0 when the hand does not have exactly two cards, so doubling gets level
            // 0.
            H = B < 100 ? 0 : B < 119 ? 3 : 4;
        }
    } else {
        G = Hv > 115 ? 4 : 3;
        F = C <= 100 ? 0 : C <= 105 ? 2 : C <= 115 ? 3 : 4;
        H = B < 100 ? 0 : B < 102 ? 2 : B < 111 ? 3 : 4;
        bool strong = F == 4;
        if (Hv > 115 || F == 4) {
            if (E >= 20 && Hv > C && F > 2) {
                strong = false;
                F = 2;
            } else {
                if (E >= 20 && C > Hv) G = 2;
                if (F == 4 && H == 4) {
                    strong = true;
                    if (std::fabs(B - C) >= 40) H = 3;
                }
            }
        }
        // Soft 17 to 20 without a clear favourite is levelled by the gap: up to 10 gives 3 for
        // both, up to 26 gives 3 and 2, and a wider gap keeps the levels from above.
        if (total >= 17 && total <= 20 && G != 4 && !strong) {
            if (E <= 10) {
                G = F = 3;
            } else if (E <= 26) {
                const bool hitFirst = G > F;
                G = hitFirst ? 3 : 2;
                F = hitFirst ? 2 : 3;
            }
        }
    }
    advice.hit = G;
    advice.stand = F;
    advice.doubleDown = H;
    advice.split = Sp;
    advice.hitReturn = Hv;
    advice.standReturn = C;
    advice.doubleReturn = B;
    advice.splitReturn = W;
    return advice;
}

}  // namespace BlackJackAdvice
