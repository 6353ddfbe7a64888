/*
 * Gives the field lists of the tournament messages in tournament.h; the prize pool is the one
 * money field, so it alone goes through MONEY.
 */
#include "net/game/tournament.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLGSGetSlotTournamentRankNoReq);
SERVER_SENDS(CLGSGetSlotTournamentRankNoAck, FIELD(m_Result), FIELD(nRankNo));

CLIENT_SENDS(CLGSGetSlotTournamentRankInfoReq, FIELD(m_bySelectTopRank));
SERVER_SENDS(CLGSGetSlotTournamentRankInfoAck, FIELD(m_Result), MONEY(m_iPoolMoney), FIELD(m_RankInfo));
SERVER_SENDS(CLGSSlotTournamentResultInfoBr, FIELD(m_nGameNo), FIELD(m_ResultRankList));
SERVER_SENDS(CLGSSlotTournamentStateBr, FIELD(byState));
