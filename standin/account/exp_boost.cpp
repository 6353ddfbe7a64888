/*
 * Keeps the end time of an account's experience boost, which the login reply and the refresh
 * request both report as it stands, even when it has passed.
 */
#include "standin/account/exp_boost.h"

#include <algorithm>

#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

CLLSRefreshExpBoostAck ShowBoost(Session& session) {
    CLLSRefreshExpBoostAck reply;
    reply.boost_time = session.account().State<ExpBoost>().until;
    return reply;
}

void FillLoginOfExpBoost(Account& account, CLLSLoginAck& reply) {
    reply.m_iBoostExp = account.State<ExpBoost>().until;
}

const Handlers kExpBoostHandlers{
    Fills<CLLSLoginAck>(FillLoginOfExpBoost),
    On<CLLSRefreshExpBoostReq>(ShowBoost),
};

}  // namespace

void AddExpBoost(Account& account, int seconds) {
    int64_t& until = account.State<ExpBoost>().until;
    // At time 1000, adding 600 to a boost until 1300 gives 1900; one that ended at 900 gives 1600.
    until = std::max<int64_t>(until, account.casino.now()) + seconds;
}

}  // namespace standin
