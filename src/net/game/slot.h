/*
 * Holds the messages a client and the game server exchange around a slot room: entering, setting a
 * bet, marking ready, spinning and learning the result. A round runs from SpinReelReq, whose reply
 * carries the reels, through SLotSpinEndReq to SlotGameResultNT. Requests hold at most the
 * player's choices, replies hold a result code, and the other server messages have no result code.
 * The structs are plain data tagged with a message id; their field lists are in slot.cpp.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/player_records.h"
#include "net/records/slot_records.h"

struct SpinReelReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SPIN_REEL_REQ);

    // The constructor below suppresses the implicit default one, so it is asked for here. It
    // leaves both fields at 0.
    SpinReelReq() = default;
    // Both arguments are uint8_t, so swapping them still compiles: SpinReelReq(2, 1) means spin
    // speed 2 and free spin index 1.
    SpinReelReq(uint8_t spinSpeed, uint8_t selectFreeSpinIndex)
        : bySpinSpeed(spinSpeed), bySelectFreeSpinIndex(selectFreeSpinIndex) {}

    uint8_t bySpinSpeed = 0;
    uint8_t bySelectFreeSpinIndex = 0;
};

struct SpinReelAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SPIN_REEL_ACK);
    // The enum is nested, so a number has a meaning only together with its message: 2 is not
    // enough money here, but not in the spin state in SLotSpinEndAck.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SPIN_REEL_ACK_INVALID_ERR = 1,
                      RET_SPIN_REEL_ACK_ERR_NOT_ENOUGH_MONEY = 2, RET_SPIN_REEL_ACK_ERR_NOT_BOSS = 3,
                      RET_SPIN_REEL_ACK_ERR_NOT_IN_ROOM = 4, RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN = 5,
                      RET_SPIN_REEL_ACK_ERR_TOURNAMENT_CALC = 6);

    // The empty braces give 0, which is SUCCESS, so a reply that has not been filled in yet reads
    // as a successful one.
    QZMMPacketResultType m_Result{};
    // EnterSlotRoomAck holds the same record type, so a change to the record reaches both
    // messages.
    RESULT_SLOT_REEL m_ResultSlotReel;
};

// The spin has been shown; what it adds to the account follows in SlotGameResultNT.
struct SLotSpinEndReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_SPIN_END_REQ);
};

struct SLotSpinEndAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_SPIN_END_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_SLOT_SPIN_END_ACK_ERR = 1,
                      RET_SLOT_SPIN_END_ACK_ERR_NOT_SPIN_STATE = 2);

    QZMMPacketResultType m_Result{};
};

struct UpdateSlotBetInfoReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_BET_INFO_REQ);

    UpdateSlotBetInfoReq() = default;
    // Taken by value and moved, so the caller can hand over a temporary. Being explicit, it keeps
    // a bare MoneyText from turning into a request.
    explicit UpdateSlotBetInfoReq(MoneyText totalBet) : m_iTotalBet(std::move(totalBet)) {}

    MoneyText m_iTotalBet;
};

struct UpdateSlotBetInfoAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_BET_INFO_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_UPDATE_SLOT_BET_INFO_ACK_ERR_INVALID_LINE = 1,
                      RET_UPDATE_SLOT_BET_INFO_ACK_ERR_INVALID_LINE_BET = 2);

    QZMMPacketResultType m_Result{};
};

struct UpdateSlotBetInfoBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_BET_INFO_BR);

    // Tells whose bet changed, which UpdateSlotBetInfoAck does not carry.
    int64_t m_usn = 0;
    MoneyText m_iTotalBet;
};

struct UpdateSlotReadyReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_READY_REQ);

    UpdateSlotReadyReq() = default;
    // Without explicit, a number or a pointer could convert to bool and then silently to a
    // request.
    explicit UpdateSlotReadyReq(bool ready) : m_bReady(ready) {}

    bool m_bReady = false;
};

struct UpdateSlotReadyAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_READY_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0);

    QZMMPacketResultType m_Result{};
};

struct UpdateSlotReadyBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_SLOT_READY_BR);

    int64_t m_usn = 0;
    bool m_bReady = false;
};

struct EnterSlotRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_SLOT_ROOM_ACK);
    // Two codes speak of a full room, 1 and 5, so a check for only one of them misses the other.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_FULL_ROOM_MEMBER = 1,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_ENTER_SLOT_ROOM = 2,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_INVAILD_ROOM_NO = 3,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_IS_NOT_EXIST_ROOM = 4,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_FULL_ROOM = 5,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_FREE_SPIN_ROOM = 6,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_NOT_HAVE_MIN_BET_MONEY = 7,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT = 8,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_PLAYING_ANOTHER_TOURNAMENT = 9,
                      RET_ENTER_SLOT_ROOM_ACK_ERR_INVALID = 10);

    QZMMPacketResultType m_Result{};
    int16_t m_sRoomNo = 0;
    int32_t m_nGameNo = 0;
    int64_t m_boss_usn = 0;
    uint8_t m_byState = 0;      // SLOT_STATE; an unfinished round resumes from the four results.
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
    bool m_bTournament = false;
    int32_t m_tStartTime = 0;
    int32_t m_tEndTime = 0;
    MoneyText m_iSavedPendingMoney;
    MoneyText m_iBettingMoney;
    RESULT_SLOT_REEL m_ResultSlotReel;
    RESULT_SLOT_BONUS m_ResultSlotBonus;
    RESULT_SLOT_JACKPOT m_ResultSlotJackpot;
    RESULT_SLOT_RESPIN m_ResultSlotRespin;
    // The array has seven entries however many players are present, so its size is not a head
    // count. The braces default the entries that are not filled in.
    std::array<GAME_ROOM_MEMBER, 7> m_Member{};
    bool m_bTournamentFever = false;
};

struct EnterSlotRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_SLOT_ROOM_BR);

    // One record of the type that EnterSlotRoomAck::m_Member holds seven of.
    GAME_ROOM_MEMBER m_EnterMember;
};

struct SlotGameResultNT final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_GAME_RESULT_NT);

    RESULT_SLOT_GAME m_ResultSlotGame;
};

struct CLGSSlotUserResultBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_USER_RESULT_BR);

    int64_t m_usn = 0;
    uint8_t m_byResultType = 0;  // SLOT_RESULT
};

struct CLGSSlotPayAllInRewardNT final : QZPacketBase {
    GAME_MESSAGE(CLGS_SLOT_PAY_ALLIN_REWARD_NT);

    MoneyText m_iRewardMoney;
};

struct CLGSSpecialBonusNt final : QZPacketBase {
    GAME_MESSAGE(CLGS_SPECIAL_BONUS_NT);

    MoneyText m_bigSpecialBonusReward;
};

// Sent by the client. It has no reply.
struct CLGSAutoSpinOffReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_AUTOSPIN_OFF_REQ);
};

// Sent by the server, to set the player's total bet.
struct CLGSChangeSlotBetMoney final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHANGE_SLOT_BET_MONEY);

    // Same name and type as the field in UpdateSlotBetInfoReq, but here the bet travels from
    // server to client.
    MoneyText m_iTotalBet;
};
