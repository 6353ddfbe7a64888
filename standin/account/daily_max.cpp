#include "net/lobby/account.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// The most that the player has brought into a room today; the client offers bets by it.
struct DailyMax {
    static constexpr std::string_view kName = "dailyMax";
    int day = 0;
    BigInteger chips;
    JSON_FIELDS(day, chips)
};

CLLSGetUserDailyMaxMoneyAck ShowDailyMax(Session& session) {
    DailyMax& most = session.account().State<DailyMax>();
    if (const int today = session.casino.now() / Common::ONE_DAY; most.day != today) most = {.day = today};
    most.chips = std::max(most.chips, session.account().Balance());

    CLLSGetUserDailyMaxMoneyAck reply;
    reply.m_iDailyMaxMoney = most.chips.ToString();
    return reply;
}

const Handlers kDailyMaxHandlers{On<CLLSGetUserDailyMaxMoneyReq>(ShowDailyMax)};

}  // namespace

}  // namespace standin
