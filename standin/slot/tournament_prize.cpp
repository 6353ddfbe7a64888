#include "standin/slot/tournament_prize.h"

#include "net/lobby/slots.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

CLLSGetSlotTournamentRewardAck Collect(Session& session) {
    using Reply = CLLSGetSlotTournamentRewardAck;
    Account& account = session.account();
    const BigInteger chips = std::exchange(account.State<TournamentPrize>().chips, 0);
    if (chips == 0)
        return Refusal<Reply>(Reply::ResultType::RET_GET_SLOT_TOURNAMENT_REWARD_ERR_CAN_NOT_REWARD);
    account.Credit(Currency::Chips, chips, "tournament prize");
    Reply reply;
    reply.m_iResultMoney = chips.ToString();
    return reply;
}

const Handlers kTournamentPrizeHandlers{On<CLLSGetSlotTournamentRewardReq>(Collect)};

}  // namespace

}  // namespace standin
