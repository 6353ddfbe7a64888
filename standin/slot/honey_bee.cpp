#include "standin/slot/honey_bee.h"

#include <algorithm>

#include "standin/slot/play.h"

namespace standin::honey_bee {
namespace {

constexpr int kFewestPicks = 3;
constexpr int kMultiplierChance = 20;  // in a hundred

// The all-wins multiplier of the series being played, which its later spins keep.
struct HoneySeries {
    static constexpr std::string_view kName = "honeySeries";
    int multiplier = 1;
    std::vector<int> queuedPicks;  // a test's
    JSON_FIELDS(multiplier, queuedPicks)
};

bool IsHoney(uint8_t key) {
    return key >= kFirstHoney && key <= kLastHoney;
}

// A paid spin that wins free spins has them picked at once: the picks go out with it, and their spins
// are the series.
void PickTheSeries(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    HoneySeries& series = seat.account.State<HoneySeries>();
    if (!round.isFree && round.awaitsPick) {
        const std::vector<int> picks = series.queuedPicks.empty() ? DrawPicks(seat.session.casino.random)
                                                                  : std::exchange(series.queuedPicks, {});
        round.awaitsPick = false;
        round.freeSpinsLeft = FreeSpinsOf(picks);
        round.multipliers = picks;
        series.multiplier = MultiplierOf(picks);
    }
    const int multiplier = round.isFree ? series.multiplier : 1;
    round.win = seat.machine.Win(Paid(seat.machine, seat.machine.Judge(round.keys)), round.bet) * multiplier;
    round.multiplier = round.isFree ? multiplier : 0;
}

const Handlers kHoneyBeeHandlers{When<SpinDrawn>(PickTheSeries)};

}  // namespace

void QueuePicks(Account& account, std::vector<int> picks) {
    account.State<HoneySeries>().queuedPicks = std::move(picks);
}

int RunOf(const Keys& keys, int rows) {
    int run = 0;
    int longest = 0;
    for (size_t top = 0; top + rows <= keys.size(); top += rows) {
        const bool isFull = std::all_of(keys.begin() + top, keys.begin() + top + rows, IsHoney);
        run = isFull ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest >= kShortestRun ? longest : 0;
}

Outcome Paid(const Machine& machine, Outcome outcome) {
    if (const int run = RunOf(outcome.keys, machine.rows()); run > 0)
        outcome.bucksPay = int64_t{kJackpots.at(std::min<size_t>(run - kShortestRun, kJackpots.size() - 1))} *
                           machine.payUnit;
    return outcome;
}

std::vector<int> DrawPicks(RandomSource& random) {
    std::vector<int> picks(static_cast<size_t>(random.Range(kFewestPicks, kMostPicks - 2)));
    for (int& pick : picks) {
        pick = random.Range(0, 100) < kMultiplierChance ? kFirstMultiplier + random.Range(0, 2)
                                                        : random.Range(1, 6);
    }
    if (std::ranges::none_of(picks, [](int pick) { return pick < kFirstMultiplier; }))
        picks.front() = random.Range(1, 6);
    return picks;
}

int FreeSpinsOf(const std::vector<int>& picks) {
    int spins = 0;
    for (const int pick : picks) spins += pick < kFirstMultiplier ? pick : 0;
    return spins;
}

int MultiplierOf(const std::vector<int>& picks) {
    int multiplier = 1;
    for (const int pick : picks) multiplier *= pick >= kFirstMultiplier ? pick - 8 : 1;
    return multiplier;
}

}  // namespace standin::honey_bee
