#include "standin/account/bet_range_gifts.h"

#include "net/lobby/session.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kGiftCount = 5;

void Season(const AccountSeasoned& event) {
    event.account.State<BetRangeGifts>().taken = kGiftCount;
}

void FillLogin(Account& account, CLLSLoginAck& reply) {
    reply.m_byBettingRangeIndex = account.State<BetRangeGifts>().taken;
}

const Handlers kHandlers{When<AccountSeasoned>(Season), Fills<CLLSLoginAck>(FillLogin)};

}  // namespace
}  // namespace standin
