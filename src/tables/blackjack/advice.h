#pragma once

#include <array>

// The exact returns of the decisions over the cards left in the shoe, in percent of the stake (100: even).
namespace BlackJackAdvice {

// Entry 0: below 17 after one more card; 1 to 5: a final 17 to 21; 6: a bust.
using Distribution = std::array<float, 7>;
// Unseen cards per rank index (0 the two .. 12 the ace).
using Counts = std::array<int, 13>;

// Adds the distribution of a hand of hard sum `currCardSum` (aces at 11) and `currAseNum` aces: one more
// card, or with `isRecursive` the dealer's rule of drawing below 17. `isNoBlackJack`: the dealer, showing an
// ace or a ten, is known to hold no blackjack.
void Probability(int currCardSum, int currAseNum, int currTotalCardNum, float currProb, Counts& currCardCount,
                 Distribution& finalProb, bool isRecursive, bool isNoBlackJack);
// Adds the distribution of hitting while one more card, from the cards still left, returns more than
// standing.
void Probability2(int currCardSum, int currAseNum, int currTotalCardNum, float currProb,
                  Counts& currCardCount, Distribution& finalProbs, const Distribution& dealerProbs);
// What standing on `total` returns against the dealer's distribution.
float StandReturn(int total, const Distribution& dealer);
// What a player's distribution of final totals returns against the dealer's.
float CardReturn(const Distribution& player, const Distribution& dealer);

// The advice level, 0 to 4, of each decision, and its return.
struct Advice {
    int hit = 0, stand = 0, doubleDown = 0, split = 0;
    float hitReturn = 0, standReturn = 0, doubleReturn = 0, splitReturn = 0;
};

struct Hand {
    int total = 0;  // the best total
    int soft = 0;   // aces still counted 11
    int cardCount = 0;
    int pairRank = 0;  // the rank of a pair that may be split, else 0
    int dealerUp = 0;  // the dealer's first card's rank
};

Advice Advise(const Hand& hand, const Counts& shoe, int unseen);

}  // namespace BlackJackAdvice
