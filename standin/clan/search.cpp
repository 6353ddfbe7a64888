// Finding clans and asking to join them. What the player may do is decided here, from the stored accounts,
// whatever the request says.
#include <algorithm>

#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// A player's way into a clan runs from Search, which filters the clans with Matches and marks each
// with the player's standing there, to Join, which either makes them a member at once or records a
// request. Requests and refusals are two lists of clan indexes in the player's ClanRequests;
// ListRequests shows them and SelectRequest removes from them. Clan details are read from
// FoundedClan on the founder's account, found through FounderOf.
constexpr uint8_t kSearchByConditions = 1;
constexpr uint8_t kSearchByName = 2;
constexpr uint8_t kAnyoneMayJoin = 1;
constexpr uint8_t kSearchInviteOnly = 2;
// In search rows 0 stands for neither, while in the player's own list below 0 means waiting. The
// two sets of codes must not be mixed.
constexpr uint8_t kRequestPending = 2;
constexpr uint8_t kRequestRefused = 1;
// In the player's own list of requests.
constexpr uint8_t kListedWaiting = 0;
constexpr uint8_t kListedRefused = 1;
// Used by Join and the search filter; accepting a request in AnswerRequest tests kMaxClanMembers
// instead.
constexpr int kMaxMembers = 100;
// Only waiting requests count towards this, not refusals.
constexpr size_t kMaxRequests = 5;
constexpr size_t kMaxRows = 30;

std::vector<int> AllClans(Casino& casino) {
    std::vector<int> clans;
    FounderOf(casino, 1);  // makes the house's clans
    for (Account* account : casino.accounts.All()) {
        const int clan = account->State<FoundedClan>().index;
        // A clan is listed only while its founder is still a member of it.
        if (clan != 0 && account->State<ClanMembership>().clan == clan) clans.push_back(clan);
    }
    // Sorting keeps the order steady between searches, and decides which clans are shown when
    // there are more matches than rows.
    std::ranges::sort(clans);
    return clans;
}

bool HasAsked(Account& account, int clan) {
    return std::ranges::count(account.State<ClanRequests>().clans, clan) > 0;
}

bool WasRefused(Account& account, int clan) {
    return std::ranges::count(account.State<ClanRequests>().refused, clan) > 0;
}

uint8_t RequestState(Account& account, int clan) {
    // A waiting request is reported ahead of a refusal.
    if (HasAsked(account, clan)) return kRequestPending;
    return WasRefused(account, clan) ? kRequestRefused : 0;
}

// A name search ignores case and matches any part of the name, so an empty name finds every clan.
// In a search by conditions a rank or join type of 0 means any, and full clans appear only if
// m_isMaxMember is set: at 100 members without it, the clan is left out. Other search types let
// everything through.
bool Matches(const CLLSGuildSearchReq& request, const FoundedClan& clan, int members) {
    if (request.m_bySearchType == kSearchByName)
        return ToLower(clan.name).find(ToLower(request.m_wszSearchName)) != std::string::npos;
    if (request.m_bySearchType != kSearchByConditions) return true;
    if (request.m_nGuildRank != 0 && clan.rank != request.m_nGuildRank) return false;
    if (request.m_byIsInvite != 0 && clan.joinType != request.m_byIsInvite) return false;
    return request.m_isMaxMember || members < kMaxMembers;
}

void Search(Session& session, const CLLSGuildSearchReq& request) {
    CLLSGuildSearchAck reply;
    for (const int index : AllClans(session.casino)) {
        const FoundedClan& clan = FounderOf(session.casino, index)->State<FoundedClan>();
        const int members = static_cast<int>(MembersOf(session.casino, index).size());
        // Once 30 rows are in, the remaining clans are passed over.
        if (!Matches(request, clan, members) || reply.m_GuildInfoList.size() >= kMaxRows) continue;
        PGUILD_SMALL_INFO row;
        row.m_nGuildIndex = clan.index;
        row.m_sSimbol = static_cast<int16_t>(clan.symbol);
        row.m_wszGuildName = clan.name;
        row.m_sGuildMemberCount = static_cast<int16_t>(members);
        row.m_wszRankPoint = clan.rankPoint;
        row.m_byIsInvite = static_cast<uint8_t>(clan.joinType);
        row.m_byInviteState = RequestState(session.account(), clan.index);
        row.m_nConditionUserLevel = clan.conditionLevel;
        row.m_sRank = static_cast<int16_t>(clan.rank);
        reply.m_GuildInfoList.push_back(std::move(row));
    }
    session.Send(reply);
}

