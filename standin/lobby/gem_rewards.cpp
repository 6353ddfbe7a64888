/*
 * Gives out gems for two things: a daily claim and a store review. Both keep their last claim in
 * the account's state, and the claim handlers compare it with the casino's clock before they
 * credit anything. The daily gem goes by calendar day, the review by the seconds that have passed.
 * The Fill functions put the same state into the login and daily info replies.
 */
#include "standin/lobby/gem_rewards.h"

#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kGemPlaceCount = 15;
constexpr int kSecondsBetweenReviewRewards = 40 * Common::ONE_DAY;
constexpr uint16_t kReviewRewardedFlag = 1;

int Today(Account& account) {
    return account.casino.now() / Common::ONE_DAY;
}

// Compares days, not hours: a claim shortly before midnight leaves the next one due right after
// it.
bool IsGemDue(Account& account) {
    return account.State<DailyGem>().claimedDay < Today(account);
}

// Marks the day of creation as claimed. The default of 0 would make a gem due at once.
void StartTomorrow(const AccountCreated& event) {
    event.account.State<DailyGem>().claimedDay = Today(event.account);
}

void FillGemDailyInfo(Account& account, CLLSGetUserDailyInfoAck& reply) {
    reply.m_bDailyGemReward = IsGemDue(account);
    reply.m_byDailyGemRewardIndex = account.State<DailyGem>().place;
    reply.m_tLastReviewRewardTime = account.State<ReviewReward>().claimedAt;
}

// Sets its one bit with |= so that flags already in the reply survive.
void FillLoginOfGemRewards(Account& account, CLLSLoginAck& reply) {
    if (account.State<ReviewReward>().claimedAt != 0) reply.m_wGameFlag |= kReviewRewardedFlag;
}

CLLSDailyGemRewardAck ClaimDailyGem(Session& session, const CLLSDailyGemRewardReq&) {
    using enum CLLSDailyGemRewardAck::ResultType;
    Account& account = session.account();
    if (!IsGemDue(account)) return Refusal<CLLSDailyGemRewardAck>(RET_DAILY_GEM_REWARD_ERR_ALREADY_REWARDED);

    DailyGem& gem = account.State<DailyGem>();
    // The remainder wraps the place around: 4 becomes 5, 14 becomes 15, and 15 becomes 0 + 1 = 1.
    // It never leaves 1 to 15.
    gem = {Today(account), gem.place % kGemPlaceCount + 1};
    account.Credit(Currency::Gems, DailyGem::kGems, "daily gem");
    CLLSDailyGemRewardAck reply;
    reply.m_iRewardGem = DailyGem::kGems;
    return reply;
}

CLLSReviewRewardAck ClaimReviewReward(Session& session, const CLLSReviewRewardReq&) {
    using enum CLLSReviewRewardAck::ResultType;
    Account& account = session.account();
    // A reference into the account's state, so the assignment further down is what records the
    // claim.
    int& claimedAt = account.State<ReviewReward>().claimedAt;
    // The check for 0 lets a first claim through whatever the clock says. After that a claim is
    // refused until the full 40 days have passed, and accepted from that second on.
    if (claimedAt != 0 && session.casino.now() - claimedAt < kSecondsBetweenReviewRewards)
        return Refusal<CLLSReviewRewardAck>(RET_REVIEW_REWARD_ALREADY_REWARDED);

    claimedAt = session.casino.now();
    account.Credit(Currency::Gems, ReviewReward::kGems, "store review");
    CLLSReviewRewardAck reply;
    reply.m_iGem = ReviewReward::kGems;
    return reply;
}

const Handlers kGemRewardsHandlers{
    When<AccountCreated>(StartTomorrow),        Fills<CLLSGetUserDailyInfoAck>(FillGemDailyInfo),
    Fills<CLLSLoginAck>(FillLoginOfGemRewards), On<CLLSDailyGemRewardReq>(ClaimDailyGem),
    On<CLLSReviewRewardReq>(ClaimReviewReward),
};

}  // namespace

}  // namespace standin
