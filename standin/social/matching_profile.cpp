#include "net/lobby/matching.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

struct CoupleRow {
    static constexpr std::string_view kTable = "CoupleSlots_GameTable";
    int index = 0;
    JSON_FIELDS(index)
};

// The couple machine and the recommended one change daily.
void FillLogin(Account& account, CLLSLoginAck& reply) {
    const auto& rows = account.casino.tables.Rows<CoupleRow>();
    if (rows.empty()) return;
    const size_t day = account.casino.now() / Common::ONE_DAY;
    reply.m_bySlotMatchingIndex = rows[day % rows.size()].index;
    reply.m_bySlotRecommendIndex = rows[(day + 1) % rows.size()].index;
}

const Handlers kHandlers{
    Fills<CLLSLoginAck>(FillLogin),
    On<CLLSGetSlotMatchingProfileInfoReq>(DescribeAccount<CLLSGetSlotMatchingProfileInfoAck>),
};

}  // namespace

}  // namespace standin
