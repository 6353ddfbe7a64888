/*
 * Defines how a client gets into a game room, moves to another and leaves, whatever the game.
 * Requests carry a game type, and entry by room number or quick entry is answered by the reply of
 * that game, so a caller must wait for a type that depends on what it asked for. Following a user,
 * moving and leaving have replies of their own.
 */
#pragma once

#include "net/game/packet_type.h"

struct ChangeBossBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHANGE_BOSS_BR);

    int64_t m_boss_usn = 0;
};

struct CLGSFollowEnterRoomReq final : QZPacketBase {
    // The constant ends in _BAK, and so does that of the reply; the pair must stay matched.
    GAME_MESSAGE(CLGS_FOLLOW_ENTER_ROOM_REQ_BAK);

    CLGSFollowEnterRoomReq() = default;
    // explicit matters for a lone integer: without it a plain user number could pass for a
    // request.
    explicit CLGSFollowEnterRoomReq(int64_t followUsn) : m_iFollowUsn(followUsn) {}

    int64_t m_iFollowUsn = 0;
};

struct CLGSFollowEnterRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_FOLLOW_ENTER_ROOM_ACK_BAK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_FOLLOW_ENTER_ROOM_ACK_ERR_INVALID_USER = 1,
                      RET_FOLLOW_ENTER_ROOM_ACK_ERR_ALREADY_SAME_ROOM = 2,
                      RET_FOLLOW_ENTER_ROOM_ACK_ERR_NOT_PLAY_GAME_USER = 3,
                      RET_FOLLOW_ENTER_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT = 4,
                      RET_FOLLOW_ENTER_ROOM_ACK_ERR_INVALID = 5);

    QZMMPacketResultType m_Result{};
};

// Sent by the client. It has no reply.
struct CLGSUserInviteReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_USER_INVITE_REQ);

    CLGSUserInviteReq() = default;
    // Taken by value and moved, so the message owns its list and does not depend on the caller's
    // vector afterwards.
    explicit CLGSUserInviteReq(std::vector<int64_t> userList) : m_UserList(std::move(userList)) {}

    std::vector<int64_t> m_UserList;
};

// Answered by the entry reply of that game: EnterSlotRoomAck, EnterBJRoomAck or EnterBaccaratRoomAck.
struct CLGSEnterRoombyRoomNoReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_GAME_ROOM_BY_ROOMNO_REQ);

    CLGSEnterRoombyRoomNoReq() = default;
    // The room number is an int16_t, where CLGSMoveRoomReq and QuickEnterGameRoomReq take an
    // int32_t game number in the same position. A game number passed here by mistake could be
    // narrowed.
    CLGSEnterRoombyRoomNoReq(uint8_t gameType, int16_t roomNo, uint8_t gameGrade)
        : m_byGameType(gameType), m_sRoomNo(roomNo), m_byGameGrade(gameGrade) {}

    uint8_t m_byGameType = 0;  // GAME_TYPE
    int16_t m_sRoomNo = 0;
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
};

// A card table has a new shoe.
struct CLGSResetCardDeckBr final : QZPacketBase {
    // The id mentions BJ, but the body has a game type, so read byGameType before deciding which
    // table is meant.
    GAME_MESSAGE(CLGS_RESET_CARDDECK_BJ_ROOM_BR);

    uint8_t byGameType = 0;  // GAME_TYPE
    // One byte, so it reaches 255 at most, while room numbers elsewhere are int16_t.
    uint8_t byTableNo = 0;
};

struct CLGSMoveRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_MOVE_ROOM_REQ);

    CLGSMoveRoomReq() = default;
    CLGSMoveRoomReq(uint8_t gameType, int32_t gameNo, uint8_t gameGrade)
        : m_byGameType(gameType), m_nGameNo(gameNo), m_byGameGrade(gameGrade) {}

    uint8_t m_byGameType = 0;  // GAME_TYPE
    int32_t m_nGameNo = 0;
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
};

struct CLGSMoveRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_MOVE_ROOM_ACK);
    // One code covers all refusals, so the client cannot learn from it why the move failed.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_MOVE_ROOM_ACK_ERR = 1);

    QZMMPacketResultType m_Result{};
};

// Answered by the entry reply of that game: EnterSlotRoomAck, EnterBJRoomAck or EnterBaccaratRoomAck.
struct QuickEnterGameRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_QUICK_ENTER_GAME_ROOM_REQ);

    QuickEnterGameRoomReq() = default;
    // singleRoom and gameGrade are neighbours of the same type: passing 1, 2 asks for a single
    // room at grade 2, and 2, 1 compiles just as well with another meaning.
    QuickEnterGameRoomReq(uint8_t gameType, int32_t gameNo, uint8_t singleRoom, uint8_t gameGrade)
        : m_byGameType(gameType), m_nGameNo(gameNo), m_bySingleRoom(singleRoom), m_byGameGrade(gameGrade) {}

    uint8_t m_byGameType = 0;  // GAME_TYPE
    int32_t m_nGameNo = 0;
    uint8_t m_bySingleRoom = 0;  // 1 asks for a room of one's own.
    uint8_t m_byGameGrade = 0;   // GAME_GRADE
};

// Answered by LeaveGameRoomAck.
struct LeaverGameRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_LEAVE_GAME_ROOM_REQ);

    LeaverGameRoomReq() = default;
    explicit LeaverGameRoomReq(uint8_t gameType) : m_byGameType(gameType) {}

    uint8_t m_byGameType = 0;  // GAME_TYPE
};

struct LeaveGameRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_LEAVE_GAME_ROOM_ACK);
    // ALREADY_LEAVE means that the player was out before the request, so a client can treat it as
    // having left.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_LEAVER_ROOM_ACK_ERR_ALREADY_LEAVE = 1);

    QZMMPacketResultType m_Result{};
    // A byte with several possible values, not a bool, in spite of the m_b prefix.
    uint8_t m_bLeaveType = 0;
};

struct LeaveGameRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_LEAVE_GAME_ROOM_BR);

    int64_t m_usn = 0;
};
