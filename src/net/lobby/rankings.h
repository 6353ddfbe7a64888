/*
 * Defines the messages for reading ranking lists and the player's own standing, with one pair for
 * money alone and another that covers several kinds of ranking.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/player_records.h"

struct CLLSGetRankMoneyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RANK_MONEY_REQ);

    CLLSGetRankMoneyReq() = default;
    explicit CLLSGetRankMoneyReq(int16_t starRank) : m_sStarRank(starRank) {}

    /* Holds at most 32767, although a player's own rank is 32 bits wide in the acks below. A rank
       of 40000 cast to this type would become -25536. */
    int16_t m_sStarRank = 0;
};

struct CLLSGetRankMoneyAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RANK_MONEY_ACK);

    std::vector<RANK_MONEY_INFO> m_RankList;
};

struct CLLSGetUserRankMoneyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_RANK_MONEY_REQ);
};

struct CLLSGetUserRankMoneyAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_RANK_MONEY_ACK);

    int32_t m_nRankMoney_Rank = 0;
    int32_t m_nRankMoney_BeforeRank = 0;
    int16_t m_sRankMoney_Level = 0;
    MoneyText m_iRankMoney_Money;
};

struct CLLSGetUserRankInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_RANK_INFO_REQ);
};

struct CLLSGetUserRankInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_RANK_INFO_ACK);

    /* Current and earlier rank come in pairs for money, exp and tier, so a change can be worked
       out without a second request: from 12 to 9 is a rise of three places. */
    int32_t m_nRankMoney_Rank = 0;
    int32_t m_nRankMoney_BeforeRank = 0;
    int32_t m_nRankExp_Rank = 0;
    int32_t m_nRankExp_BeforeRank = 0;
    int32_t m_nRankTier_Rank = 0;
    int32_t m_nRankTier_BeforeRank = 0;
};

struct CLLSGetRankInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RANK_INFO_REQ);

    CLLSGetRankInfoReq() = default;
    CLLSGetRankInfoReq(int16_t rankType, int16_t starRank) : m_sRankType(rankType), m_sStarRank(starRank) {}

    int16_t m_sRankType = 0;
    int16_t m_sStarRank = 0;
};

struct CLLSGetRankInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RANK_INFO_ACK);

    /* Repeats the requested type, but not m_sStarRank, so a caller loading a list in parts must
       remember which part it asked for. */
    int16_t m_sRankType = 0;
    std::vector<RANK_INFO> m_RankList;
};
