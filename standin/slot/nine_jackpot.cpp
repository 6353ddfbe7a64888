/*
 * Pays the bucks of one machine as a jackpot by their count. FitTheWish runs before the draw and
 * turns a wish for a win, a loss or no feature into the keys of a spin found by trial;
 * PayTheJackpot runs after the draw and works the win out again from the keys. Both judge through
 * Paid, so a wish is measured by what the player is then paid.
 */
#include "standin/slot/nine_jackpot.h"

#include <algorithm>

#include "standin/slot/play.h"

namespace standin::nine_jackpot {
namespace {

constexpr int kMostDraws = 20000;
constexpr double kCloseEnough = 1.5;

// A spin wished for a win, a loss or nothing special is drawn here, where the bucks pay as they do, and
// given as its keys.
void FitTheWish(const SpinRequested& request) {
    const SlotSeat& seat = request.seat;
    if (seat.room.kind.machine != kGame || !request.wish) return;
    SpinWish& wish = *request.wish;
    using enum SpinWish::Kind;
    if (wish.kind != Win && wish.kind != Loss && wish.kind != NoFeature) return;
    const Machine& machine = seat.machine;
    // round.isFree still tells of the spin before; Spin sets it from freeSpinsLeft after this
    // event.
    const SpinMode mode{seat.round.freeSpinsLeft > 0, seat.round.mainIndex};
    std::optional<Outcome> least;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        Outcome outcome = Paid(machine, machine.Draw(seat.session.casino.random, mode));
        if (outcome.startsFeature()) continue;
        const int64_t pay = outcome.pay();
        if (wish.kind == Loss && pay != 0) continue;
        if (wish.kind == Win) {
            if (pay < wish.times * machine.payUnit) continue;
            // The smallest win that is large enough is kept, and one within 1.5 times the wish
            // ends the search: for 10 bets, 14 stops it and 18 waits for a smaller one.
            if (!least || pay < least->pay()) least = outcome;
            if (pay <= wish.times * kCloseEnough * machine.payUnit) break;
            continue;
        }
        least = std::move(outcome);
        break;
    }
    // When no draw fitted, the wish goes on unchanged.
    if (least) wish = GivenKeys(least->keys);
}

void PayTheJackpot(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    round.win = seat.machine.Win(Paid(seat.machine, seat.machine.Judge(round.keys)), round.bet);
}

const Handlers kNineJackpotHandlers{When<SpinRequested>(FitTheWish), When<SpinDrawn>(PayTheJackpot)};

}  // namespace

int BucksOf(const Keys& keys) {
    return static_cast<int>(
        std::ranges::count_if(keys, [](uint8_t key) { return key == kBucks || key == kBucksWild; }));
}

int JackpotOf(const Keys& keys) {
    const int bucks = BucksOf(keys);
    if (bucks < kFirstJackpot) return 0;
    // Five bucks take entry 0 and nine take entry 4; more stay at the last.
    return kJackpots.at(std::min<size_t>(bucks - kFirstJackpot, kJackpots.size() - 1));
}

Outcome Paid(const Machine& machine, Outcome outcome) {
    outcome.bucksPay = int64_t{JackpotOf(outcome.keys)} * machine.payUnit;
    return outcome;
}

}  // namespace standin::nine_jackpot
