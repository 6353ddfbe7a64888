/*
 * Turns a bet into experience and comps, then raises the level as far as the new experience
 * reaches. Balances and profile are changed here; the result only tells the caller what was
 * earned.
 */
#include "standin/account/experience.h"

#include "standin/account/profile.h"
#include "standin/core/casino.h"

namespace standin {
namespace {

constexpr int kChipsPerPoint = 10'000;
constexpr int kReserveUnit = 10'000;  // the tier table counts hundredths of a percent

struct ExperienceRow {
    static constexpr std::string_view kTable = "LevelTable";
    int64_t endExp = 0;
    BigInteger levBonus;
    int gemReward = 0;
    JSON_FIELDS(endExp, levBonus, gemReward)
};

struct TierRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    int _ReserveReward = 0;
    JSON_FIELDS(tier_level, _ReserveReward)
};

}  // namespace

Earnings EarnFromBet(Account& account, const BigInteger& bet) {
    Tables& tables = account.casino.tables;
    Profile& profile = account.State<Profile>();
    // Null when the table has no row for this tier, and the bet then earns no comps.
    const auto* tier =
        tables.Find<TierRow>([&](const TierRow& row) { return row.tier_level == profile.tier; });

    Earnings earned;
    earned.exp = (bet / kChipsPerPoint).ToInt64();
    // Multiplied before dividing, to keep the fraction: a bet of 15,000 at 50 earns 75, not 50.
    earned.comps = tier ? bet * tier->_ReserveReward / kReserveUnit : 0;
    profile.exp += earned.exp;
    if (earned.comps > 0) account.Credit(Currency::Comps, earned.comps, "mileage");

    const std::vector<ExperienceRow>& levels = tables.Rows<ExperienceRow>();
    BigInteger reward;
    // The level is an index into the table, and at() throws if it lies outside. Experience is
    // never reset, so one bet can pass several rows; the last row ends the climb.
    while (profile.exp >= levels.at(profile.level).endExp && profile.level + 1 < std::ssize(levels)) {
        const ExperienceRow& reached = levels[++profile.level];
        account.Credit(Currency::Chips, reached.levBonus, "level-up");
        account.Credit(Currency::Gems, reached.gemReward, "level-up");
        reward += reached.levBonus;

        // Replaces the notice of the level before, so that one remains, with the final level and
        // the sum of the chips.
        CLGSUserLevelUpNt& notice = earned.levelUp.emplace();
        notice.m_usn = account.usn;
        notice.m_sLevel = profile.level;
        notice.m_RewardMoney = reward.ToString();
    }
    return earned;
}

}  // namespace standin
