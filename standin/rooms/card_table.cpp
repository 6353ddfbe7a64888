/*
 * Gives the card tables their shuffled shoe and their channel's bet limits. The limits are looked
 * up by the room's game and grade together.
 */
#include "standin/rooms/card_table.h"

#include <vector>

#include "net/records/room_codes.h"
#include "platform/core/json_record.h"
#include "standin/core/casino.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

struct LockRow {
    static constexpr std::string_view kTable = "GameLockTable";
    GAME_TYPE gametype{};
    int grade = 0;
    BigInteger minBet, maxBet;
    JSON_FIELDS(gametype, grade, minBet, maxBet)
};

}  // namespace

std::deque<int32_t> NewShoe(RandomSource& random, int decks) {
    std::vector<int32_t> cards;
    for (int deck = 0; deck < decks; ++deck) {
        // Suits run from 0 to 3 and ranks from 2 to 14, which makes 52 cards a deck; six decks
        // give 312.
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 2; rank <= 14; ++rank) cards.push_back(rank << 4 | suit);
        }
    }
    random.Shuffle(cards);
    return {cards.begin(), cards.end()};
}

// Front on an empty deque is undefined, so the dealer has to start a new shoe before the last one
// runs out.
int32_t TakeCard(std::deque<int32_t>& shoe) {
    const int32_t card = shoe.front();
    shoe.pop_front();
    return card;
}

std::optional<CardTableLimits> ChannelLimits(Room& room) {
    const LockRow* lock = room.casino.tables.Find<LockRow>(
        [&](const LockRow& row) { return row.gametype == room.kind.game && row.grade == room.kind.grade; });
    if (!lock) return std::nullopt;
    return CardTableLimits{lock->minBet, lock->maxBet};
}

}  // namespace standin
