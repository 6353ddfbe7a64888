#pragma once

#include "net/records/player_records.h"
#include "net/wire/record.h"

// The outcome of one spin; also sent on room entry so that an unfinished spin can be resumed.
struct RESULT_SLOT_REEL {
    bool m_bIsFreeSpin = false;
    int16_t m_sFreeSpinCount = 0;
    MoneyText m_iResultSlotWinMoney;
    uint8_t m_byBonusSymbolCount = 0;
    uint8_t m_bonusExtendSymbolCount = 0;  // 3 selects the extended bonus game.
    uint8_t m_byScatterSymbolCount = 0;
    uint8_t m_byJackpotType = 0;  // SLOT_JACKPOT_TYPE
    uint8_t m_byFreeSpinIndex = 0;
    int32_t m_nWinMoney_MultiplierValue = 0;
    std::vector<uint8_t> m_SymbolList;  // The symbol key of every cell.
    bool m_bIsRespin = false;
    bool m_bIsSelectFreeSpin = false;  // The player has to pick a free-spin option.
    int32_t m_nBettingMoney_MultiplierValue = 0;
    uint8_t m_byBonusJackpotType = 0;
    std::vector<int32_t> m_SymbolMultiplyList;
    int32_t m_igage = 0;  // The collecting gauge, 0 to 100.

    RECORD(RESULT_SLOT_REEL);
};

// The outcome of a respin.
struct RESULT_SLOT_RESPIN {
    MoneyText m_iResultSlotWinMoney;
    int32_t m_nRandomMultiple = 0;
    std::vector<uint8_t> m_SymbolList;

    RECORD(RESULT_SLOT_RESPIN);
};

// One pick or step of a bonus game; the meaning of the two numbers is per machine.
struct SLOT_BONUSGAME_RESULT_INFO {
    uint8_t m_byType = 0;
    int32_t m_nValue = 0;

    RECORD(SLOT_BONUSGAME_RESULT_INFO);
};

// The outcome of a bonus game.
struct RESULT_SLOT_BONUS {
    MoneyText m_iResultBonusWinMoney;
    std::vector<SLOT_BONUSGAME_RESULT_INFO> m_BonusResultList;

    RECORD(RESULT_SLOT_BONUS);
};

// A jackpot won by the local player.
struct RESULT_SLOT_JACKPOT {
    uint8_t m_byJackpotType = 0;  // SLOT_JACKPOT_TYPE
    MoneyText m_iJackpotMoney;

    RECORD(RESULT_SLOT_JACKPOT);
};

// What a finished spin adds to the account.
struct RESULT_SLOT_GAME {
    MoneyText m_iTotalWinMoney;
    MoneyText m_iAddComp;
    int64_t m_iAddExp = 0;

    RECORD(RESULT_SLOT_GAME);
};

// A jackpot won by any player, announced to rooms and the lobby.
struct HIT_JACKPOT_INFO {
    int64_t m_usn = 0;
    uint8_t m_byJackpotType = 0;  // SLOT_JACKPOT_TYPE
    MoneyText m_iJackpotMoney;
    std::string m_szNickName;

    RECORD(HIT_JACKPOT_INFO);
};

// Play counter of one jackpot tier, the input of the client's jackpot estimate.
struct JACKPOT_PLAYCOUNT_INFO {
    uint8_t m_byType = 0;  // SLOT_JACKPOT_TYPE
    int64_t m_iPlayCount = 0;

    RECORD(JACKPOT_PLAYCOUNT_INFO);
};

// One row of a slot-tournament ranking.
struct SLOT_TOURNAMENT_RANK_USER_INFO {
    int32_t nRankNo = 0;
    int64_t m_iUsn = 0;
    uint16_t m_wLevel = 0;
    int32_t m_nTierLevel = 0;
    MoneyText m_iWinMoney;
    std::string m_szNickName;
    MoneyText m_iRewardMoney;  // Empty without a prize.
    CHARACTER_INFO m_CharacterInfo;
    uint8_t m_bySlotState = 0;  // Non-zero while still spinning after the tournament's end.

    RECORD(SLOT_TOURNAMENT_RANK_USER_INFO);
};

// The local player's last tournament result, kept in the account model (no message carries it).
struct SLOT_TOURNAMENT_RESULT_INFO {
    int64_t m_iUsn = 0;
    uint8_t m_byGameGrade = 0;  // GAME_GRADE
    int32_t m_nGameNo = 0;
    int32_t m_nRankNo = 0;
    MoneyText m_iWinMoney;
    MoneyText m_iRewardMoney;

    RECORD(SLOT_TOURNAMENT_RESULT_INFO);
};
