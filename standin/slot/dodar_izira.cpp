/*
 * Settles a drawn spin in a fixed order: pigs that a wish rules out are replaced, the keys are
 * judged, multipliers are drawn, and win and gauge follow from both. The gauge lives in the round
 * and carries over from spin to spin. It goes back to zero when a stage finishes with the gauge
 * full and no bonus left to play.
 */
#include "standin/slot/dodar_izira.h"

#include <algorithm>
#include <numeric>

#include "standin/slot/play.h"

namespace standin::dodar_izira {
namespace {

struct Multiplier {
    int value;
    int weight;
};
// The weights add up to 100 and the values are tenths of the bet, so 10 with weight 50 pays the
// bet once for half of the pigs.
constexpr Multiplier kMultipliers[] = {{10, 50}, {20, 25}, {50, 13}, {100, 8}, {200, 4}};
constexpr int kTenths = 10;

struct SpinWishes {
    bool forbidsFeature = false;  // the spin was asked for a win, a loss or nothing special
};

void NoteWish(const SpinRequested& request) {
    if (request.seat.room.kind.machine != kGame) return;
    request.seat.session.State<SpinWishes>().forbidsFeature =
        request.wish && request.wish->kind != SpinWish::Kind::Keys;
}

// The pigs of the first reel give way to keys that pay on the ways as they did.
void KeepPigsOffTheFirstReel(const SlotSeat& seat) {
    Keys& keys = seat.round.keys;
    const int rows = seat.machine.rows();
    // Taken once, before any pig is replaced: each replacement has to match this pay, so the spin
    // is worth the same after all of them.
    const int64_t pay = seat.machine.Judge(keys).pay();
    for (int row = 0; row < rows; ++row) {
        if (keys.at(row) != kPig) continue;
        // The first key below the pig's that is neither wild nor scatter and leaves the pay
        // unchanged is taken. A cell for which none fits keeps its pig.
        for (uint8_t other = 1; other < kPig; ++other) {
            Keys tried = keys;
            tried[row] = other;
            if (other == seat.machine.wild() || other == seat.machine.scatter() ||
                seat.machine.Judge(tried).pay() != pay)
                continue;
            keys = std::move(tried);
            break;
        }
    }
}

void DrawPigs(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    const int rows = seat.machine.rows();
    // This comes before the judging, so that the bonus count, the multipliers and the win below
    // all belong to the keys that are shown.
    if (seat.session.State<SpinWishes>().forbidsFeature && Multiplies(round.keys, rows))
        KeepPigsOffTheFirstReel(seat);
    const Outcome outcome = seat.machine.Judge(round.keys);
    // Emptied for each spin, so that one whose keys do not multiply carries no values over from
    // the last.
    round.multipliers.clear();
    if (Multiplies(round.keys, rows))
        round.multipliers = DrawMultipliers(seat.session.casino.random, round.keys);
    round.win = seat.machine.Win(outcome, round.bet) + PigWin(round.keys, rows, round.multipliers, round.bet);
    round.gauge = GaugeAfter(round.gauge, outcome.bonuses);
}

// The pig wheel has been played.
void EmptyGauge(const StageFinished& finished) {
    Round& round = finished.seat.round;
    if (finished.seat.room.kind.machine != kGame || round.gauge < kFullGauge || round.hasBonus()) return;
    round.gauge = 0;
}

// A room that is entered between two spins still shows the gauge.
void FillEntry(Account& account, EnterSlotRoomAck& reply) {
    const Room* room = account.casino.State<Rooms>().RoomOf(account);
    // A reply that already lists symbols is left as it is.
    if (!room || room->kind.machine != kGame || !reply.m_ResultSlotReel.m_SymbolList.empty()) return;
    reply.m_ResultSlotReel.m_igage = Round::Of(account, room->kind).gauge;
}

const Handlers kDodarIziraHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(DrawPigs),
    When<StageFinished>(EmptyGauge),
    Fills<EnterSlotRoomAck>(FillEntry),
};

}  // namespace

bool Multiplies(const Keys& keys, int rows) {
    for (int reel = 0; reel < kReelsThatMultiply; ++reel) {
        // Both ends are held within the keys, so a reel that is missing from short keys is an
        // empty range, holds no pig and makes the answer false.
        const auto first = keys.begin() + std::min<ptrdiff_t>(reel * rows, std::ssize(keys));
        const auto last = keys.begin() + std::min<ptrdiff_t>((reel + 1) * rows, std::ssize(keys));
        if (std::find(first, last, kPig) == last) return false;
    }
    return true;
}

std::vector<int> DrawMultipliers(RandomSource& random, const Keys& keys) {
    int total = 0;
    for (const Multiplier& multiplier : kMultipliers) total += multiplier.weight;
    std::vector<int> values;
    for (int pig = 0; pig < std::ranges::count(keys, kPig); ++pig) {
        // A draw of 60 becomes 10 after the first weight and -15 after the second, which picks the
        // value 20. Draws stay below the total, so one entry is always reached.
        int draw = random.Range(0, total);
        for (const Multiplier& multiplier : kMultipliers) {
            draw -= multiplier.weight;
            if (draw >= 0) continue;
            values.push_back(multiplier.value);
            break;
        }
    }
    return values;
}

BigInteger PigWin(const Keys& keys, int rows, const std::vector<int>& multipliers, const BigInteger& bet) {
    if (!Multiplies(keys, rows)) return 0;
    // Multipliers of 10 and 50 make 60 tenths, so a bet of 1000 pays 6000. The division comes last
    // to keep the fraction until then.
    return bet * std::accumulate(multipliers.begin(), multipliers.end(), int64_t{0}) / kTenths;
}

int GaugeAfter(int gauge, int bonuses) {
    if (bonuses >= Outcome::kTrigger) return kFullGauge;
    // From 80, two bonus symbols would reach 100 but stop at 90. The inner maximum keeps a gauge
    // that is already at 100 from being pulled down to 90.
    return std::min(gauge + bonuses * kGaugeOfABonusSymbol, std::max(gauge, kFullestShortOfTheBonus));
}

}  // namespace standin::dodar_izira
