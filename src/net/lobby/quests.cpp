/*
 * Lays out the daily quest and achievement packets for the wire, listing members in header order
 * under the side that sends them.
 */
#include "net/lobby/quests.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetUserDailyQuestListReq);
SERVER_SENDS(CLLSGetUserDailyQuestListAck, FIELD(m_DailyQuestList));

CLIENT_SENDS(CLLSGetUserDailyQuestRewardReq, FIELD(m_nQuestNo));
SERVER_SENDS(CLLSGetUserDailyQuestRewardAck, FIELD(m_Result), MONEY(m_iAddRewardMoney));
// No client request is paired with this packet or with CLLSDailyQuestAlarmNt, so both can arrive
// without the client having asked.
SERVER_SENDS(CLLSGetNewQuestListNty, FIELD(m_DailyQuestList), FIELD(m_tQuestResetNextTime));

CLIENT_SENDS(CLLSGetUserAchievementsListReq, FIELD(m_bReload));
SERVER_SENDS(CLLSGetUserAchievementsListAck, FIELD(m_AchievementsList));

CLIENT_SENDS(CLLSGetUserAchievementsRewardReq, FIELD(m_nAchievementsIdx));
SERVER_SENDS(CLLSGetUserAchievementsRewardAck, FIELD(m_Result), MONEY(m_iAddRewardMoney),
             FIELD(m_iAddRewardGem));
SERVER_SENDS(CLLSDailyQuestAlarmNt, FIELD(m_DailyQuest), MONEY(m_iAddRewardMoney));
