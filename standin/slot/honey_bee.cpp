/*
 * Rewrites a drawn spin in three steps: a paid spin may be given a run of honey, a waiting pick is
 * settled on the spot, and the win is worked out anew with the jackpot and the multiplier. The
 * multiplier is kept in the account's state, because the free spins that use it come in later
 * requests. The helpers below work on plain keys and picks and leave the round to the handler.
 */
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

struct SpinWishes {
    bool isWished = false;  // the spin shows what it was asked for
};

void NoteWish(const SpinRequested& request) {
    request.seat.session.State<SpinWishes>().isWished = request.wish.has_value();
}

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
    if (!round.isFree && !seat.session.State<SpinWishes>().isWished) {
        if (std::optional<Keys> run = RunGivenTo(seat.machine, seat.session.casino.random, round.keys)) {
            round.keys = std::move(*run);
            // The honey may have covered scatters, so the round's count is taken again from the
            // new keys.
            round.scatters = seat.machine.Judge(round.keys).scatters;
        }
    }
    if (!round.isFree && round.awaitsPick) {
        // Queued picks serve one series: the exchange empties the queue, and the next series is
        // drawn again.
        const std::vector<int> picks = series.queuedPicks.empty() ? DrawPicks(seat.session.casino.random)
                                                                  : std::exchange(series.queuedPicks, {});
        round.awaitsPick = false;
        round.freeSpinsLeft = FreeSpinsOf(picks);
        // The picks go out as they were drawn, so a 10 here stands for a multiplier of 2 and not
        // of 10.
        round.multipliers = picks;
        series.multiplier = MultiplierOf(picks);
    }
    // The paid spin that wins the series is itself paid once; the multiplier just stored counts
    // from the first free spin on.
    const int multiplier = round.isFree ? series.multiplier : 1;
    round.win = seat.machine.Win(Paid(seat.machine, seat.machine.Judge(round.keys)), round.bet) * multiplier;
    round.multiplier = round.isFree ? multiplier : 0;
}

const Handlers kHoneyBeeHandlers{When<SpinRequested>(NoteWish), When<SpinDrawn>(PickTheSeries)};

}  // namespace

void QueuePicks(Account& account, std::vector<int> picks) {
    account.State<HoneySeries>().queuedPicks = std::move(picks);
}

// Works through the keys one reel of rows cells at a time, and a cell that is no honey breaks the
// run. Honey on reels 1, 2, 4 and 5 has a longest run of 2 and so gives 0.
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
    // A run of 4 takes the second jackpot, 100 bets, and the factor payUnit turns bets into the
    // units in which an outcome pays. A run longer than the table takes its last entry.
    if (const int run = RunOf(outcome.keys, machine.rows()); run > 0)
        outcome.bucksPay = int64_t{kJackpots.at(std::min<size_t>(run - kShortestRun, kJackpots.size() - 1))} *
                           machine.payUnit;
    return outcome;
}

std::optional<Keys> RunGivenTo(const Machine& machine, RandomSource& random, Keys keys) {
    if (random.Range(0, 1000) >= kRunsPerMille) return std::nullopt;
    // The round holds the free spins already, and the honey could take their scatters away.
    if (machine.Judge(keys).startsFeature()) return std::nullopt;
    const int rows = machine.rows();
    const int reels = static_cast<int>(std::ssize(keys)) / rows;
    // Of a hundred runs, one fills the whole screen and nine fill four reels.
    const int draw = random.Range(0, 100);
    // The number of reels caps the length, which keeps the range for the first reel below from
    // being empty.
    const int length = std::min(reels, draw == 0   ? kShortestRun + 2
                                       : draw < 10 ? kShortestRun + 1
                                                   : kShortestRun);
    // On five reels a run of three can begin at reel 0, 1 or 2.
    const int first = random.Range(0, reels - length + 1);
    for (int cell = first * rows; cell < (first + length) * rows; ++cell)
        keys[cell] = static_cast<uint8_t>(random.Range(kFirstHoney, kLastHoney + 1));
    return keys;
}

std::vector<int> DrawPicks(RandomSource& random) {
    std::vector<int> picks(static_cast<size_t>(random.Range(kFewestPicks, kMostPicks - 2)));
    for (int& pick : picks) {
        pick = random.Range(0, 100) < kMultiplierChance ? kFirstMultiplier + random.Range(0, 2)
                                                        : random.Range(1, 6);
    }
    // If only multipliers were drawn, the first gives way to 1 to 5 spins; otherwise FreeSpinsOf
    // would return 0 and the series would have no spins to play.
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
    // Multipliers compound: picks of 3, 10 and 11 give three free spins, each paid 2 * 3 = 6
    // times.
    for (const int pick : picks) multiplier *= pick >= kFirstMultiplier ? pick - 8 : 1;
    return multiplier;
}

}  // namespace standin::honey_bee
