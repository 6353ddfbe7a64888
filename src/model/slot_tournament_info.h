#pragma once

#include "platform/core/big_integer.h"
#include "platform/core/ref.h"

struct TournamentGameInfo;

// A slot tournament: its times from the lobby server, in server seconds, and the limits of its table row.
struct SLOT_TOURNAMENT_INFO {
    // The row `m_Index` of the tournament table; none, and an error in the log, when it has no such row.
    Ref<TournamentGameInfo> FindGameInfo() const;

    int m_Index = 0;
    int nGameNo = 0;
    int m_tStartTime = 0;
    int m_tEndTime = 0;
    int m_tFeverTime = 0;
    BigInteger m_iMinBet, m_iMaxBet, m_iFeverMaxBet;
    BigInteger m_iHighMinBet, m_iHighMaxBet, m_iHighFeverMaxBet;
    BigInteger m_iVipMinBet, m_iVipMaxBet, m_iVipFeverMaxBet;
    BigInteger m_iVVipMinBet, m_iVVipMaxBet, m_iVVipFeverMaxBet;
};
