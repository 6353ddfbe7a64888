#include "net/game/account.h"
#include "standin/account/profile.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

// Room-mates add each change of a player's chips to the player's seat. The player's own game has it from its
// replies, and would count it twice. Bots are left out: one may sit in several rooms, and its play tells the
// room that it plays in.
void TellRoomMates(const BalanceChanged& change) {
    Account& account = change.account;
    if (change.entry.currency != Currency::Chips || account.State<Profile>().isBot) return;
    const Room* room = account.casino.State<Rooms>().RoomOf(account);
    if (!room) return;
    CLGSUpdateUserInfoNt notice;
    notice.m_usn = account.usn;
    notice.m_iAlterMoney = change.entry.amount.ToString();
    room->Broadcast(notice, &account);
}

const Handlers kSeatBalancesHandlers{When<BalanceChanged>(TellRoomMates)};

}  // namespace
}  // namespace standin
