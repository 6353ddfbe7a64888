/*
 * Ranks the casino's accounts by chips, by experience, or by chips within the viewer's tier.
 * Ranking builds and sorts the whole list anew for each call, and both handlers work from it:
 * ShowPlaces finds the player's own place in all three rankings, and ListPage cuts out one page.
 * ShowPlaces also keeps the places in the account's state, so that the client can be told the
 * earlier ones too.
 */
#include "net/lobby/rankings.h"

#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kWorldChips = 1;
constexpr int kWorldLevels = 2;
constexpr int kTierChips = 3;
constexpr int kPageSize = 20;
constexpr int kSecondsPerDay = 86'400;

// The player's places by rank type: as last seen, and as last seen on an earlier day.
struct Places {
    // Once filled, both lists hold three places in the order of the rank types: index 0 for type
    // 1, and so on.
    static constexpr std::string_view kName = "places";
    int day = 0;
    std::vector<int> latest;
    std::vector<int> before;
    JSON_FIELDS(day, latest, before)
};

struct TierRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    int tier_index = 0;
    JSON_FIELDS(tier_level, tier_index)
};

// Several tier levels make up a tier.
int TierOf(Account& account) {
    // Tier levels without a row all fall into tier 0, so their players are ranked against each
    // other.
    const int level = account.State<Profile>().tier;
    const auto* row =
        account.casino.tables.Find<TierRow>([&](const TierRow& r) { return r.tier_level == level; });
    return row ? row->tier_index : 0;
}

// The best first, as `viewer` sees them. Empty for an unknown type.
std::vector<Account*> Ranking(Account& viewer, int rankType) {
    if (rankType < kWorldChips || rankType > kTierChips) return {};
    // Both calls come before All() takes its list, so that accounts they add are ranked too.
    Bots(viewer.casino);
    GatherCrowd(viewer.casino);
    std::vector<Account*> players = viewer.casino.accounts.All();
    // The viewer's tier is looked up once, in the capture. The viewer always passes this test,
    // which ShowPlaces relies on to find them.
    if (rankType == kTierChips)
        std::erase_if(players, [tier = TierOf(viewer)](Account* player) { return TierOf(*player) != tier; });
    // Players with equal values keep the order in which All() gave them, so ties do not swap
    // between two requests.
    std::ranges::stable_sort(players, std::greater(), [&](Account* player) {
        return rankType == kWorldLevels ? BigInteger(player->State<Profile>().exp) : player->Balance();
    });
    return players;
}

CLLSGetUserRankInfoAck ShowPlaces(Session& session) {
    Account& account = session.account();
    std::vector<int> now;
    for (const int rankType : {kWorldChips, kWorldLevels, kTierChips}) {
        const std::vector<Account*> players = Ranking(account, rankType);
        now.push_back(std::ranges::find(players, &account) - players.begin() + 1);
    }

    Places& places = account.State<Places>();
    const int today = session.casino.now() / kSecondsPerDay;
    // The exchange stores today and yields the day stored before, so this runs at the first look
    // of a day. Place 7 on day 10 and 5 on day 12 give an earlier place of 7; a later look on day
    // 12 leaves it. At the very first look there is nothing older, so the current places serve as
    // both.
    if (std::exchange(places.day, today) != today)
        places.before = places.latest.empty() ? now : places.latest;
    // Must follow the step above, which still needs the old value.
    places.latest = now;

    CLLSGetUserRankInfoAck reply;
    reply.m_nRankMoney_Rank = now[0];
    reply.m_nRankExp_Rank = now[1];
    reply.m_nRankTier_Rank = now[2];
    // The lists cannot be empty here: a new account's day is 0, so its first look has filled them.
    reply.m_nRankMoney_BeforeRank = places.before.at(0);
    reply.m_nRankExp_BeforeRank = places.before.at(1);
    reply.m_nRankTier_BeforeRank = places.before.at(2);
    return reply;
}

CLLSGetRankInfoAck ListPage(Session& session, const CLLSGetRankInfoReq& request) {
    const std::vector<Account*> players = Ranking(session.account(), request.m_sRankType);
    CLLSGetRankInfoAck reply;
    reply.m_sRankType = request.m_sRankType;
    // The first page is asked for as rank 0.
    const int first = std::max<int>(request.m_sStarRank, 1);
    // Ranks count from 1 and the list from 0. Starting at 21 among 30 players gives ranks 21 to
    // 30; a start past the end, or an unknown rank type, gives an empty page.
    for (int rank = first; rank < first + kPageSize && rank <= std::ssize(players); ++rank) {
        const auto profile = players[rank - 1]->Describe<USER_PROFILE_INFO>();
        reply.m_RankList.push_back({.m_nRank = rank,
                                    .m_usn = profile.m_usn,
                                    .m_wLevel = profile.m_wLevel,
                                    .m_iLevelExp = profile.m_iExp,
                                    .m_nTierLevel = profile.m_nTierLevel,
                                    .m_szNickName = profile.m_szNickName,
                                    .m_iMoney = profile.m_iMoney,
                                    .m_CharInfo = profile.m_CharacterInfo});
    }
    return reply;
}

const Handlers kRankingsHandlers{
    On<CLLSGetUserRankInfoReq>(ShowPlaces),
    On<CLLSGetRankInfoReq>(ListPage),
};

}  // namespace

}  // namespace standin
