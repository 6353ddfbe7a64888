#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// The house spins once a second, and the jackpot starts afresh every week.
int64_t PlayCount(const Casino& casino) {
    return casino.now() % (7 * Common::ONE_DAY);
}

void FillLogin(Account& account, CLLSLoginAck& reply) {
    reply.m_iVorinJackpotPlayCount = PlayCount(account.casino);
}

CLLSGetJackpotPlayCountAck ShowPlayCount(Session& session) {
    CLLSGetJackpotPlayCountAck reply;
    reply.m_iJackpotPlayCountList = PlayCount(session.casino);
    return reply;
}

const Handlers kHandlers{
    Fills<CLLSLoginAck>(FillLogin),
    On<CLLSGetJackpotPlayCountReq>(ShowPlayCount),
};

}  // namespace

}  // namespace standin
