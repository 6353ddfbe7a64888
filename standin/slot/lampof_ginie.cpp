/*
 * Multiplies the winning free spins of one machine by a factor drawn by weight from one of two
 * sets. Stage runs on the drawn spins and leaves those of other machines alone. A round that
 * awaits a pick first gets the index of its set, and free spins then draw from the set that the
 * index names.
 */
#include "standin/slot/lampof_ginie.h"

#include <array>

#include "standin/slot/play.h"

namespace standin::lampof_ginie {
namespace {

struct Multiplier {
    int value = 0;
    int weight = 0;
};

// As the machine's wheel shows them.
constexpr std::array<Multiplier, 4> kLesser{{{2, 50}, {3, 30}, {5, 15}, {15, 5}}};
constexpr std::array<Multiplier, 4> kGreater{{{10, 60}, {20, 25}, {50, 12}, {100, 3}}};

const std::array<Multiplier, 4>& SetOf(int index) {
    return index == kGreaterIndex ? kGreater : kLesser;
}

void Stage(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    // The pick that comes with the first free spin's request hands the index back.
    if (round.awaitsPick) round.mainIndex = DrawIndex(seat.session.casino.random);
    // A free spin that wins nothing leaves here without a draw.
    if (!round.isFree || round.win == 0) return;
    round.multiplier = DrawMultiplier(seat.session.casino.random, round.mainIndex);
    round.win *= round.multiplier;
}

const Handlers kLampofGinieHandlers{When<SpinDrawn>(Stage)};

}  // namespace

int DrawIndex(RandomSource& random) {
    return random.Range(0, 1000) < kGreaterPerMille ? kGreaterIndex : kLesserIndex;
}

// Walks the set and takes each weight off the draw until one covers it. In the lesser set a draw
// of 85 becomes 35, then 5, which is below 15 and gives 5.
int DrawMultiplier(RandomSource& random, int index) {
    const auto& set = SetOf(index);
    int total = 0;
    for (const Multiplier& each : set) total += each.weight;
    int draw = random.Range(0, total);
    for (const Multiplier& each : set) {
        if (draw < each.weight) return each.value;
        draw -= each.weight;
    }
    return set.back().value;
}

// The weighted mean: 340 / 100 = 3.4 for the lesser set and 2000 / 100 = 20 for the greater.
double MeanMultiplier(int index) {
    double total = 0, sum = 0;
    for (const Multiplier& each : SetOf(index)) {
        total += each.weight;
        sum += double(each.value) * each.weight;
    }
    return sum / total;
}

}  // namespace standin::lampof_ginie
