/*
 * Declares the messages of the baccarat rooms: listing and entering them, the turns of a table,
 * placing and clearing stakes, and the cards and results. A Req that changes stakes is answered by
 * an Ack with just a result code, while the matching Br carries the player's number and the table.
 * Every Ack nests its own result enum, so a code has a meaning only together with its message.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/player_records.h"
#include "net/records/table_records.h"

struct GetBaccaratRoomListReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_BACCARAT_ROOM_LIST_REQ);

    GetBaccaratRoomListReq() = default;
    explicit GetBaccaratRoomListReq(uint8_t gameGrade) : m_byGameGrade(gameGrade) {}

    uint8_t m_byGameGrade = 0;  // GAME_GRADE
};

struct GetBaccaratRoomListAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_BACCARAT_ROOM_LIST_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_GET_BACCARAT_ROOM_LIST_INVALID_ERR = 1);

    // Value-initialised to 0, which reads as SUCCESS until a message has been read in.
    QZMMPacketResultType m_Result{};
    std::vector<BACCARAT_ROOM_LIST_INFO> m_RoomList;
};

struct EnterBaccaratRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_BACCARAT_GAME_ROOM_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_ENTER_BACCARAT_GAME_ROOM_ERR_ALREADY_FULL_ROOM_MEMBER = 1,
                      RET_ENTER_BACCARAT_GAME_ROOM_ERR_ALREADY_ENTER_ROOM = 2,
                      RET_ENTER_BACCARAT_GAME_ROOM_ERR_INVAILD_ROOM_NO = 3,
                      RET_ENTER_BACCARAT_GAME_ROOM_ERR_IS_NOT_EXIST_ROOM = 4,
                      RET_ENTER_BACCARAT_GAME_ROOM_ERR_NOT_HAVE_MIN_BET_MONEY = 5,
                      RET_ENTER_BACCARAT_GAME_ROOM_ACK_ERR_NOT_ENTER_REQUIREMENT = 6,
                      RET_ENTER_BACCARAT_GAME_ROOM_ACK_ERR_INVALID = 7);

    QZMMPacketResultType m_Result{};
    int16_t m_sRoomNo = 0;
    int32_t m_nRoomMemberCnt = 0;
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
    std::vector<BACCARAT_TABLE_INFO> m_TableInfo;
    // Holds 50 entries whatever m_nRoomMemberCnt says, so its size does not tell how many members
    // there are. The braces zero the entries or run their own initialisers.
    std::array<GAME_ROOM_MEMBER, 50> m_Member{};
};

struct EnterBaccaratRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ENTER_BACCARAT_GAME_ROOM_BR);

    // A single record of the type that fills EnterBaccaratRoomAck::m_Member, so both can go
    // through the same code.
    GAME_ROOM_MEMBER m_EnterMember;
};

struct BaccaratTurnInfoRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_TURN_INFO_ROOM_BR);

    uint8_t m_byTableNo = 0;
    uint8_t m_byStatus = 0;       // BACCARAT_ROOM_STATUS
    int64_t m_nNextTurnTime = 0;  // When the current phase ends.
};

// All the player's stakes at one table.
struct BettingBaccaratRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BACCARAT_ROOM_REQ);

    BettingBaccaratRoomReq() = default;
    // Takes the list by value and moves it into place: a caller that hands over a temporary pays
    // for no copy, and one that passes its own list keeps it unchanged.
    BettingBaccaratRoomReq(uint8_t tableNo, std::vector<BACCARAT_BETTING_INFO> bettingInfoList)
        : m_byTableNo(tableNo), m_BettingInfoList(std::move(bettingInfoList)) {}

    uint8_t m_byTableNo = 0;
    std::vector<BACCARAT_BETTING_INFO> m_BettingInfoList;
};

struct BettingBaccaratRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BACCARAT_ROOM_ACK);
    // The numbers do not match those of BaccaratBettingClearAck: 2 is a lack of money here and a
    // wrong moment there, while the wrong moment is 4 here. Compare only with the enum of the same
    // message.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_BETTING_BACCARAT_ROOM_ERR_INAVLID = 1,
                      RET_BETTING_BACCARAT_ROOM_ERR_NOT_ENOUGH_MONEY = 2,
                      RET_BETTING_BACCARAT_ROOM_ERR_NOT_IN_ROOM = 3,
                      RET_BETTING_BACCARAT_ROOM_ERR_NOT_BETTING_TIME = 4,
                      RET_BETTING_BACCARAT_ROOM_ERR_TOO_MUCH = 5, RET_BETTING_BACCARAT_ROOM_ERR_SHORTAGE = 6);

    // The reply names neither the table nor the stakes, so whoever sent the request has to
    // remember them.
    QZMMPacketResultType m_Result{};
};

struct BettingBaccaratRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BACCARAT_ROOM_BR);

    // Tells whose stakes these are; the request has no such field.
    int64_t m_usn = 0;
    uint8_t m_byTableNo = 0;
    std::vector<BACCARAT_BETTING_INFO> m_BettingInfoList;
};

struct BaccaratGameInfoBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_GAME_INFO_BR);

    uint8_t byTableNo = 0;
    // Both hands are lists of varying length, so check the size before reading a card by its
    // place.
    std::vector<int32_t> m_nBackerCard;  // The banker's cards.
    std::vector<int32_t> m_nPlayerCard;
};

struct BaccaratGameResultBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_GAME_RESULT_BR);

    uint8_t byTableNo = 0;
    uint8_t byResultType = 0;  // A road code (Common::SBT_*).
    std::vector<GAME_RESULT_USER_INFO> m_ResultUserInfo;
};

struct BaccaratBettingClearReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_BETTING_CLEAR_REQ);

    BaccaratBettingClearReq() = default;
    // Explicit, so that a plain table number is not taken for a request to clear the stakes.
    explicit BaccaratBettingClearReq(uint8_t tableNo) : m_byTableNo(tableNo) {}

    uint8_t m_byTableNo = 0;
};

struct BaccaratBettingClearAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_BETTING_CLEAR_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_BACCARAT_BETTING_CLEAR_ERR_INAVLID = 1,
                      RET_BACCARAT_BETTING_CLEAR_ERR_NOT_BETTING_TIME = 2,
                      RET_BACCARAT_BETTING_CLEAR_ERR_NOT_BETTING = 3);

    // As with placing stakes, only the outcome comes back; the table is known from the request or
    // from BaccaratBettingClearBr.
    QZMMPacketResultType m_Result{};
};

struct BaccaratBettingClearBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_BETTING_CLEAR_BR);

    // With the table number below, this says whose stakes were cleared and where. No amounts are
    // sent, so a receiver that needs them must have kept them from BettingBaccaratRoomBr.
    int64_t m_usn = 0;
    uint8_t m_byTableNo = 0;
};

struct BaccaratBaseTableSettingBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BACCARAT_BASE_TABLE_SETTING_BR);

    // The message has no table number of its own beside this record.
    BACCARAT_SCORE_BOARD_INFO m_ScoreBoardInfo;
};
