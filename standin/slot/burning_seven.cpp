/*
 * Gives one slot machine an extra pay for burning reels, counted from the left. When a spin is
 * requested, its wish is noted in the session; when the spin is drawn, the note decides whether
 * the keys are changed, and the scatters and win are then worked out from the final keys. The
 * lines are judged with each burning key turned into its partner, one number lower, and the
 * burning pay is added on top.
 */
#include "standin/slot/burning_seven.h"

#include "standin/core/tables.h"
#include "standin/slot/play.h"

namespace standin::burning_seven {
namespace {

constexpr int kFirstPayingReels = 3;

struct BonusJackpotRow {
    static constexpr std::string_view kTable = "Game_SlotBonusJackpot_BaseInfo";
    int index = 0;
    int scale = 0;
    JSON_FIELDS(index, scale)
};

// Of 100,000 paid spins, so many set three, four or all five reels alight.
constexpr int kAlightPer100k[] = {400, 40, 5};

struct SpinWishes {
    bool forbidsFeature = false;
    bool isWished = false;
};

void NoteWish(const SpinRequested& request) {
    if (request.seat.room.kind.machine != kGame) return;
    SpinWishes& wishes = request.seat.session.State<SpinWishes>();
    // Both flags are written anew on each request, so no wish carries over to the next spin. A
    // wish for keys forbids nothing, but still counts as a wish, which keeps those keys from being
    // set alight.
    wishes.forbidsFeature = request.wish && request.wish->kind != SpinWish::Kind::Keys;
    wishes.isWished = request.wish.has_value();
}

// A spin that was asked for something else has no burning reels that pay: the first gives way to its partner,
// which pays the same on the lines. Now and then a paid spin that was not asked for anything is set alight.
void PayTheBurning(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    Tables& tables = seat.session.casino.tables;
    // Changing the first cell is enough, because the count of burning reels starts there.
    if (seat.session.State<SpinWishes>().forbidsFeature && BurningReels(round.keys) >= kFirstPayingReels)
        round.keys.front() = static_cast<uint8_t>(round.keys.front() - 1);
    else if (!round.isFree && !seat.session.State<SpinWishes>().isWished) {
        if (std::optional<Keys> ignited = Ignited(seat.session.casino.random, round.keys))
            round.keys = std::move(*ignited);
    }
    // Must follow the changes to the keys above. The burning pay is in whole bets: a scale of 50
    // at a bet of 1,000 adds 50,000.
    const Outcome outcome = seat.machine.Judge(Normal(round.keys));
    round.scatters = outcome.scatters;
    round.win = seat.machine.Win(outcome, round.bet) + round.bet * BurningPay(tables, round.keys);
}

const Handlers kBurningSevenHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(PayTheBurning),
};

}  // namespace

Keys Normal(Keys keys) {
    for (uint8_t& key : keys) key = IsBurning(key) ? static_cast<uint8_t>(key - 1) : key;
    return keys;
}

std::optional<Keys> Ignited(RandomSource& random, Keys keys) {
    int draw = random.Range(0, 100'000);
    int reels = 0;
    // Stops at the first share that holds the draw: 420 is past the first 400, becomes 20, falls
    // within the next 40 and gives four reels. From 445 up nothing is lit.
    for (int more = 0; more < std::ssize(kAlightPer100k) && reels == 0; ++more) {
        if (draw < kAlightPer100k[more]) reels = kFirstPayingReels + more;
        draw -= kAlightPer100k[more];
    }
    if (reels == 0 || std::ssize(keys) < reels * kRows) return std::nullopt;
    for (int cell = 0; cell < reels * kRows; ++cell) {
        // One number higher is the burning partner; keys that burn already, or stand at
        // kLastBurning or above, stay.
        if (!IsBurning(keys[cell]) && keys[cell] < kLastBurning) ++keys[cell];
    }
    return keys;
}

// Keys lie reel by reel, and the first cell that does not burn ends the count: with reels 0, 1 and
// 3 alight it is 2.
int BurningReels(const Keys& keys) {
    int reels = 0;
    for (int reel = 0; reel < kReels && std::ssize(keys) >= (reel + 1) * kRows; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            if (!IsBurning(keys[reel * kRows + row])) return reels;
        }
        ++reels;
    }
    return reels;
}

int64_t BurningPay(Tables& tables, const Keys& keys) {
    const int reels = BurningReels(keys);
    if (reels < kFirstPayingReels) return 0;
    // Three, four and five reels look up rows 1, 2 and 3; a missing row pays 0.
    const int index = reels - kFirstPayingReels + 1;
    const BonusJackpotRow* row =
        tables.Find<BonusJackpotRow>([&](const BonusJackpotRow& each) { return each.index == index; });
    return row ? row->scale : 0;
}

// The burning pay is in bets, so payUnit brings it to the units of the line pay before they are
// added.
int64_t PayOf(const Machine& machine, Tables& tables, const Keys& keys) {
    return machine.Judge(Normal(keys)).pay() + BurningPay(tables, keys) * machine.payUnit;
}

}  // namespace standin::burning_seven
