/*
 * Tells whether an account is in and when it last was, from the leaving time for bots and the
 * lobby session for players.
 */
#include "standin/account/presence.h"

#include "standin/account/profile.h"
#include "standin/core/casino.h"

namespace standin {

bool IsOnline(Account& account) {
    if (account.State<Profile>().isBot) return account.State<Presence>().leftAt == 0;
    return account.casino.SessionOf(account.usn, Server::Lobby) != nullptr;
}

int32_t LastSeen(Account& account) {
    const int32_t left = account.State<Presence>().leftAt;
    // Without a noted leaving time the answer is now, even for an account that is out.
    return IsOnline(account) || left == 0 ? account.casino.now() : left;
}

}  // namespace standin
