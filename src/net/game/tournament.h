/*
 * Holds the slot tournament messages. A client can ask for a rank number or for a list of ranked
 * users, and both replies can refuse with a code for being outside tournament time. The server
 * also sends the final ranking and state changes, which carry no result code.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/slot_records.h"

struct CLGSGetSlotTournamentRankNoReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_TOURNAMENT_RANKNO_REQ);
};

struct CLGSGetSlotTournamentRankNoAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_TOURNAMENT_RANKNO_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_GET_SLOT_TOURNAMENT_RANKNO_ERR_INVALID = 1,
                      RET_GET_SLOT_TOURNAMENT_RANKNO_ERR_NOT_TOURNAMENT_TIME = 2);

    QZMMPacketResultType m_Result{};
    // Starts at 0, so look at m_Result before showing it as a rank.
    int32_t nRankNo = 0;
};

struct CLGSGetSlotTournamentRankInfoReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_TOURNAMENT_RANK_INFO_REQ);

    CLGSGetSlotTournamentRankInfoReq() = default;
    // Explicit, so that a plain number is not taken for a request.
    explicit CLGSGetSlotTournamentRankInfoReq(uint8_t selectTopRank) : m_bySelectTopRank(selectTopRank) {}

    uint8_t m_bySelectTopRank = 0;
};

struct CLGSGetSlotTournamentRankInfoAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_TOURNAMENT_RANK_INFO_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_GET_SLOT_TOURNAMENT_RANK_INFO_ERR_INVALID = 1,
                      RET_GET_SLOT_TOURNAMENT_RANK_INFO_ERR_NOT_TOURNAMENT_TIME = 2);

    QZMMPacketResultType m_Result{};
    MoneyText m_iPoolMoney;
    std::vector<SLOT_TOURNAMENT_RANK_USER_INFO> m_RankInfo;
};

struct CLGSSlotTournamentResultInfoBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_TOURNAMENT_RESULT_INFO_BR);

    int32_t m_nGameNo = 0;
    // Rows have the same type as in CLGSGetSlotTournamentRankInfoAck, but here they come with a
    // game number instead of the pool.
    std::vector<SLOT_TOURNAMENT_RANK_USER_INFO> m_ResultRankList;
};

struct CLGSSlotTournamentStateBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_TOURNAMENT_STATE_BR);

    uint8_t byState = 0;  // SLOT_TOURNAMENT_STATE
};
