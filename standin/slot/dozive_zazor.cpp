#include "standin/slot/dozive_zazor.h"

#include <algorithm>

#include "net/game/slot.h"
#include "standin/rooms/room.h"
#include "standin/slot/play.h"

namespace standin::dozive_zazor {
namespace {

void Stage(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    // The coins pay by their number, and not each its own.
    Outcome outcome = seat.machine.Judge(round.keys);
    outcome.bucksPay = 0;
    round.win = seat.machine.Win(outcome, round.bet) + round.bet * CoinPay(round.keys);
    round.gauge = NextGauge(round.gauge, round.keys, round.hasBonus());
}

// A room entered between two rounds still shows the gold box as it stands.
void FillEntry(Account& account, EnterSlotRoomAck& reply) {
    const Room* room = account.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.machine != kGame) return;
    const Round& round = Round::Of(account, room->kind);
    if (round.isBetweenCycles()) reply.m_ResultSlotReel.m_igage = round.gauge;
}

const Handlers kDoziveZazorHandlers{When<SpinDrawn>(Stage), Fills<EnterSlotRoomAck>(FillEntry)};

}  // namespace

int CoinPay(const Keys& keys) {
    const int coins = static_cast<int>(std::ranges::count(keys, kCoin));
    if (coins < kLeastCoins) return 0;
    return kBetsForCoins.at(static_cast<size_t>(std::min(coins, kLeastCoins + 5) - kLeastCoins));
}

int NextGauge(int gauge, const Keys& keys, bool winsBonus) {
    if (gauge >= kFullGauge) gauge = 0;  // the bonus game has emptied it
    if (winsBonus) return kFullGauge;
    return std::min(kMostGauge, gauge + kGaugePerCoin * static_cast<int>(std::ranges::count(keys, kCoin)));
}

}  // namespace standin::dozive_zazor
