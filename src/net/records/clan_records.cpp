/*
 * Lists the members of the records for clans, their members, invitations, bonuses, missions, chat
 * and board posts. Each entry keeps the header's declaration order, and a member added to a struct
 * must be entered here as well. The wsz prefix covers both text and money, so the header type
 * decides between WSTR and MONEY. PGUILD_MEMBER_INFO and PGUILD_INVITE_INFO embed CHARACTER_INFO,
 * so a change to that record reaches them too.
 */
#include "net/records/clan_records.h"

#include "net/wire/layout.h"

RECORD_FIELDS(PGUILD_INFO, FIELD(m_nGuildIndex), WSTR(m_wszGuildName, 21), FIELD(m_nGuildLevel),
              FIELD(m_sSimbol), FIELD(m_sRank), FIELD(m_sRankGroup), MONEY(m_wszRankPoint),
              FIELD(m_byIsInvite), FIELD(m_nConditionUserLevel), MONEY(m_wsz64GuildBank),
              FIELD(m_byGuildGuard), FIELD(m_nGuildMissionInitTime));

// Not a shortened PGUILD_INFO: here the symbol precedes the name and the rank comes last, so
// entries cannot be copied across unchanged.
RECORD_FIELDS(PGUILD_SMALL_INFO, FIELD(m_nGuildIndex), FIELD(m_sSimbol), WSTR(m_wszGuildName, 21),
              FIELD(m_sGuildMemberCount), MONEY(m_wszRankPoint), FIELD(m_byIsInvite), FIELD(m_byInviteState),
              FIELD(m_nConditionUserLevel), FIELD(m_sRank));

RECORD_FIELDS(PGUILD_MEMBER_INFO, FIELD(m_i64USN), WSTR(m_wszNickName, 101), MONEY(m_wszContributeChips),
              MONEY(m_wszRankPoint), FIELD(m_byJob), FIELD(m_tDonationInitTime),
              FIELD(m_tGuildSpecialOfferInitTime), FIELD(m_nGMFlag), FIELD(m_nLoginTime), FIELD(m_CharInfo),
              MONEY(m_userMoney), FIELD(m_tierLevel));

RECORD_FIELDS(PGUILD_INVITE_INFO, FIELD(m_i64USN), WSTR(m_wszNickName, 101), FIELD(m_CharInfo),
              FIELD(m_nExitTime), FIELD(m_byInviteState));

RECORD_FIELDS(PGUILD_INVITE_REQUEST, FIELD(m_nGuildIndex), WSTR(m_wszGuildName, 21), FIELD(m_byInviteState),
              FIELD(m_sSimbol), FIELD(m_sRank));

// Both content values are text even where they hold a number, such as the star grade, so a reader
// has to convert them.
RECORD_FIELDS(PGUILD_BONUS_INFO, FIELD(m_nBonusID), FIELD(m_nGuildIndex), FIELD(m_i64USN),
              FIELD(m_sBonusType), WSTR(m_wszContentValue1, 101), WSTR(m_wszContentValue2, 101),
              MONEY(m_wszRewardMoney), FIELD(m_nDeleteTime));

RECORD_FIELDS(PGUILD_MISSION_INFO, FIELD(m_nGuildMissionID), MONEY(m_wszCompleteValue),
              FIELD(m_byGuildMissionSection), FIELD(m_nDeleteTime));

RECORD_FIELDS(PGUILD_MISSION_CONTRIBUTION, FIELD(m_i64USN), MONEY(m_wszContribution));

RECORD_FIELDS(CHAT_MESSAGE, FIELD(m_usn_Sender), WSTR(m_szNickName_Sender, 101), WSTR(m_wszChatMessage, 101),
              FIELD(m_nChatTime));

RECORD_FIELDS(GUILD_SYSTEM_MESSAGE, FIELD(m_nSystemMessageID), WSTR(m_wszValue1, 101), WSTR(m_wszValue2, 101),
              FIELD(m_nChatTime));

RECORD_FIELDS(GUILD_BOARD_DATA, FIELD(boardIdx), FIELD(writeType), FIELD(writeTime), FIELD(job),
              FIELD(writerUsn), WSTR(writerName, 101), WSTR(title, 101), WSTR(contents, 1001));
