/*
 * Hands out the gifts of the LevelMINBET_Up table one at a time, in table order. The account keeps
 * just a count, which the login reply reports, and TakeGift checks it against the table, pays and
 * raises it.
 */
#include "standin/account/bet_range_gifts.h"

#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// Must be no less than the number of rows in the table, or a seasoned account could still take the
// rest.
constexpr int kGiftCount = 5;

// A gift for each level at which the smallest bet rises.
struct BetRangeRow {
    static constexpr std::string_view kTable = "LevelMINBET_Up";
    int level = 0;
    std::string reward;
    JSON_FIELDS(level, reward)
};

void SeasonGifts(const AccountSeasoned& event) {
    event.account.State<BetRangeGifts>().taken = kGiftCount;
}

void FillLoginOfBetRangeGifts(Account& account, CLLSLoginAck& reply) {
    reply.m_byBettingRangeIndex = account.State<BetRangeGifts>().taken;
}

CLLSBettingRangeIndexUpdateAck TakeGift(Session& session, const CLLSBettingRangeIndexUpdateReq&) {
    using enum CLLSBettingRangeIndexUpdateAck::ResultType;
    Account& account = session.account();
    // A reference into the account's state, so that the increment below is kept.
    int& taken = account.State<BetRangeGifts>().taken;
    const auto& rows = session.casino.tables.Rows<BetRangeRow>();
    if (taken >= static_cast<int>(rows.size()))
        return Refusal<CLLSBettingRangeIndexUpdateAck>(RET_BRIU_ERR_INDEX_OVER);
    // The count taken is also the index of the next gift: with 2 taken, rows[2] is checked and
    // paid, and the reply says 3.
    const BetRangeRow& gift = rows[taken];
    if (account.State<Profile>().level < gift.level)
        return Refusal<CLLSBettingRangeIndexUpdateAck>(RET_BRIU_ERR_INVALID);

    const BigInteger reward = BigInteger::Parse(gift.reward);
    account.Credit(Currency::Chips, reward, "bet range gift");
    CLLSBettingRangeIndexUpdateAck reply;
    reply.m_byBettingRangeIndex = ++taken;
    reply.m_wszUpdateRewardMoney = reward.ToString();
    return reply;
}

const Handlers kBetRangeGiftsHandlers{
    When<AccountSeasoned>(SeasonGifts),
    Fills<CLLSLoginAck>(FillLoginOfBetRangeGifts),
    On<CLLSBettingRangeIndexUpdateReq>(TakeGift),
};

}  // namespace
}  // namespace standin
