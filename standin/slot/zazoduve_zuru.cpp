/*
 * Adjusts drawn spins of this machine: sets the bonus, lets wilds stand in for wheels, and raises
 * the pay of bars. NoteWish records at the spin's request whether its keys were given, and
 * StageTheBonus reads that once the spin is drawn. Keys are settled before the bonus is drawn from
 * them, and the win is computed last from the final keys.
 */
#include "standin/slot/zazoduve_zuru.h"

#include "standin/core/casino.h"
#include "standin/slot/bonus_results.h"
#include "standin/slot/play.h"

namespace standin::zazoduve_zuru {
namespace {

constexpr int kReels = 3;

uint8_t MiddleOf(const Keys& keys, int rows, int reel) {
    // Keys lie reel after reel, so with three rows the middle of reel 2 is 2 * 3 + 1 = 7. A cell
    // out of range reads as 0, which is neither wheel nor wild.
    const size_t cell = static_cast<size_t>(reel * rows + rows / 2);
    return cell < keys.size() ? keys[cell] : 0;
}

bool IsWild(uint8_t key) {
    return key >= kFirstWild && key <= kLastWild;
}

struct GivenKeys {
    bool isGiven = false;  // a test's keys, which are shown as they are
};

// Written on every request, so that the flag of one spin does not carry over to the next.
void NoteWish(const SpinRequested& request) {
    request.seat.session.State<GivenKeys>().isGiven =
        request.wish && request.wish->kind == SpinWish::Kind::Keys;
}

void DrawTheBonus(const SlotSeat& seat) {
    Round& round = seat.round;
    round.ClearBonus();
    // The generator is handed round.keys, so any change to them must come before this call.
    const std::optional<RESULT_SLOT_BONUS> drawn = DrawBonusResult(
        seat.session.casino.tables, {kGame, round.bet, 0, round.keys}, seat.session.casino.random);
    if (!drawn) throw Fault("The cash wheel has no generator");
    round.TakeBonus(*drawn);
    round.bonusVariant = 0;
}

// The bonus goes by the middle line, which the strips' three wheels always stand on.
void StageTheBonus(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    const int rows = seat.machine.rows();
    // Given keys are never altered; a bonus is drawn only if they win one and the round has none
    // yet.
    if (seat.session.State<GivenKeys>().isGiven) {
        if (WinsBonus(round.keys, rows) && !round.hasBonus()) DrawTheBonus(seat);
    } else if (round.hasBonus()) {
        const Keys keys = StandInWilds(seat.session.casino.random, round.keys, rows);
        // If no wheel was replaced, the bonus already drawn still fits the keys and is kept.
        if (keys != round.keys) {
            round.keys = keys;
            DrawTheBonus(seat);
        }
    }
    round.win = seat.machine.Win(Paid(seat.machine, seat.machine.Judge(round.keys)), round.bet);
}

const Handlers kZazoduveZuruHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(StageTheBonus),
};

}  // namespace

// Its lines are its rows.
Outcome Paid(const Machine& machine, Outcome outcome) {
    const int rows = machine.rows();
    if (std::ssize(outcome.keys) != kReels * rows) return outcome;
    for (int row = 0; row < rows; ++row) {
        const uint8_t key = outcome.keys[static_cast<size_t>(row)];
        if (key < kBar || key > kTripleBar) continue;
        bool isRun = true;
        for (int reel = 1; reel < kReels; ++reel)
            isRun &= outcome.keys[static_cast<size_t>(reel * rows + row)] == key;
        if (!isRun) continue;
        // That line alone, on a board of blanks that pay nothing.
        Keys line(outcome.keys.size(), 0);
        for (int reel = 0; reel < kReels; ++reel) line[static_cast<size_t>(reel * rows + row)] = key;
        // The run's pay is already counted once, hence the minus 1. If the table gives a triple
        // bar 5, this adds 5 * 19 = 95, making 100 in all.
        outcome.runPay += machine.Judge(line).runPay * (kBarTimes[key - kBar] - 1);
    }
    return outcome;
}

bool WinsBonus(const Keys& keys, int rows) {
    if (std::ssize(keys) != kReels * rows || MiddleOf(keys, rows, kReels - 1) != kWheel) return false;
    for (int reel = 0; reel + 1 < kReels; ++reel) {
        const uint8_t key = MiddleOf(keys, rows, reel);
        if (key != kWheel && !IsWild(key)) return false;
    }
    return true;
}

// Each of the first two reels is rolled separately and the last keeps its wheel, so the result
// still passes WinsBonus. Keys that win no bonus come back unchanged.
Keys StandInWilds(RandomSource& random, Keys keys, int rows) {
    if (!WinsBonus(keys, rows)) return keys;
    for (int reel = 0; reel + 1 < kReels; ++reel) {
        if (random.Range(0, 100) >= kStandInChance) continue;
        keys.at(static_cast<size_t>(reel * rows + rows / 2)) =
            static_cast<uint8_t>(random.Range(kFirstWild, kLastWild + 1));
    }
    return keys;
}

}  // namespace standin::zazoduve_zuru
