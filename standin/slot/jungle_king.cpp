#include "standin/slot/jungle_king.h"

#include <algorithm>

#include "standin/slot/play.h"

namespace standin::jungle_king {
namespace {

// The key at the place gives way to the plain key that pays on the lines as it did, or else to the first.
void GiveWay(const Machine& machine, Keys& keys, size_t place) {
    const int64_t pay = machine.Judge(keys).runPay;
    for (uint8_t plain = kTarzan + 1; plain < kWild; ++plain) {
        Keys tried = keys;
        tried[place] = plain;
        if (machine.Judge(tried).runPay != pay) continue;
        keys = std::move(tried);
        return;
    }
    keys[place] = kTarzan + 1;
}

struct SpinWishes {
    bool isWished = false;  // the spin shows what it was asked for
};

void NoteWish(const SpinRequested& request) {
    request.seat.session.State<SpinWishes>().isWished = request.wish.has_value();
}

void KeepToWhatIsShown(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    Keys shown = round.keys;
    if (!round.isFree && !seat.session.State<SpinWishes>().isWished) {
        if (std::optional<Keys> series = SeriesOf(seat.machine, seat.session.casino.random, shown))
            shown = std::move(*series);
    }
    shown = Showable(seat.machine, std::move(shown));
    if (shown == round.keys) return;
    round.keys = shown;
    const Outcome outcome = seat.machine.Judge(round.keys);
    round.scatters = outcome.scatters;
    round.win = seat.machine.Win(outcome, round.bet);
}

const Handlers kJungleKingHandlers{When<SpinRequested>(NoteWish), When<SpinDrawn>(KeepToWhatIsShown)};

}  // namespace

bool StartsSeries(const Keys& keys) {
    return std::ssize(keys) >= kRows &&
           std::all_of(keys.begin(), keys.begin() + kRows, [](uint8_t key) { return key == kTarzan; });
}

std::optional<Keys> SeriesOf(const Machine& machine, RandomSource& random, Keys keys) {
    if (random.Range(0, 1000) >= kSeriesPerMille) return std::nullopt;
    // The round holds the free spins already, and a first reel of Tarzans could take their scatters away.
    if (machine.Judge(keys).startsFeature()) return std::nullopt;
    std::fill_n(keys.begin(), kRows, kTarzan);
    return keys;
}

Keys Showable(const Machine& machine, Keys keys) {
    if (!StartsSeries(keys)) return keys;
    if (machine.Judge(keys).winsFreeSpins()) {
        GiveWay(machine, keys, kRows - 1);
        return keys;
    }
    for (size_t place = kRows; place < keys.size(); ++place) {
        if (keys[place] >= kWild) GiveWay(machine, keys, place);
    }
    return keys;
}

}  // namespace standin::jungle_king
