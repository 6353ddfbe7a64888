/*
 * Makes the house's bots leave and return in turn, so that friends see them come and go. The first
 * login with the bots awake starts a timer that sets itself again after each turn. At each turn
 * the bot that went out last comes in before the next one goes.
 */
#include "standin/social/comings.h"

#include <utility>

#include "standin/account/bots.h"
#include "standin/account/presence.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/rooms/lively_bots.h"
#include "standin/social/friend_graph.h"

namespace standin {
namespace {

// Whose turn it is to go out.
struct Comings {
    bool isGoing = false;
    size_t next = 0;
    double turn = kComingsTurn;
};

void TakeTurns(Casino& casino) {
    // The interval is read anew each time, so SetComingsTurn takes effect after the timer already
    // running.
    casino.After(casino.State<Comings>().turn, [&casino] {
        const std::vector<Account*> bots = Bots(casino);
        Comings& comings = casino.State<Comings>();
        if (comings.next > 0) ComeIn(*bots.at((comings.next - 1) % bots.size()));
        GoOut(*bots.at(comings.next % bots.size()), casino.now());
        ++comings.next;
        TakeTurns(casino);
    });
}

void StartComings(const LoggedIn& event) {
    Casino& casino = event.account.casino;
    // Wakefulness is tested first, so a login while the bots sleep leaves isGoing unset and a
    // later one can still start the turns.
    if (!AreBotsAwake(casino) || std::exchange(casino.State<Comings>().isGoing, true)) return;
    TakeTurns(casino);
}

const Handlers kComingsHandlers{When<LoggedIn>(StartComings)};

}  // namespace

void SetComingsTurn(Casino& casino, double seconds) {
    casino.State<Comings>().turn = seconds;
}

void GoOut(Account& bot, int32_t when) {
    bot.State<Presence>().leftAt = when;
    TellFriendsOf(bot);
}

void ComeIn(Account& bot) {
    // Zero means present, so friends are told only if the bot was really away.
    if (std::exchange(bot.State<Presence>().leftAt, 0) != 0) TellFriendsOf(bot);
}

}  // namespace standin
