// Founding a clan, for gems.
#include <algorithm>

#include "net/lobby/clan.h"
#include "platform/core/text.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kPriceInGems = 100;
// Both bounds are allowed lengths. They count UTF-16 units, so a character outside the basic
// plane, such as an emoji, counts as two.
constexpr int kNameLeast = 2;
constexpr int kNameMost = 20;
constexpr int kFirstFoundedIndex = 100;
// The only level conditions accepted; a value in between, such as 45, is refused.
constexpr int kFoundingLevels[] = {0, 30, 60, 100, 300};
constexpr int kFoundingGuardDays[] = {0, 3, 5, 7, 14, 30};
// Symbols run from 0 to 14.
constexpr int kFoundingSymbols = 15;
constexpr int kFoundingInviteOnly = 2;
constexpr std::string_view kForbidden = "\"#%&';?|";

// A number that no clan holds and no player still names as their clan: a new clan takes in nobody who was
// left behind in an old one.
int NextIndex(Casino& casino) {
    // Starting one below the first number makes 100 the first clan founded. If the highest record
    // is 104 but some player still names 105, the next is 106.
    int highest = kFirstFoundedIndex - 1;
    // Any number but 0 would serve, as FounderOf returns for 0 before it makes them.
    FounderOf(casino, 1);  // makes the house's clans
    for (Account* account : casino.accounts.All()) {
        highest = std::max(highest, account->State<FoundedClan>().index);
        highest = std::max(highest, account->State<ClanMembership>().clan);
    }
    return highest + 1;
}

// Any clan that the search or the rankings show holds its name, the house's too, whatever the case.
bool IsTaken(Casino& casino, const std::string& name) {
    const std::string wanted = ToLower(name);
    FounderOf(casino, 1);  // makes the house's clans
    for (Account* account : casino.accounts.All()) {
        const FoundedClan& clan = account->State<FoundedClan>();
        // FounderOf must lead back to this account, so a record left behind by a founder who has
        // gone does not hold its name.
        if (clan.index != 0 && FounderOf(casino, clan.index) == account && ToLower(clan.name) == wanted)
            return true;
    }
    return std::ranges::any_of(RankedClanNames(),
                               [&wanted](const std::string& ranked) { return ToLower(ranked) == wanted; });
}

// Works from plain checks of the request to the name and then the price, and returns at the first
// that fails.
CLLSGuildCreateAck Found(Session& session, const CLLSGuildCreateReq& request) {
    using Result = CLLSGuildCreateAck::ResultType;
    CLLSGuildCreateAck reply;
    Account& account = session.account();
    const std::string& name = request.m_szGuildName;
    const int length = Utf16Length(name);
    if (account.State<ClanMembership>().clan != 0 ||
        (request.m_byIsInvite != 1 && request.m_byIsInvite != kFoundingInviteOnly) ||
        !std::ranges::count(kFoundingLevels, request.m_nConditionUserLevel) ||
        !std::ranges::count(kFoundingGuardDays, request.m_byGuildGuard) || request.m_sSimbol < 0 ||
        request.m_sSimbol >= kFoundingSymbols) {
        reply.m_Result = Result::RET_INVALID;
        return reply;
    }
    if (length < kNameLeast || length > kNameMost || name.find_first_of(kForbidden) != std::string::npos) {
        reply.m_Result = Result::RET_GUILD_NOT_USE_GUILDNAME;
        return reply;
    }
    if (IsTaken(session.casino, name)) {
        reply.m_Result = Result::RET_GUILD_NAME_DUPLICATION;
        return reply;
    }
    // Payment is the last check, so a request refused for any other reason costs nothing.
    if (!account.Debit(Currency::Gems, kPriceInGems, "a clan founded")) {
        reply.m_Result = Result::RET_NOT_ENOUGH_GEM;
        return reply;
    }
    FoundedClan& clan = account.State<FoundedClan>();
    // The account may still hold the record of an earlier clan that ended with it; the reset keeps
    // its bank and rank out of the new one, and the board is emptied below for the same reason.
    clan = FoundedClan{};
    clan.index = NextIndex(session.casino);
    clan.name = name;
    clan.symbol = request.m_sSimbol;
    clan.joinType = request.m_byIsInvite;
    clan.conditionLevel = request.m_nConditionUserLevel;
    clan.guard = request.m_byGuildGuard;
    account.State<ClanBoard>() = ClanBoard{};
    // FounderOf needs the membership as well as the record, so the clan can be found only from
    // here on.
    account.State<ClanMembership>().clan = clan.index;
    account.State<ClanRole>() = ClanRole{.job = kClanMaster};
    // The founder now has a clan, so their open requests elsewhere go. LapseOf goes by this list
    // and gives 0 for them.
    account.State<ClanRequests>().clans.clear();
    reply.m_nGuildIndex = clan.index;
    // Only a clan that takes requests gets the bots' applications.
    if (clan.joinType == kFoundingInviteOnly) BotsAskToJoin(session.casino, clan.index);
    return reply;
}

const Handlers kFoundingHandlers{
    On<CLLSGuildCreateReq>(Found),
};

}  // namespace
}  // namespace standin
