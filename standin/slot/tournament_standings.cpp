/*
 * Ranks the players and bots of one tournament channel and works out the prize pool they share.
 * ScoresOf gathers the entrants' wins and invents the bots' from a seeded random source; Pool sums
 * those scores, and Rank sorts them and gives the leading ranks their percentage. Nothing is
 * cached, so each call reflects the clock and the entrants at that moment.
 */
#include "standin/slot/tournament_standings.h"

#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/slot/play.h"

namespace standin {
namespace {

constexpr int kBotSpinSeconds = 5;
constexpr int kSeedInHighestBets = 20;
constexpr int kPoolPercentOfWins = 5;

struct RewardRow {
    static constexpr std::string_view kTable = "TournamentReward";
    int rank = 0;
    BigInteger pool_rate, high_pool_rate, vip_pool_rate, vvip_pool_rate;
    JSON_FIELDS(rank, pool_rate, high_pool_rate, vip_pool_rate, vvip_pool_rate)
};

// In percent of the pool.
BigInteger ShareOf(Casino& casino, int rank, int grade) {
    const auto* row = casino.tables.Find<RewardRow>([&](const RewardRow& row) { return row.rank == rank; });
    if (!row) return 0;
    // Grades run from 1 to 4 here; at() throws for others.
    return std::array{row->pool_rate, row->high_pool_rate, row->vip_pool_rate, row->vvip_pool_rate}.at(grade -
                                                                                                       1);
}

// In tenths of the lowest bet. The bots play for stakes that range from timid to bold, and the same spins
// come out however often this is asked.
int64_t BotWinnings(uint64_t seed, int boldness, int spins) {
    RandomSource luck(seed);
    int64_t won = 0;
    for (int spin = 0; spin < spins; ++spin) won += luck.Range(0, 4 * boldness * boldness);
    return won;
}

}  // namespace

// A player without a session on the game server, or without a slot seat there, counts as not
// spinning.
bool IsStillSpinning(Account& account) {
    Session* session = account.casino.SessionOf(account.usn, Server::Game);
    const auto seat = session ? SlotSeat::Of(*session) : std::nullopt;
    return seat && !seat->round.isBetweenCycles();
}

TournamentStandings::Scores TournamentStandings::ScoresOf(int grade) const {
    Scores scores;
    for (const auto& [usn, entrant] : entrants) {
        if (entrant.grade == grade) scores.emplace_back(casino_.accounts.Find(usn), entrant.won);
    }

    std::vector<Account*> bots = Bots(casino_);
    // Seeding by start and grade gives the same shuffle and the same bot seeds on each call. Rank
    // and Pool therefore agree, and a bot's total never drops as time passes, because more spins
    // only extend the same sequence.
    RandomSource draw(tournament.start + grade);
    draw.Shuffle(bots);
    // Clamping gives no spins before the start and stops the bots at the end. A full ten minutes
    // is 600 / 5 = 120 spins.
    const int played = std::clamp(casino_.now(), tournament.start, tournament.end) - tournament.start;
    const BigInteger tenth = tournament.Limits(casino_, grade, false).min / 10;
    // Boldness follows the shuffled order, so which bot plays boldly varies with the seed. The
    // bound on a spin grows with its square: 4 tenths at boldness 1, 36 at boldness 3.
    for (int boldness = 1; Account * bot : bots)
        scores.emplace_back(bot, tenth * BotWinnings(draw.NextBits(), boldness++, played / kBotSpinSeconds));
    return scores;
}

BigInteger TournamentStandings::Pool(int grade) const {
    BigInteger won;
    for (const auto& score : ScoresOf(grade)) won += score.second;
    // The bots' wins count too. With a highest bet of 1,000 and 40,000 won in all, the pool is
    // 20,000 + 2,000 = 22,000.
    return tournament.Limits(casino_, grade, false).max * kSeedInHighestBets + won * kPoolPercentOfWins / 100;
}

TournamentStandings::Ranking TournamentStandings::Rank(int grade) const {
    Scores scores = ScoresOf(grade);
    // On equal wins the order of ScoresOf stands: players by user number, then bots. They still
    // get successive ranks.
    std::ranges::stable_sort(scores, [](const auto& a, const auto& b) { return a.second > b.second; });
    const BigInteger pool = Pool(grade);

    Ranking ranking;
    for (const auto& [account, won] : scores) {
        const Profile& profile = account->State<Profile>();
        SLOT_TOURNAMENT_RANK_USER_INFO& entry = ranking.emplace_back();
        entry.nRankNo = static_cast<int>(ranking.size());
        entry.m_iUsn = account->usn;
        entry.m_wLevel = profile.level;
        entry.m_nTierLevel = profile.tier;
        entry.m_szNickName = profile.nickname;
        entry.m_iWinMoney = won.ToString();
        entry.m_CharacterInfo = account->Describe<CHARACTER_INFO>();
        entry.m_bySlotState = IsStillSpinning(*account);
        if (const BigInteger share = ShareOf(casino_, entry.nRankNo, grade); share > 0)
            entry.m_iRewardMoney = (pool * share / 100).ToString();
    }
    return ranking;
}

}  // namespace standin
