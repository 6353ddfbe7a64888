#include "standin/lobby/daily.h"

#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

void FillDailyInfo(Account& account, CLLSGetUserDailyInfoAck& reply) {
    const int32_t midnight = (account.casino.now() / Common::ONE_DAY + 1) * Common::ONE_DAY;
    reply.m_bDailyBonus = account.State<DailyRewards>().isBonusDue;
    reply.m_bDailyMileage = account.State<DailyRewards>().isMileageDue;
    reply.m_tNextDailyBonusTime = midnight;
    reply.m_tQuestResetNextTime = midnight;
    reply.m_tFreeStoreBonusNextTime = midnight;
    reply.m_tAdsNextTime = midnight;
}

const Handlers kHandlers{
    Fills<CLLSGetUserDailyInfoAck>(FillDailyInfo),
    On<CLLSGetUserDailyInfoReq>(DescribeAccount<CLLSGetUserDailyInfoAck>),
};

}  // namespace

}  // namespace standin
