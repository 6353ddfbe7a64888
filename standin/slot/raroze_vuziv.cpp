/*
 * Adds wilds to spins of one machine after they are drawn. NoteWish marks at each request whether
 * the spin was wished for, and Stage leaves such spins alone. For the others Staged judges the
 * drawn keys and decides by odds whether the gaze strikes or a paid spin rises, and Stage writes
 * the result back over the round.
 */
#include "standin/slot/raroze_vuziv.h"

#include <algorithm>

#include "net/game/slot.h"
#include "standin/slot/play.h"

namespace standin::raroze_vuziv {
namespace {

constexpr int kTries = 20;
constexpr int kMostWildReels = 2;

struct SpinWishes {
    bool isWished = false;  // the spin shows what it was asked for
};

void NoteWish(const SpinRequested& request) {
    request.seat.session.State<SpinWishes>().isWished = request.wish.has_value();
}

void Stage(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame || seat.session.State<SpinWishes>().isWished) return;
    Round& round = seat.round;
    const Outcome drawn = seat.machine.Judge(round.keys);
    const Outcome outcome =
        Staged(seat.machine, seat.session.casino.random, {round.isFree, round.mainIndex}, drawn);
    // Scatters and free spins stay as Draw counted them, since Staged returns a paid spin that
    // starts a feature untouched and Gaze moves no scatter.
    round.keys = outcome.keys;
    round.win = seat.machine.Win(outcome, round.bet);
    round.multiplier = outcome.multiplier;
}

const Handlers kRarozeVuzivHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(Stage),
};

}  // namespace

Outcome Staged(const Machine& machine, RandomSource& random, SpinMode mode, Outcome drawn) {
    if (mode.isFree) {
        if (random.Range(0, 1000) >= kGazePerMille) return drawn;
        return machine.Judge(Gaze(machine, random, drawn.keys, mode.mainIndex));
    }
    if (drawn.startsFeature() || random.Range(0, 1000) >= kRisingPerMille) return drawn;
    // A tall draw that starts a feature is thrown away, since nothing would grant it now; after 20
    // such draws the spin stays as drawn.
    for (int tried = 0; tried < kTries; ++tried) {
        const Outcome tall = machine.Draw(random, {.isTall = true});
        if (tall.startsFeature()) continue;
        return machine.Judge(Gaze(machine, random, tall.keys, random.Range(kRandom, kExpanding + 1)));
    }
    return drawn;
}

Keys Gaze(const Machine& machine, RandomSource& random, Keys keys, int mode) {
    const int rows = machine.freeRows();
    const uint8_t scatter = machine.scatter();
    if (mode == kExpanding) {
        const int reels = std::ssize(keys) / rows;
        std::vector<int> plain;
        for (int reel = 0; reel < reels; ++reel) {
            // Keys lie reel by reel, with rows of them to a reel.
            const auto top = keys.begin() + reel * rows;
            if (std::count(top, top + rows, scatter) == 0) plain.push_back(reel);
        }
        random.Shuffle(plain);
        const int count = std::min<int>(random.Range(1, kMostWildReels + 1), std::ssize(plain));
        for (int i = 0; i < count; ++i) std::fill_n(keys.begin() + plain[i] * rows, rows, kWildReel);
        return keys;
    }
    std::vector<size_t> cells;
    for (size_t cell = 0; cell < keys.size(); ++cell) {
        if (keys[cell] != scatter && keys[cell] != kWild) cells.push_back(cell);
    }
    random.Shuffle(cells);
    const int already = std::ranges::count(keys, kWild);
    // Range leaves out its upper end, so the aim is 11 to 15 wilds in all: 3 already there and 13
    // drawn add 10. A negative count adds none, and too few cells cut it short.
    const int wanted = random.Range(kShownWilds + 1, kShownWilds + 6) - already;
    for (int i = 0; i < wanted && i < std::ssize(cells); ++i) keys[cells[i]] = kWild;
    return keys;
}

}  // namespace standin::raroze_vuziv
