#include "net/records/common.h"
#include "standin/account/game_flags.h"
#include "standin/core/handlers.h"
#include "standin/slot/bets.h"
#include "standin/slot/play.h"

// A player who has had the once-only all-in reward and spins the balance below the machine's smallest bet is
// rescued with chips, once a day. The client shows the notice through the mascot after the spin.
namespace standin {
namespace {

constexpr int kRescueChips = 3'000'000;

struct AllInRescue {
    static constexpr std::string_view kName = "allInRescue";
    int day = 0;  // the last on which a rescue was paid, counted from 1970
    JSON_FIELDS(day)
};

void Rescue(const CycleEnded& event) {
    Account& account = event.seat.account;
    const int today = account.casino.now() / Common::ONE_DAY;
    const std::vector<BigInteger> bets = OfferedBets(account, event.seat.room.kind);
    if (bets.empty() || account.Balance() >= bets.front()) return;
    if ((account.State<GameFlags>().taken & Common::GF_ALL_IN_REWARD) == 0) return;
    if (std::exchange(account.State<AllInRescue>().day, today) == today) return;

    account.Credit(Currency::Chips, kRescueChips, "all-in rescue");
    CLGSSlotPayAllInRewardNT notice;
    notice.m_iRewardMoney = std::to_string(kRescueChips);
    event.seat.session.Send(notice);
}

const Handlers kAllInRescueHandlers{When<CycleEnded>(Rescue)};

}  // namespace
}  // namespace standin