// The first test that fails decides the answer, and until all have passed nothing is stored.
CLLSGuildJoinAck Join(Session& session, const CLLSGuildJoinReq& request) {
    using Result = CLLSGuildJoinAck::ResultType;
    CLLSGuildJoinAck reply;
    reply.m_nGuildIndex = request.m_nGuildIndex;
    Account& account = session.account();
    Account* founder = FounderOf(session.casino, request.m_nGuildIndex);
    if (!founder || account.State<ClanMembership>().clan != 0) {
        reply.m_Result = Result::RET_INVALID;
        return reply;
    }
    const FoundedClan& clan = founder->State<FoundedClan>();
    if (account.State<Profile>().level < clan.conditionLevel) {
        reply.m_Result = Result::RET_LEVEL_NOT_ENOUGH;
        return reply;
    }
    if (MembersOf(session.casino, clan.index).size() >= kMaxMembers) {
        reply.m_Result = Result::RET_MEMBER_OVERFLOW;
        return reply;
    }
    ClanRequests& asked = account.State<ClanRequests>();
    // This comes before the join type is looked at, so a refused player cannot walk in even after
    // the clan opens to anyone. Putting the refusal away with SelectRequest lifts the bar.
    if (WasRefused(account, clan.index)) {
        reply.m_Result = Result::RET_INVITE_REJECT_USER;
        return reply;
    }
    if (clan.joinType == kSearchInviteOnly) {
        // Asking twice is refused, which keeps a clan from standing twice in the list and using up
        // two of the five places.
        if (HasAsked(account, clan.index)) {
            reply.m_Result = Result::RET_INVALID;
            return reply;
        }
        if (asked.clans.size() >= kMaxRequests) {
            reply.m_Result = Result::RET_INVITE_OVERFLOW;
            return reply;
        }
        // The player is still in no clan at this point; an officer's AnswerRequest makes them a
        // member. The reply's m_byIsInvite tells the client which of the two happened.
        AskToJoin(account, clan.index);
        reply.m_byIsInvite = kSearchInviteOnly;
        return reply;
    }
    // An open clan takes the player at once. The role starts afresh and requests waiting elsewhere
    // are dropped, as they could no longer lead to membership.
    account.State<ClanMembership>().clan = clan.index;
    account.State<ClanRole>() = ClanRole{};
    asked.clans.clear();
    reply.m_byIsInvite = kAnyoneMayJoin;
    return reply;
}

CLLSGuildUserInviteRequestAck ListRequests(Session& session) {
    CLLSGuildUserInviteRequestAck reply;
    const ClanRequests& asked = session.account().State<ClanRequests>();
    const auto add = [&](int index, uint8_t state) {
        Account* founder = FounderOf(session.casino, index);
        // A clan without a founder is left out of the reply, though its index stays in the
        // player's list.
        if (!founder) return;
        const FoundedClan& clan = founder->State<FoundedClan>();
        reply.m_listGuildInviteRequest.push_back({clan.index, clan.name, state,
                                                  static_cast<int16_t>(clan.symbol),
                                                  static_cast<int16_t>(clan.rank)});
    };
    for (const int clan : asked.clans) add(clan, kListedWaiting);
    for (const int clan : asked.refused) add(clan, kListedRefused);
    return reply;
}

// Withdraws a request, or puts a refusal away: only one that the player has.
CLLSGuildUserInviteSelectAck SelectRequest(Session& session, const CLLSGuildUserInviteSelectReq& request) {
    CLLSGuildUserInviteSelectAck reply;
    reply.m_nGuildIndex = request.m_nGuildIndex;
    ClanRequests& asked = session.account().State<ClanRequests>();
    // Any value but 0 withdraws a waiting request; 0 puts a refusal away.
    const bool isWithdrawal = request.m_bySelect != 0;
    // This must stay a reference, or the erase below would change only a copy and the entry would
    // remain.
    std::vector<int>& list = isWithdrawal ? asked.clans : asked.refused;
    const auto found = std::ranges::find(list, request.m_nGuildIndex);
    if (found == list.end()) {
        reply.m_Result = CLLSGuildUserInviteSelectAck::ResultType::RET_INVALID;
        return reply;
    }
    list.erase(found);
    return reply;
}

// Search sends its reply itself, while the other three return theirs to be sent.
const Handlers kSearchHandlers{
    On<CLLSGuildSearchReq>(Search),
    On<CLLSGuildJoinReq>(Join),
    On<CLLSGuildUserInviteRequestReq>(ListRequests),
    On<CLLSGuildUserInviteSelectReq>(SelectRequest),
};

}  // namespace
}  // namespace standin
