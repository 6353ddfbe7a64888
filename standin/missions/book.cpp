/*
 * Keeps each player's progress at the missions of the achievements table and pays their rewards.
 * Other code reports a deed to CountMission, which adds to the record of every row that the deed
 * fits. The list and the claim both read progress through CountOf, which takes level and tier from
 * the profile and other counts from the record. Records are made on first use by
 * ProgressOfMission, so a mission without one reads as zero and unclaimed.
 */
#include "standin/missions/book.h"

#include "net/lobby/quests.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

using enum ACHIEVEMENT_MISSION_FIRST_TYPE;

// The second type of a game's mission is a room's grade, or this much more for that grade and all above it.
constexpr int kGradeOrAbove = 3;

struct MissionRow {
    static constexpr std::string_view kTable = "Achievements_Table";
    int index = 0;
    int missiontype_1 = 0;
    int missiontype_2 = 0;
    int missiontype_3 = 0;
    int missiontype_4 = 0;
    BigInteger _targets;
    BigInteger _reward_Chips;
    BigInteger _reward_Gems;
    int _use_onoff = 0;
    JSON_FIELDS(index, missiontype_1, missiontype_2, missiontype_3, missiontype_4, _targets, _reward_Chips,
                _reward_Gems, _use_onoff)

    ACHIEVEMENT_MISSION_FIRST_TYPE topic() const { return ACHIEVEMENT_MISSION_FIRST_TYPE{missiontype_1}; }

    // A type of 0 in the row accepts any value of the deed, while a 0 in the deed fits no row that
    // asks for a particular value. With a second type of 5, takesGrade accepts grades from 5 - 3 =
    // 2 upwards; with 3 the row takes grade 3 alone.
    bool Counts(const Deed& deed) const {
        const auto takes = [](int own, int done) { return own == 0 || own == done; };
        const bool takesGrade = missiontype_2 > kGradeOrAbove && deed.second >= missiontype_2 - kGradeOrAbove;
        return _use_onoff != 0 && topic() == deed.first &&
               (takesGrade || takes(missiontype_2, deed.second)) && takes(missiontype_3, deed.third) &&
               takes(missiontype_4, deed.fourth);
    }
};

struct MissionBook {
    static constexpr std::string_view kName = "missionBook";
    std::vector<MissionProgress> missions;
    JSON_FIELDS(missions)
};

// Level and tier rows compare the profile's present value with the target, so they advance without
// any call to CountMission. Their record still matters, as it holds the claim.
BigInteger CountOf(Account& account, const MissionRow& row) {
    if (row.topic() == MISSION_FIRST_TYPE_LEVEL) return account.State<Profile>().level;
    if (row.topic() == MISSION_FIRST_TYPE_TIER) return account.State<Profile>().tier;
    return ProgressOfMission(account, row.index).count;
}

void FillMissions(Account& account, CLLSGetUserAchievementsListAck& reply) {
    for (const MissionRow& row : account.casino.tables.Rows<MissionRow>()) {
        const BigInteger count = CountOf(account, row);
        const bool isClaimed = ProgressOfMission(account, row.index).isClaimed;
        // Untouched missions are left out of the reply. A claimed one stays in it whatever its
        // count.
        if (count > 0 || isClaimed)
            reply.m_AchievementsList.push_back(
                {row.index, count.ToString(), count >= row._targets, isClaimed});
    }
}

CLLSGetUserAchievementsRewardAck Claim(Session& session, const CLLSGetUserAchievementsRewardReq& request) {
    using Reply = CLLSGetUserAchievementsRewardAck;
    using enum Reply::ResultType;
    Account& account = session.account();
    // A row that is switched off is refused like an unknown index, even if its target was reached
    // earlier.
    const auto* row = session.casino.tables.Find<MissionRow>([&](const MissionRow& row) {
        return row.index == request.m_nAchievementsIdx && row._use_onoff != 0;
    });
    if (!row) return Refusal<Reply>(RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_INVALID);
    if (ProgressOfMission(account, row->index).isClaimed)
        return Refusal<Reply>(RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_ALREADY_REWARDED);
    if (CountOf(account, *row) < row->_targets)
        return Refusal<Reply>(RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_NOT_COMPLETE);

    // From here on a repeated request stops at the check for an earlier claim, so the reward is
    // credited once.
    ProgressOfMission(account, row->index).isClaimed = true;
    account.Credit(Currency::Chips, row->_reward_Chips, "mission");
    account.Credit(Currency::Gems, row->_reward_Gems, "mission");
    Reply reply;
    reply.m_iAddRewardMoney = row->_reward_Chips.ToString();
    reply.m_iAddRewardGem = row->_reward_Gems.ToInt64();
    return reply;
}

const Handlers kBookHandlers{
    Fills<CLLSGetUserAchievementsListAck>(FillMissions),
    On<CLLSGetUserAchievementsListReq>(DescribeAccount<CLLSGetUserAchievementsListAck>),
    On<CLLSGetUserAchievementsRewardReq>(Claim),
};

}  // namespace

// The reference points into a vector that grows when a record is added, so it must not be kept
// across a call for another mission. The callers here look the record up afresh each time.
MissionProgress& ProgressOfMission(Account& account, int index) {
    std::vector<MissionProgress>& missions = account.State<MissionBook>().missions;
    const auto found = std::ranges::find(missions, index, &MissionProgress::index);
    return found != missions.end() ? *found : missions.emplace_back(MissionProgress{.index = index});
}

void CountMission(Account& account, const Deed& deed, const BigInteger& amount) {
    for (const MissionRow& row : account.casino.tables.Rows<MissionRow>()) {
        // One deed can advance several missions, and counting goes on past the target: 9 of 10
        // plus 5 becomes 14.
        if (row.Counts(deed)) ProgressOfMission(account, row.index).count += amount;
    }
}

}  // namespace standin
