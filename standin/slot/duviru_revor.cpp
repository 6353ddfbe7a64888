/*
 * Changes the keys of a free spin after the draw, then judges them again so that the round's keys
 * and win agree.
 */
#include "standin/slot/duviru_revor.h"

#include <algorithm>

#include "standin/slot/play.h"

namespace standin::duviru_revor {
namespace {

void Burn(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    Round& round = seat.round;
    if (seat.room.kind.machine != kGame || !round.isFree) return;
    Keys keys = BurnWildReels(seat.machine, round.keys);
    // Nothing burned, so the win already in the round still fits its keys.
    if (keys == round.keys) return;
    const Outcome burnt = seat.machine.Judge(std::move(keys));
    round.keys = burnt.keys;
    round.win = seat.machine.Win(burnt, round.bet);
}

const Handlers kDuviruRevorHandlers{When<SpinDrawn>(Burn)};

}  // namespace

Keys BurnWildReels(const Machine& machine, Keys keys) {
    const int rows = machine.rows();
    // With three rows, a wild at cell 4 fills cells 3 to 5. The test for rows keeps a step of zero
    // from looping forever.
    for (auto reel = keys.begin(); rows > 0 && reel + rows <= keys.end(); reel += rows) {
        const auto cells = std::ranges::subrange(reel, reel + rows);
        if (std::ranges::count(cells, machine.wild()) > 0 &&
            std::ranges::count(cells, machine.scatter()) == 0)
            std::ranges::fill(cells, machine.wild());
    }
    return keys;
}

}  // namespace standin::duviru_revor
