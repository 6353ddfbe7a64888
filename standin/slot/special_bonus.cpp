#include "net/game/slot.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"
#include "standin/shop/purchases.h"
#include "standin/slot/play.h"

// A player who has paid in the store is a special player: the tenth spin of each day at the machines brings a
// special bonus. The game server books it and sends the notice, which the client pays out through the mascot.
namespace standin {
namespace {

constexpr int kPaidCents = 1000;
constexpr int kCyclesADay = 10;
constexpr int kBonusChips = 25'000'000;

struct SpecialBonus {
    static constexpr std::string_view kName = "specialBonus";
    int day = 0;     // counted from 1970
    int cycles = 0;  // played on that day
    JSON_FIELDS(day, cycles)
};

void Reward(const CycleEnded& event) {
    Account& account = event.seat.account;
    if (account.State<Purchases>().cashPoint < kPaidCents) return;
    SpecialBonus& bonus = account.State<SpecialBonus>();
    const int today = account.casino.now() / Common::ONE_DAY;
    if (std::exchange(bonus.day, today) != today) bonus.cycles = 0;
    if (++bonus.cycles != kCyclesADay) return;

    account.Credit(Currency::Chips, kBonusChips, "special bonus");
    CLGSSpecialBonusNt notice;
    notice.m_bigSpecialBonusReward = std::to_string(kBonusChips);
    event.seat.session.Send(notice);
}

const Handlers kSpecialBonusHandlers{When<CycleEnded>(Reward)};

}  // namespace
}  // namespace standin
