// What the lobby settles after the window that asked stopped waiting: a donation, slots or a mega spin that
// the server sold and took gems or chips for, and what the mail gave or paid back. Each is settled once, by
// the window's own code, and a request asked again meanwhile takes the answer as its own. The balances asked
// for after an event page's unanswered request are taken as when they come in time: they may hold what that
// request paid late.

#include "clan/donate/window_clan_donate.h"
#include "hud/proc_event.h"
#include "net/connections/lobby_network_handler.h"
#include "net/connections/server_connection.h"
#include "net/lobby/account.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/lobby/store.h"
#include "shop/store/window_mega_spin.h"
#include "social/friends/window_add_slots.h"
#include "social/inbox/window_inbox_mail.h"

void LobbyNetworkHandler::RegisterLateSettlementEvents(ServerConnection& server) {
    server.AddLateReplyEvent<CLLSGuildDonationAck>(
        {NoOwner, [](const Ref<CLLSGuildDonationAck>& ack) { WINDOW_Clan_Donate::TakeLateDonation(*ack); }});
    server.AddLateReplyEvent<CLLSIncreaseMaxStarFriendCountByGemAck>(
        {NoOwner, [](const Ref<CLLSIncreaseMaxStarFriendCountByGemAck>& ack) {
             WINDOW_AddSlots::TakeLatePurchase(*ack);
         }});
    server.AddLateReplyEvent<CLLSBuyMegaSpinFromGemAck>(
        {NoOwner,
         [](const Ref<CLLSBuyMegaSpinFromGemAck>& ack) { WINDOW_MegaSpin::TakeLatePurchase(*ack); }});
    server.AddLateReplyEvent<CLLSGetItemInInboxAck>(&WINDOW_InboxMail::TakeLateReceipt);
    server.AddLateReplyEvent<CLLSGetReturnItemInInboxAck>(&WINDOW_InboxMail::TakeLateReturn);
    server.AddLateReplyEvent<CLLSRefrescashAck>(
        {NoOwner, [](const Ref<CLLSRefrescashAck>& ack) { ProcEvent::TakeBalances(*ack); }});
}
