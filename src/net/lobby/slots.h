/*
 * Defines the lobby messages for slot jackpots and slot tournaments as plain data holders over
 * QZPacketBase. Each Req has a matching Ack, while the Br, BR and Nt types have no request of
 * their own. The schedule, result and user-info messages carry m_nGameNo to say which tournament
 * they concern; the reward exchange leaves it out. An Ack with a ResultType starts out as SUCCESS,
 * so that value means nothing until a received message has filled it.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/slot_records.h"

struct CLLSGetJackpotPlayCountReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_JACKPOT_PLAYCOUNT_REQ);
};

struct CLLSGetJackpotPlayCountAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_JACKPOT_PLAYCOUNT_ACK);

    int64_t m_iJackpotPlayCountList = 0;  // One count, despite its name.
};

struct CLLSSlotHitJackPotBr final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_HIT_JACKPOT_BR);

    HIT_JACKPOT_INFO m_HitJackpotInfo;
};

// Has the same five members, in the same order, as CLLSGetSlotTournamentInfoAck, so a change to
// the schedule data concerns both structs.
struct CLLSSlotTournamentIndexUpdateBR final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_TOURNAMENT_INDEX_UPDATE_BR);

    uint8_t m_byIndex = 0;
    int32_t m_nGameNo = 0;
    int32_t m_tStartTime = 0;
    int32_t m_tEndTime = 0;
    int32_t m_tFeverStartTime = 0;
};

struct CLLSGetSlotTournamentInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_TOURNAMENT_INFO_REQ);
};

struct CLLSGetSlotTournamentInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_TOURNAMENT_INFO_ACK);

    uint8_t m_byIndex = 0;
    int32_t m_nGameNo = 0;
    int32_t m_tStartTime = 0;
    int32_t m_tEndTime = 0;
    int32_t m_tFeverStartTime = 0;
};

struct CLLSSlotTournamentResultNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_TOURNAMENT_RESULT_NT);

    int32_t m_nGameNo = 0;
    std::vector<SLOT_TOURNAMENT_RANK_USER_INFO> m_ResultRankList;
};

struct CLLSGetSlotTournamentRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_TOURNAMENT_REWARD_REQ);

    // Must be declared because the constructor below suppresses the implicit default one; the flag
    // then stays false.
    CLLSGetSlotTournamentRewardReq() = default;
    explicit CLLSGetSlotTournamentRewardReq(bool autoRequest) : m_bAutoRequest(autoRequest) {}

    bool m_bAutoRequest = false;
};

struct CLLSGetSlotTournamentRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_TOURNAMENT_REWARD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_SLOT_TOURNAMENT_REWARD_ERR_INVALID = 1,
                      RET_GET_SLOT_TOURNAMENT_REWARD_ERR_CAN_NOT_REWARD = 2);

    ResultType m_Result{};
    MoneyText m_iResultMoney;
};

struct CLLSSlotTournamentUserInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_TOURNAMENT_USERINFO_REQ);

    CLLSSlotTournamentUserInfoReq() = default;
    explicit CLLSSlotTournamentUserInfoReq(int32_t gameNo) : m_nGameNo(gameNo) {}

    int32_t m_nGameNo = 0;
};

struct CLLSSlotTournamentUserInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_TOURNAMENT_USERINFO_ACK);
    // Numbers are local to each Ack: 2 is the server-not-found error here but the cannot-reward
    // error in CLLSGetSlotTournamentRewardAck.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_SLOT_TOURNAMENT_USERINFO_ACK_ERR_INVALID = 1,
                      RET_SLOT_TOURNAMENT_USERINFO_ACK_ERR_NOT_FIND_SERVER = 2);

    ResultType m_Result{};
    int32_t m_nGameNo = 0;
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
};
