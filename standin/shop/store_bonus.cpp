/*
 * Hands out the store's free chips on request and tells the client when they are next due. A grant
 * moves the account's due time forward and credits the chips, and the reply carries both; an early
 * request is refused with the due time as it stands. After a successful reply, the account's first
 * grant also brings the tutorial reward, credited and sent separately.
 */
#include "standin/shop/store_bonus.h"

#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "standin/account/tutorials.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

void FillDailyInfo(Account& account, CLLSGetUserDailyInfoAck& reply) {
    reply.m_tFreeStoreBonusNextTime = account.State<StoreBonus>().nextTime;
}

constexpr int64_t kTutorialChips = 100'000;

// The first bonus, taken in the store's tutorial, ends that tutorial with a reward of its own.
void RewardTutorial(Session& session) {
    // The exchange sets the flag as it reads it, so a second grant finds it set and pays nothing
    // here.
    if (std::exchange(session.account().State<Tutorials>().freeStoreBonus, true)) return;
    session.account().Credit(Currency::Chips, kTutorialChips, "tutorial");
    CLLSTutorialRewardRq reward;
    reward.byTutorialType = Common::TUTORIAL_TYPE_FREEBONUS;
    reward.m_iRewardMoney = std::to_string(kTutorialChips);
    session.Send(reward);
}

CLLSGetFreeStoreBonusAck Grant(Session& session) {
    using enum CLLSGetFreeStoreBonusAck::ResultType;
    Account& account = session.account();
    StoreBonus& bonus = account.State<StoreBonus>();
    const int32_t now = session.casino.now();
    if (now < bonus.nextTime) {
        CLLSGetFreeStoreBonusAck refusal =
            Refusal<CLLSGetFreeStoreBonusAck>(RET_GET_FREE_STORE_BONUS_ERR_NOT_REWARD_TIME);
        refusal.m_NextTime = bonus.nextTime;
        return refusal;
    }
    // Counts from now and not from the old due time, so a long wait saves nothing up: taken at
    // 10,000, the next bonus is due at 17,200.
    bonus.nextTime = now + StoreBonus::kWaitSeconds;
    account.Credit(Currency::Chips, StoreBonus::kChips, "store bonus");
    CLLSGetFreeStoreBonusAck reply;
    reply.m_NextTime = bonus.nextTime;
    reply.m_iAddMoney = std::to_string(StoreBonus::kChips);
    return reply;
}

void GiveBonus(Session& session) {
    const CLLSGetFreeStoreBonusAck reply = Grant(session);
    session.Send(reply);
    if (reply.m_Result == CLLSGetFreeStoreBonusAck::ResultType::SUCCESS) RewardTutorial(session);
}

const Handlers kStoreBonusHandlers{
    Fills<CLLSGetUserDailyInfoAck>(FillDailyInfo),
    On<CLLSGetFreeStoreBonusReq>(GiveBonus),
};

}  // namespace
}  // namespace standin
