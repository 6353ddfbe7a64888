/*
 * Builds and deals from a shuffled shoe, whose front is the top card.
 */
#include "standin/rooms/card_shoe.h"

#include <vector>

namespace standin {

std::deque<int32_t> NewShoe(RandomSource& random, int decks) {
    std::vector<int32_t> cards;
    for (int deck = 0; deck < decks; ++deck) {
        for (int suit = 0; suit < 4; ++suit) {
            // The suit fills the low four bits: the ace of suit 3 is 14 * 16 + 3 = 227.
            for (int rank = 2; rank <= 14; ++rank) cards.push_back(rank << 4 | suit);
        }
    }
    random.Shuffle(cards);
    return {cards.begin(), cards.end()};
}

int32_t TakeCard(std::deque<int32_t>& shoe) {
    const int32_t card = shoe.front();
    shoe.pop_front();
    return card;
}

}  // namespace standin
