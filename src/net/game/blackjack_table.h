/*
 * Holds what a client needs to follow a blackjack table. EnterBJRoomAck delivers the state on
 * entry, and the broadcasts then change it piece by piece: turns, cards, seats, commanders and
 * results. The requests that lead to that reply are the general ones, QuickEnterGameRoomReq and
 * CLGSEnterRoombyRoomNoReq. Results are indexed by hole from 0 to 2 and card set from 0 to 3, so a
 * hole number left at its default of 0 cannot be told from the first hole.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/table_records.h"

struct EnterBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_BJ_ROOM_ACK);
    NAMED_MEMBER_ENUM(
        QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_ENTER_BJ_ROOM_ACK_ERR_ALREADY_FULL_ROOM_MEMBER = 1,
        RET_ENTER_BJ_ROOM_ACK_ERR_ALREADY_ENTER_ROOM = 2, RET_ENTER_BJ_ROOM_ACK_ERR_INVAILD_ROOM_NO = 3,
        RET_ENTER_BJ_ROOM_ACK_ERR_IS_NOT_EXIST_ROOM = 4, RET_ENTER_BJ_ROOM_ACK_ERR_FULL_ROOM = 5,
        RET_ENTER_BJ_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT = 6, RET_ENTER_BJ_ROOM_ACK_ERR_INVALID = 7);

    QZMMPacketResultType m_Result{};
    int16_t m_sRoomNo = 0;
    int16_t m_sHoleNo = 0;        // The player's own hole.
    uint8_t m_byRoomStatus = 0;   // BLACKJACK_ROOM_STATUS
    uint8_t m_byGameGrade = 0;    // GAME_GRADE
    int64_t m_nNextTurnTime = 0;  // When the current phase ends.
    int16_t m_sCurrentTurn = 0;
    // Read together with m_sCurrentTurn: once a hole has been split, the turn alone does not tell
    // which hand is playing.
    int16_t m_sCurrentTurn_CardSet = 0;
    std::array<BJ_HOLE_INFO, 3> m_stHoLeInfos{};
    std::vector<int32_t> m_DealerCards;
    std::vector<BJ_RESULT_HISTORY> m_ResultHistory_dealer;
    // The history and insurance lists are separate members, not arrays, so code that walks the
    // holes has to choose the list for each number itself.
    std::vector<BJ_RESULT_HISTORY> m_ResultHistory_0;
    std::vector<BJ_RESULT_HISTORY> m_ResultHistory_1;
    std::vector<BJ_RESULT_HISTORY> m_ResultHistory_2;
    std::vector<BJ_INSURANCE_BETTING_INFO> m_Insurance_0_Hole;
    std::vector<BJ_INSURANCE_BETTING_INFO> m_Insurance_1_Hole;
    std::vector<BJ_INSURANCE_BETTING_INFO> m_Insurance_2_Hole;
    // A byte for each rank counts up to 255 cards; an eight-deck shoe needs 4 * 8 = 32.
    std::array<uint8_t, 13> m_CardDeckCount{};  // Cards left in the shoe, by rank.
    std::vector<GAME_USER_INFO> m_UserList;
};

struct EnterBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    GAME_USER_INFO m_EnterUser;
};

// Repeats the status, time and turn fields of EnterBJRoomAck with the same types, so one update
// path can apply both.
struct TurnInfoBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_TURN_INFO_BJ_ROOM_BR);

    uint8_t m_byRoomStatus = 0;   // BLACKJACK_ROOM_STATUS
    int64_t m_nNextTurnTime = 0;  // When the current phase ends.
    int16_t m_sCurrentTurn = 0;
    int16_t m_sCurrentTurn_CardSet = 0;
};

struct StartCardBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_START_CARD_BJ_ROOM_BR);

    // The three commanders come together, in the same shape that ChangeHoleCommanderBJRoomBr uses
    // later.
    std::array<int64_t, 3> m_HoleCommander_usn{};
    // A flat list with no hole or card set attached. The type does not fix its length, so check it
    // before indexing.
    std::vector<int32_t> m_nStartCard;
};

struct AddCardBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ADD_CARD_BJ_ROOM_BR);

    int16_t m_sCurrentTurn = 0;
    int16_t m_sCurrentTurn_CardSet = 0;
    int32_t m_nAddCard = 0;
    // A flag, in spite of the m_n prefix.
    bool m_nDoubleDown = false;
};

struct ResultBJBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESULT_BJ_BR);

    std::vector<int32_t> m_nDealerCard;
    // Three holes of four card sets fill the twelve entries: hole 2, card set 1 is at 2 * 4 + 1 =
    // 9, and hole 2, card set 3 is the last, at 11. A card set of 4 would land on the first entry
    // of the next hole.
    std::array<uint8_t, 12> m_GameResult{};  // BLACKJACK_GAME_RESULT, at hole * 4 + card set
    std::vector<GAME_RESULT_USER_INFO> m_ResultUserInfo;
};

struct ChangeHoleCommanderBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHANGE_HOLE_COMMANDER_BJ_ROOM_BR);

    std::array<int64_t, 3> m_commander_usn{};
};

struct AbnormalUserBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ABNORMAL_USER_BJ_ROOM_BR);

    int64_t m_usn = 0;
};

struct CLGSSeatInBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_IN_BJ_ROOM_REQ);

    CLGSSeatInBJRoomReq() = default;
    explicit CLGSSeatInBJRoomReq(int16_t holeNo) : m_sHoleNo(holeNo) {}

    int16_t m_sHoleNo = 0;
};

struct CLGSSeatInBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_IN_BJ_ROOM_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SEAT_IN_BJ_ROOM_ACK_ERR_NOT_EMPTY_SEAT = 1);

    QZMMPacketResultType m_Result{};
};

struct CLGSSeatInBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_IN_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int64_t m_usn = 0;
};

struct CLGSSeatOutBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_OUT_BJ_ROOM_REQ);

    CLGSSeatOutBJRoomReq() = default;
    explicit CLGSSeatOutBJRoomReq(int16_t holeNo) : m_sHoleNo(holeNo) {}

    int16_t m_sHoleNo = 0;
};

struct CLGSSeatOutBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_OUT_BJ_ROOM_ACK);
    // Leaving can be refused for four reasons, among them a stake on the hole and a minimum number
    // of holes, while taking a seat fails only when it is not empty.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SEAT_OUT_BJ_ROOM_ACK_ERR_NOT_YOUR_SEAT = 1,
                      RET_SEAT_OUT_BJ_ROOM_ACK_ERR_MIN_HOLE_COUNT = 2,
                      RET_SEAT_OUT_BJ_ROOM_ACK_ERR_NOT_HOLE_OUT_TIME = 3,
                      RET_SEAT_OUT_BJ_ROOM_ACK_ERR_BETTING_HOLE = 4);

    QZMMPacketResultType m_Result{};
};

struct CLGSSeatOutBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SEAT_OUT_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int64_t m_usn = 0;
    int16_t m_sCurrentMainHoleNo = 0;
};

// The id is worded differently from the type, as CLGS_EVEN_MONEY_BJ_ROOM_BR, so searching for one
// does not find the other.
struct CLGSBJEvenMoneyBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_EVEN_MONEY_BJ_ROOM_BR);

    std::vector<EVEN_MONEY_INFO> m_evenMoneyList;
};

// The dealer's cards have been shown.
struct CLGSBJEndGameReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_BJ_END_GAME_REQ);
};

struct CLGSBJEndGameAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_BJ_END_GAME_ACK);
    // Tells the wrong place, NOT_BJ_ROOM, from the wrong moment, NOT_END.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_BJ_END_GAME_ACK_ERR_NOT_BJ_ROOM = 1,
                      RET_BJ_END_GAME_ACK_ERR_NOT_END = 2);

    QZMMPacketResultType m_Result{};
};
