/*
 * Adds a respin to a drawn spin whose trigger cell holds a diamond. The respin's keys, multiple
 * and win go into their own fields of the round, and the spin's own keys and win stay as drawn. A
 * note taken from the request decides beforehand whether a respin may come at all.
 */
#include "standin/slot/diamond_spin.h"

#include "net/game/slot.h"
#include "standin/slot/play.h"

namespace standin::diamond_spin {
namespace {

constexpr int kReels = 3;
constexpr int kRows = 3;
constexpr int kRedrawnReel = 2;
// Keys run reel by reel from the top, so this is cell 3 + 1 = 4.
constexpr int kTrigger = kRows + 1;  // the middle of the second reel

struct SpinWishes {
    bool forbidsRespin = false;  // the spin was asked for something that is no respin
};

void NoteWish(const SpinRequested& request) {
    request.seat.session.State<SpinWishes>().forbidsRespin =
        request.wish && request.wish->kind != SpinWish::Kind::Keys;
}

void DrawRespin(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame || seat.session.State<SpinWishes>().forbidsRespin) return;
    Round& round = seat.round;
    const std::optional<Respin> respin = RespinOf(seat.machine, round.keys, seat.session.casino.random);
    if (!respin) return;
    round.respinKeys = respin->keys;
    round.respinMultiple = respin->multiple;
    round.respinWin = round.bet * respin->pay / seat.machine.payUnit;
}

const Handlers kDiamondSpinHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(DrawRespin),
};

}  // namespace

std::optional<Respin> RespinOf(const Machine& machine, const Keys& keys, RandomSource& random) {
    if (std::ssize(keys) != kReels * kRows || keys[kTrigger] != kDiamond) return std::nullopt;
    Keys respun = keys;
    // Cells 0 to 5 are overwritten, so the diamond at cell 4 gives way to a wild.
    for (int reel = 0; reel < kRedrawnReel; ++reel)
        std::ranges::copy(Keys{kBlank, kWild, kBlank}, respun.begin() + reel * kRows);
    respun = machine.Redraw(random, std::move(respun), kRedrawnReel);
    const int multiple = random.Range(kLeastMultiple, kMostMultiple + 1);
    // The multiple is already in this pay: 40 units with a multiple of 3 give 120, which
    // DrawRespin only scales to the bet.
    const int64_t pay = machine.Judge(respun).pay() * multiple;
    return Respin{std::move(respun), multiple, pay};
}

}  // namespace standin::diamond_spin
