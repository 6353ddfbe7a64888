#pragma once

#include "net/records/player_records.h"
#include "net/wire/record.h"

// A player at a blackjack table.
struct GAME_USER_INFO {
    int64_t m_usn = 0;
    uint8_t m_byPlatformType = 0;
    std::string m_szPlatformID;
    std::string m_szNickName;
    uint16_t m_wLevel = 0;
    MoneyText m_iTotalMoney;
    MoneyText m_iTotalComp;
    int16_t m_sDrinkNo = 0;
    int32_t m_tDrinkRecvTime = 0;
    CHARACTER_INFO m_CharacterInfo;

    RECORD(GAME_USER_INFO);
};

// What a finished card game pays one player.
struct GAME_RESULT_USER_INFO {
    int64_t m_usn = 0;
    MoneyText m_iAddMoney;
    MoneyText m_iAddComp;
    int64_t m_iAddExp = 0;

    RECORD(GAME_RESULT_USER_INFO);
};

// An indexed amount: a bet or insurance stake per seat or per card set.
struct BIGINTEGER_INFO {
    uint8_t m_byIndex = 0;  // The hole; within a BJ_HOLE_INFO, the betting player * 4 + card set.
    MoneyText m_szBigInteger;

    RECORD(BIGINTEGER_INFO);
};

// One blackjack seat (hole) with its card sets.
struct BJ_HOLE_INFO {
    int64_t m_usn = 0;
    int64_t m_nCommander_usn = 0;  // Who decides for this hole.
    MoneyText m_nTotalMoney;
    std::string m_szNickName;
    std::vector<int32_t> m_Cards_0;
    std::vector<int32_t> m_Cards_1;
    std::vector<int32_t> m_Cards_2;
    std::vector<int32_t> m_Cards_3;
    std::vector<BIGINTEGER_INFO> m_BettingInfo_CartSet;
    std::array<bool, 12> m_DoubleDownInfo_CartSet{};  // True where the stake at that position was doubled.

    RECORD(BJ_HOLE_INFO);
};

// One past blackjack game of one hole or of the dealer.
struct BJ_RESULT_HISTORY {
    std::array<uint8_t, 4> m_byWinType{};  // BLACKJACK_GAME_RESULT_HISTOTY, for each card set.
    std::array<int16_t, 4> m_ResultCardSum{};

    RECORD(BJ_RESULT_HISTORY);
};

// An insurance stake.
struct BJ_INSURANCE_BETTING_INFO {
    int64_t m_usn = 0;
    MoneyText m_iBettingMoney;

    RECORD(BJ_INSURANCE_BETTING_INFO);
};

// An even-money payout.
struct EVEN_MONEY_INFO {
    int64_t m_USN = 0;
    int32_t m_idx = 0;
    MoneyText m_bigInteger;  // The stake; the balance grows by twice as much.

    RECORD(EVEN_MONEY_INFO);
};

// The road (score board) of one baccarat table.
struct BACCARAT_SCORE_BOARD_INFO {
    uint8_t m_byTableNo = 0;
    std::vector<uint8_t> m_ScoreInfo;  // A road code (Common::SBT_*) for each hand, oldest first.

    RECORD(BACCARAT_SCORE_BOARD_INFO);
};

// One baccarat room in the room list.
struct BACCARAT_ROOM_LIST_INFO {
    int16_t m_sRoomNo = 0;
    int32_t m_nRoomMemberCnt = 0;
    std::vector<BACCARAT_SCORE_BOARD_INFO> m_ScoreBoardList;

    RECORD(BACCARAT_ROOM_LIST_INFO);
};

// One baccarat stake.
struct BACCARAT_BETTING_INFO {
    uint8_t m_byBettingType = 0;  // BACCARAT_BETTING_TYPE
    MoneyText m_iBettingMoney;

    RECORD(BACCARAT_BETTING_INFO);
};

// All stakes of one player at one baccarat table.
struct BACCARAT_USER_BETTING_INFO {
    int64_t m_usn = 0;
    uint8_t m_byTableNo = 0;
    std::vector<BACCARAT_BETTING_INFO> m_BettingInfoList;

    RECORD(BACCARAT_USER_BETTING_INFO);
};

// The state of one baccarat table on room entry.
struct BACCARAT_TABLE_INFO {
    uint8_t m_byTableNo = 0;
    uint8_t m_byState = 0;        // BACCARAT_ROOM_STATUS
    int64_t m_nNextTurnTime = 0;  // When the current phase ends.
    bool m_bGameReset = false;
    BACCARAT_SCORE_BOARD_INFO m_ScoreBoardInfo;
    std::vector<BACCARAT_USER_BETTING_INFO> m_UserBettingInfoList;

    RECORD(BACCARAT_TABLE_INFO);
};
