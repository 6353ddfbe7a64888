#include "standin/rooms/returned_stakes.h"

#include <map>
#include <vector>

#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

struct HeldStake {
    BigInteger amount;
    std::string reason;
};

// Only in memory: the servers' stop pays out whatever is still held.
struct HeldStakes {
    std::map<int64_t, std::vector<HeldStake>> byUsn;
    bool areServersStopping = false;
};

void PayHeldStakes(Casino& casino, int64_t usn) {
    auto& held = casino.State<HeldStakes>().byUsn;
    const auto found = held.find(usn);
    if (found == held.end()) return;
    const std::vector<HeldStake> stakes = std::move(found->second);
    held.erase(found);
    if (Account* account = casino.accounts.Find(usn)) {
        for (const HeldStake& stake : stakes) account->Credit(Currency::Chips, stake.amount, stake.reason);
    }
}

void PayHeldStakesOnLeavingTheLobby(const LoggingOut& event) {
    if (event.session.server == Server::Lobby)
        PayHeldStakes(event.session.casino, event.session.account().usn);
}

// The rooms may close before or after this, as the servers stop: either way each stake is paid once.
void PayEveryHeldStake(const ServersStopping& stopping) {
    HeldStakes& held = stopping.casino.State<HeldStakes>();
    held.areServersStopping = true;
    while (!held.byUsn.empty()) PayHeldStakes(stopping.casino, held.byUsn.begin()->first);
}

const Handlers kReturnedStakesHandlers{
    When<LoggingOut>(PayHeldStakesOnLeavingTheLobby),
    When<ServersStopping>(PayEveryHeldStake),
};

}  // namespace

void ReturnStake(Account& account, const BigInteger& amount, std::string reason) {
    if (amount.sign() <= 0) return;
    Casino& casino = account.casino;
    HeldStakes& held = casino.State<HeldStakes>();
    if (held.areServersStopping || !casino.SessionOf(account.usn, Server::Lobby))
        return account.Credit(Currency::Chips, amount, std::move(reason));
    held.byUsn[account.usn].push_back({amount, std::move(reason)});
}

}  // namespace standin
