/*
 * Sets out the members that travel in the guild donation, bonus and mission packets. Amounts of
 * type MoneyText go through MONEY and plain numbers and records through FIELD. The type decides
 * and not the prefix: m_wszRewardMoney is a MoneyText and so uses MONEY.
 */
#include "net/lobby/clan_rewards.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGuildDonationReq, MONEY(m_szChips), FIELD(m_i64Gems));
SERVER_SENDS(CLLSGuildDonationAck, FIELD(m_Result), MONEY(m_szChips), FIELD(m_i64Gems),
             MONEY(m_szTotalDonation), FIELD(m_nDonationInitTime));

CLIENT_SENDS(CLLSGuildBonusListReq);
SERVER_SENDS(CLLSGuildBonusListAck, FIELD(m_GuildBonusList));

CLIENT_SENDS(CLLSGuildBonusRecvReq, FIELD(m_nBonusIDList));
SERVER_SENDS(CLLSGuildBonusRecvAck, FIELD(m_Result), MONEY(m_wszRewardMoney));

CLIENT_SENDS(CLLSGuildMissionInfoReq);
SERVER_SENDS(CLLSGuildMissionInfoAck, FIELD(m_Result), FIELD(m_vecPGuildMission));

CLIENT_SENDS(CLLSGuildMissionContributionInfoReq, FIELD(m_nGuildMissionID));
SERVER_SENDS(CLLSGuildMissionContributionInfoAck, FIELD(m_Result), FIELD(m_vecPGuildMissionContribution));
SERVER_SENDS(CLLSGuildMissionAlarmBr, FIELD(m_PGuildBonusInfo));
