/*
 * Answers the requests for daily quests and achievements. The quest list comes straight from
 * QuestTable, one entry per row in the table's order.
 */
#include "net/lobby/quests.h"

#include "standin/core/handlers.h"

namespace standin {
namespace {

struct QuestRow {
    static constexpr std::string_view kTable = "QuestTable";
    int key = 0;
    JSON_FIELDS(key)
};

void FillQuests(Account& account, CLLSGetUserDailyQuestListAck& reply) {
    // Only the quest's number is set; the other fields of an entry keep their defaults, the same
    // for every account.
    for (const QuestRow& quest : account.casino.tables.Rows<QuestRow>())
        reply.m_DailyQuestList.push_back({.m_nQeustNo = quest.key});
}

const Handlers kHandlers{
    Fills<CLLSGetUserDailyQuestListAck>(FillQuests),
    On<CLLSGetUserDailyQuestListReq>(DescribeAccount<CLLSGetUserDailyQuestListAck>),
    On<CLLSGetUserAchievementsListReq>(DescribeAccount<CLLSGetUserAchievementsListAck>),
};

}  // namespace

}  // namespace standin
