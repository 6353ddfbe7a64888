#pragma once

#include "net/game/baccarat.h"
#include "tables/common/temp_packet.h"

// The baccarat messages that a table applies through the room's queue. Table numbers are those of the wire,
// 0 to 2. Money stays decimal text.

class TempBaccaratTurnInfoRoomBr final : public TempPacket {
public:
    explicit TempBaccaratTurnInfoRoomBr(const BaccaratTurnInfoRoomBr& message);

    uint8_t m_byTableNo;
    uint8_t m_byStatus;       // 1 opens betting
    int64_t m_nNextTurnTime;  // server seconds at which the turn ends
};

class TempBaccaratGameInfoBr final : public TempPacket {
public:
    explicit TempBaccaratGameInfoBr(const BaccaratGameInfoBr& message);

    uint8_t m_byTableNo;
    std::vector<int32_t> m_nPlayerCard;
    std::vector<int32_t> m_nBackerCard;
};

class TempEnterBaccaratRoomBr final : public TempPacket {
public:
    explicit TempEnterBaccaratRoomBr(const EnterBaccaratRoomBr& message);

    GAME_ROOM_MEMBER m_EnterMember;
};

class TempBaccaratGameResultBr final : public TempPacket {
public:
    explicit TempBaccaratGameResultBr(const BaccaratGameResultBr& message);

    uint8_t byTableNo;
    uint8_t byResultType;  // a score byte
    std::vector<GAME_RESULT_USER_INFO> m_ResultUserInfo;
    // Set when the server's level-up for this result has come: the player's experience of the round is booked
    // with that level-up, wherever and whenever it is shown.
    bool isLevelUp = false;
};

class TempBettingBaccaratRoomBr final : public TempPacket {
public:
    explicit TempBettingBaccaratRoomBr(const BettingBaccaratRoomBr& message);

    int64_t m_usn;
    uint8_t m_byTableNo;
    std::vector<BACCARAT_BETTING_INFO> m_BettingInfoList;
};

// Carries no table: it answers the oldest bet request still waiting.
class TempBettingBaccaratRoomAck final : public TempPacket {
public:
    explicit TempBettingBaccaratRoomAck(const BettingBaccaratRoomAck& message);

    bool isSuccess;
};

class TempBaccaratBettingClearBr final : public TempPacket {
public:
    explicit TempBaccaratBettingClearBr(const BaccaratBettingClearBr& message);

    uint8_t m_byTableNo;
    int64_t m_usn;
};

class TempBaccaratBaseTableSettingBr final : public TempPacket {
public:
    explicit TempBaccaratBaseTableSettingBr(const BaccaratBaseTableSettingBr& message);

    uint8_t m_byTableNo;
    std::vector<uint8_t> m_ScoreInfo;
};
