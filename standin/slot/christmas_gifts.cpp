/*
 * Puts gold wilds into some paid spins once their keys are drawn, then judges the new keys and
 * replaces the win. The request handler notes in the session whether the spin carries a wish. The
 * draw handler reads that note, so the request has to be handled first.
 */
#include "standin/slot/christmas_gifts.h"

#include <algorithm>

#include "net/game/slot.h"
#include "standin/slot/play.h"

namespace standin::christmas_gifts {
namespace {

struct SpinWishes {
    bool isWished = false;  // the spin shows what it was asked for
};

void NoteWish(const SpinRequested& request) {
    request.seat.session.State<SpinWishes>().isWished = request.wish.has_value();
}

void PlaceGoldWilds(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    // Cleared ahead of the free-spin exit, so that an earlier mark does not stay on a free spin.
    round.isMarkedFree = false;
    if (round.isFree) return;
    // Given keys may hold them already; another wish is shown as it was asked for.
    if (seat.session.State<SpinWishes>().isWished) {
        round.isMarkedFree = std::ranges::count(round.keys, kGoldWild) > 0;
        return;
    }
    const std::optional<Keys> keys = GoldWildsOf(seat.machine, seat.session.casino.random, round.keys);
    if (!keys) return;
    round.keys = *keys;
    round.win = seat.machine.Win(seat.machine.Judge(*keys), round.bet);
    round.isMarkedFree = true;
}

const Handlers kChristmasGiftsHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(PlaceGoldWilds),
};

}  // namespace

std::optional<Keys> GoldWildsOf(const Machine& machine, RandomSource& random, Keys keys) {
    if (random.Range(0, 1000) >= kPerMille) return std::nullopt;
    std::vector<size_t> cells;
    const Outcome before = machine.Judge(keys);
    for (size_t cell = 0; cell < keys.size(); ++cell) {
        Keys tried = keys;
        tried[cell] = kGoldWild;
        const Outcome after = machine.Judge(tried);
        // Each cell is tried alone against the keys as drawn; a cell whose scatter or gift would
        // be lost changes the count and is left out.
        if (after.scatters == before.scatters && after.bonuses == before.bonuses) cells.push_back(cell);
    }
    random.Shuffle(cells);
    // With a draw of 4 and three cells to choose from, three turn gold.
    const int count = std::min<int>(random.Range(kLeastCells, kMostCells + 1), std::ssize(cells));
    if (count == 0) return std::nullopt;
    for (int i = 0; i < count; ++i) keys[cells[i]] = kGoldWild;
    return keys;
}

}  // namespace standin::christmas_gifts
