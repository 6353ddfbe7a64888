/*
 * Holds the messages for what can happen around a normal spin: bonus games, jackpots, respins and
 * social free spins. Bonus game, jackpot and respin share one pattern: an empty start request, a
 * reply with a result code and the outcome record, then an empty end request whose reply is a
 * result code alone. The outcome is therefore known to the client at the start, and the end
 * exchange adds no further data. The remaining types report jackpot and free spin news or fetch
 * the jackpot play counts.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/player_records.h"
#include "net/records/slot_records.h"

struct CLGSSlotHitJackPotBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_HIT_JACKPOT_BR);

    HIT_JACKPOT_INFO m_HitJackpotInfo;
};

struct CLGSGetJackpotPlayCountListReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_JACKPOT_PLAYCOUNT_REQ);
};

struct CLGSGetJackpotPlayCountListAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_SLOT_JACKPOT_PLAYCOUNT_ACK);

    // There is no result code beside the list, so an empty list is all a client sees when there
    // are no entries.
    std::vector<JACKPOT_PLAYCOUNT_INFO> m_JackpotPlayCountList;
};

struct SlotBonusGameStartReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_BONUSGAME_START_REQ);
};

struct SlotBonusGameStartAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_BONUSGAME_START_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SLOT_BONUSGAME_START_ACK_ERR_INVALID = 1,
                      RET_SLOT_BONUSGAME_START_ACK_ERR_CAN_NOT_BONUSGAME = 2);

    QZMMPacketResultType m_Result{};
    // The same record type as in EnterSlotRoomAck, so a bonus game can be shown from either
    // message.
    RESULT_SLOT_BONUS m_ResultSlotBonus;
};

struct SlotBonusGameEndReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_BONUSGAME_END_REQ);
};

struct SlotBonusGameEndAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_BONUSGAME_END_ACK);
    // Code 2 is about being in the bonus game state, while code 2 of the start reply is about
    // being allowed to begin one.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SLOT_BONUSGAME_END_INVALID_ERR = 1,
                      RET_SLOT_BONUSGAME_END_ERR_NOT_BONUSGAME_STATE = 2);

    QZMMPacketResultType m_Result{};
};

struct SlotJackpotStartReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_JACKPOT_START_REQ);
};

struct SlotJackpotStartAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_JACKPOT_START_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SLOT_JACKPOT_START_ACK_ERR_INVALID = 1,
                      RET_SLOT_JACKPOT_START_ACK_ERR_CAN_NOT_JACKPOT = 2);

    QZMMPacketResultType m_Result{};
    RESULT_SLOT_JACKPOT m_ResultSlotJackpot;
};

struct SlotJackpotEndReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_JACKPOT_END_REQ);
};

struct SlotJackpotEndAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_JACKPOT_END_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SLOT_JACKPOT_END_INVALID_ERR = 1,
                      RET_SLOT_JACKPOT_END_ERR_NOT_JACKPOT_STATE = 2);

    QZMMPacketResultType m_Result{};
};

struct CLGSSocialSlotStateBR final : QZPacketBase {
    GAME_MESSAGE(CLGS_SOCIAL_SLOT_STATE_BR);

    int64_t m_USN = 0;
    uint8_t m_bySocialSlotState = 0;  // SOCIAL_FREE_SPIN_STATE
    int32_t m_nFreeSpinCount = 0;
    // Sent along with m_CharInfo, so the news names the user as well as numbering them.
    std::string m_szNickName;
    CHARACTER_INFO m_CharInfo;
};

struct CLGSRespinStartReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESPIN_START_REQ);
};

struct CLGSRespinStartAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESPIN_START_ACK);
    // The names repeat those of SpinReelAck but the numbers do not: CAN_NOT_SPIN is 2 here and 5
    // there. Compare against this struct's own enum.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SPIN_REEL_ACK_INVALID_ERR = 1,
                      RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN = 2);

    QZMMPacketResultType m_Result{};
    RESULT_SLOT_RESPIN m_ResultRespin;
};

struct CLGSRespinEndReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESPIN_END_REQ);
};

struct CLGSRespinEndAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESPIN_END_ACK);
    // Names and values match SLotSpinEndAck, yet the two enums are separate types.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SLOT_SPIN_END_ACK_ERR = 1,
                      RET_SLOT_SPIN_END_ACK_ERR_NOT_SPIN_STATE = 2);

    QZMMPacketResultType m_Result{};
};

struct CLGSSlotSocialFreeSpinActiveBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_SOCIAL_FREE_SPIN_ACTIVE_BR);

    int64_t usn = 0;
    bool isActive = false;
};
