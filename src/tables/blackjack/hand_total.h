#pragma once

#include <span>

// The total of a hand from the ranks its cards carry (2 to 14; 1 for the burnt card on its way to the tray):
// an ace counts 11 until that would pass 21, the ten and the faces 10. `softAces` is the number of aces still
// counted 11, 0 or 1; one marks a soft total.
struct HandTotal {
    int total = 0;
    int softAces = 0;
};

inline HandTotal CountHand(std::span<const int> ranks) {
    HandTotal hand;
    for (const int rank : ranks) {
        if (rank == 14) {
            hand.total += 11;
            ++hand.softAces;
        } else {
            hand.total += rank >= 10 ? 10 : rank;
        }
    }
    while (hand.total > 21 && hand.softAces > 0) {
        hand.total -= 10;
        --hand.softAces;
    }
    return hand;
}
