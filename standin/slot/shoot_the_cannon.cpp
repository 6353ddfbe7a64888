#include "standin/slot/shoot_the_cannon.h"

#include "standin/slot/duviru_revor.h"
#include "standin/slot/play.h"

namespace standin::shoot_the_cannon {
namespace {

struct SpinWishes {
    bool isWished = false;  // the spin shows what it was asked for
};

void NoteWish(const SpinRequested& request) {
    if (request.seat.room.kind.machine != kGame) return;
    request.seat.session.State<SpinWishes>().isWished = request.wish.has_value();
}

void Fire(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    Round& round = seat.round;
    if (seat.room.kind.machine != kGame || !round.isFree || seat.session.State<SpinWishes>().isWished) return;
    Keys keys = FireCannons(seat.machine, round.keys);
    if (keys == round.keys) return;
    const Outcome fired = seat.machine.Judge(std::move(keys));
    round.keys = fired.keys;
    round.win = seat.machine.Win(fired, round.bet);
}

const Handlers kShootTheCannonHandlers{When<SpinRequested>(NoteWish), When<SpinDrawn>(Fire)};

}  // namespace

// The cannon takes the reels that the dragon of the other machine burns.
Keys FireCannons(const Machine& machine, Keys keys) {
    return duviru_revor::BurnWildReels(machine, std::move(keys));
}

}  // namespace standin::shoot_the_cannon
