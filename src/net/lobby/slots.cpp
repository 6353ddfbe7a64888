/*
 * Binds each slot jackpot and tournament message to the side that sends it and to the members it
 * carries, listed in the order the header declares them.
 */
#include "net/lobby/slots.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetJackpotPlayCountReq);
SERVER_SENDS(CLLSGetJackpotPlayCountAck, FIELD(m_iJackpotPlayCountList));
SERVER_SENDS(CLLSSlotHitJackPotBr, FIELD(m_HitJackpotInfo));
SERVER_SENDS(CLLSSlotTournamentIndexUpdateBR, FIELD(m_byIndex), FIELD(m_nGameNo), FIELD(m_tStartTime),
             FIELD(m_tEndTime), FIELD(m_tFeverStartTime));

CLIENT_SENDS(CLLSGetSlotTournamentInfoReq);
SERVER_SENDS(CLLSGetSlotTournamentInfoAck, FIELD(m_byIndex), FIELD(m_nGameNo), FIELD(m_tStartTime),
             FIELD(m_tEndTime), FIELD(m_tFeverStartTime));
SERVER_SENDS(CLLSSlotTournamentResultNt, FIELD(m_nGameNo), FIELD(m_ResultRankList));

CLIENT_SENDS(CLLSGetSlotTournamentRewardReq, FIELD(m_bAutoRequest));
// MONEY goes with the MoneyText member, while FIELD takes the enum and the plain numbers.
SERVER_SENDS(CLLSGetSlotTournamentRewardAck, FIELD(m_Result), MONEY(m_iResultMoney));

CLIENT_SENDS(CLLSSlotTournamentUserInfoReq, FIELD(m_nGameNo));
SERVER_SENDS(CLLSSlotTournamentUserInfoAck, FIELD(m_Result), FIELD(m_nGameNo), FIELD(m_byGameGrade));
