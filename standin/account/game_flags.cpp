/*
 * Pays the all-in reward once per account and reports the flags of the rewards taken at login.
 */
#include "standin/account/game_flags.h"

#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kAllInChips = 10'000'000;

void FillLoginOfGameFlags(Account& account, CLLSLoginAck& reply) {
    // Adds bits and leaves those already in the reply.
    reply.m_wGameFlag |= account.State<GameFlags>().taken;
}

CLLSAllinRewardAck PayAllInReward(Session& session) {
    Account& account = session.account();
    // Take sets the bit as it tests it, so a second request is refused before anything is
    // credited.
    if (!account.State<GameFlags>().Take(Common::GF_ALL_IN_REWARD))
        return Refusal<CLLSAllinRewardAck>(CLLSAllinRewardAck::ResultType::RET_ALLIN_REWARD_ALREADY_REWARDED);
    account.Credit(Currency::Chips, kAllInChips, "all-in reward");
    CLLSAllinRewardAck reply;
    reply.m_iRewardMoney = std::to_string(kAllInChips);
    return reply;
}

const Handlers kGameFlagsHandlers{
    Fills<CLLSLoginAck>(FillLoginOfGameFlags),
    On<CLLSAllinRewardReq>(PayAllInReward),
};

}  // namespace

}  // namespace standin
