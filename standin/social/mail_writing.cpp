/*
 * Takes a letter from one player to another, checks it and puts it in the receiver's inbox through
 * Deliver. When the receiver is a bot, a second letter is scheduled on the casino's own timer and
 * travels the same way back to the writer.
 */
#include <algorithm>

#include "net/lobby/inbox.h"
#include "net/records/friend_codes.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/social/friend_graph.h"
#include "standin/social/mail.h"

namespace standin {
namespace {

using Reply = CLLSSendInboxAck;
using enum Reply::ResultType;

constexpr int kShortest = 4;
constexpr int kLongest = 299;  // UTF-16 units

// A player's mail to another; a bot writes back after a while.
Reply Send(Session& session, const CLLSSendInboxReq& request) {
    Account& writer = session.account();
    Account* receiver = session.casino.accounts.Find(request.m_usn_receiver);
    if (!receiver || receiver == &writer) return Refusal<Reply>(RET_SEND_INBOX_ACK_ERR_NOT_EXIST_USER);
    // Counted in UTF-16 units, so a character outside the basic plane counts twice: 150 such emoji
    // make 300 units and are refused, while 149 make 298 and pass.
    const int length = Utf16Length(request.m_szContent);
    // A list of zeros counts as empty; a single item that is not 0 has the whole letter refused,
    // so nothing is handed over this way.
    const bool hasItems = std::ranges::any_of(request.m_arrItemList, [](int32_t item) { return item != 0; });
    if (length < kShortest || length > kLongest || hasItems)
        return Refusal<Reply>(RET_SEND_INBOX_ACK_ERR_INVAILD);

    Deliver(*receiver, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_NORMAL),
                        .sender = writer.usn,
                        .senderName = writer.State<Profile>().nickname,
                        .text = request.m_szContent});
    if (receiver->State<Profile>().isBot) {
        Casino& casino = session.casino;
        // The delayed reply keeps the numbers of both accounts and looks them up when it runs,
        // because either account may be gone by then; in that case no reply is written.
        const int64_t writerUsn = writer.usn, botUsn = receiver->usn;
        casino.After(FriendGraph::kBotThinking, [&casino, writerUsn, botUsn] {
            Account* player = casino.accounts.Find(writerUsn);
            Account* bot = casino.accounts.Find(botUsn);
            if (!player || !bot) return;
            Deliver(*player, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_NORMAL),
                              .sender = bot->usn,
                              .senderName = bot->State<Profile>().nickname,
                              .text = "Thanks for your mail! See you at the tables."});
        });
    }
    return {};
}

const Handlers kMailWritingHandlers{On<CLLSSendInboxReq>(Send)};

}  // namespace
}  // namespace standin
