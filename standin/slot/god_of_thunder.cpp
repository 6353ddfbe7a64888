#include "standin/slot/god_of_thunder.h"

#include <algorithm>
#include <map>

#include "net/game/slot.h"
#include "standin/slot/play.h"

namespace standin::god_of_thunder {
namespace {

// The room counts a spin once, by the reply whose gauge is 0.
constexpr int kFurtherReply = 1;

// The four wins of each player's spin, until it is closed.
struct MiniSlotWins {
    std::map<int64_t, BigInteger> byUsn;
};

bool IsFreeSpinHere(const SlotSeat& seat) {
    return seat.room.kind.machine == kGame && seat.round.isFree;
}

// The first three replies go out at once; the spin's own reply is the last.
void SendFirstThree(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (!IsFreeSpinHere(seat)) return;
    Round& round = seat.round;
    const Outcome first = seat.machine.Judge(round.keys);
    const std::vector<Outcome> outcomes =
        DrawMiniSlots(seat.machine, seat.session.casino.random, first, {true, round.mainIndex});
    BigInteger total;
    for (size_t slot = 0; slot < outcomes.size(); ++slot) {
        round.keys = outcomes[slot].keys;
        round.win = seat.machine.Win(outcomes[slot], round.bet);
        round.gauge = slot == 0 ? 0 : kFurtherReply;
        total += round.win;
        if (slot + 1 == outcomes.size()) break;
        SpinReelAck reply;
        reply.m_ResultSlotReel = round.DescribeSpin();
        seat.session.Send(reply);
    }
    seat.session.casino.State<MiniSlotWins>().byUsn[seat.account.usn] = total;
}

// No end request comes: the spin is closed unasked, and its four wins are paid at once, so that a player who
// leaves in the middle of the free spins comes back between two of them.
void CloseSpin(const SpinAnswered& answered) {
    const SlotSeat& seat = answered.seat;
    if (!IsFreeSpinHere(seat)) return;
    Round& round = seat.round;
    round.gauge = 0;
    round.win =
        std::exchange(seat.session.casino.State<MiniSlotWins>().byUsn[seat.account.usn], BigInteger());
    round.isFree = false;
    seat.session.Send(SLotSpinEndAck());
    FinishStage(seat);
}

const Handlers kGodOfThunderHandlers{When<SpinDrawn>(SendFirstThree), When<SpinAnswered>(CloseSpin)};

}  // namespace

std::vector<Outcome> DrawMiniSlots(const Machine& machine, RandomSource& random, const Outcome& first,
                                   SpinMode mode) {
    const int rows = machine.rows();
    std::vector<int> wildReels;
    for (int top = 0; rows > 0 && top + rows <= std::ssize(first.keys); top += rows) {
        const auto reel = first.keys.begin() + top;
        if (std::all_of(reel, reel + rows, [&](uint8_t key) { return key == machine.wild(); }))
            wildReels.push_back(top);
    }
    std::vector<Outcome> outcomes{first};
    while (std::ssize(outcomes) < kMiniSlots) {
        Keys keys = machine.Draw(random, mode).keys;
        for (const int top : wildReels) std::fill_n(keys.begin() + top, rows, machine.wild());
        outcomes.push_back(machine.Judge(std::move(keys)));
    }
    return outcomes;
}

}  // namespace standin::god_of_thunder
