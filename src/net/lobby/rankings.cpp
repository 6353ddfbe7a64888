/*
 * Lays out the ranking packets for the wire, listing members in header order under the side that
 * sends them.
 */
#include "net/lobby/rankings.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetRankMoneyReq, FIELD(m_sStarRank));
SERVER_SENDS(CLLSGetRankMoneyAck, FIELD(m_RankList));

CLIENT_SENDS(CLLSGetUserRankMoneyReq);
SERVER_SENDS(CLLSGetUserRankMoneyAck, FIELD(m_nRankMoney_Rank), FIELD(m_nRankMoney_BeforeRank),
             FIELD(m_sRankMoney_Level), MONEY(m_iRankMoney_Money));

CLIENT_SENDS(CLLSGetUserRankInfoReq);
SERVER_SENDS(CLLSGetUserRankInfoAck, FIELD(m_nRankMoney_Rank), FIELD(m_nRankMoney_BeforeRank),
             FIELD(m_nRankExp_Rank), FIELD(m_nRankExp_BeforeRank), FIELD(m_nRankTier_Rank),
             FIELD(m_nRankTier_BeforeRank));

CLIENT_SENDS(CLLSGetRankInfoReq, FIELD(m_sRankType), FIELD(m_sStarRank));
// Sends the rank type back ahead of the list, so a reply can be matched to the ranking that was
// asked for.
SERVER_SENDS(CLLSGetRankInfoAck, FIELD(m_sRankType), FIELD(m_RankList));
