/*
 * Clan chat in the lobby: a member's line is stamped with name and time, kept in the clan's
 * history and sent to the clan's logged-in lobby sessions. Histories sit in the casino's state,
 * not in an account, so members share one and it ends with the servers. Clan 0 means no clan.
 */
#include "standin/clan/talk.h"

#include "net/lobby/clan_talk.h"
#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr size_t kLinesKept = 50;

struct ClanHistories {
    std::map<int, std::vector<CHAT_MESSAGE>> byClan;
};

int TalkClanOf(Account& account) {
    return account.State<ClanMembership>().clan;
}

std::vector<CHAT_MESSAGE>& HistoryOf(Account& account) {
    return account.casino.State<ClanHistories>().byClan[TalkClanOf(account)];
}

// Returns nothing, so no reply is sent: the sender is among the sessions below and gets the line
// as news too.
void Say(Session& session, const CLLSGuildChatReq& request) {
    Account& account = session.account();
    if (TalkClanOf(account) == 0) return;
    CLLSGuildChatBR news;
    news.m_ChatMessage.m_usn_Sender = account.usn;
    news.m_ChatMessage.m_szNickName_Sender = account.State<Profile>().nickname;
    news.m_ChatMessage.m_wszChatMessage = request.m_wszChatMessage;
    news.m_ChatMessage.m_nChatTime = session.casino.now();

    std::vector<CHAT_MESSAGE>& history = HistoryOf(account);
    history.push_back(news.m_ChatMessage);
    // The 51st line pushes out the oldest.
    if (history.size() > kLinesKept) history.erase(history.begin());
    for (const auto& other : session.casino.Sessions(Server::Lobby)) {
        // The login test comes first because account() throws where nobody is logged in.
        if (other->isLoggedIn() && TalkClanOf(other->account()) == TalkClanOf(account)) other->Send(news);
    }
}

// Without a clan the list is empty, as Say keeps nothing under clan 0.
CLLSGuildChatLogAck TellHistory(Session& session) {
    CLLSGuildChatLogAck reply;
    reply.m_vecChatMessage = HistoryOf(session.account());
    return reply;
}

void FillLoginOfTalk(Account& account, CLLSLoginAck& reply) {
    reply.m_nGuildIndex = TalkClanOf(account);
}

const Handlers kTalkHandlers{
    On<CLLSGuildChatReq>(Say),
    On<CLLSGuildChatLogReq>(TellHistory),
    On<CLLSGuildSystemChatLogReq>(DescribeAccount<CLLSGuildSystemChatLogAck>),
    Fills<CLLSLoginAck>(FillLoginOfTalk),
};

}  // namespace
}  // namespace standin
