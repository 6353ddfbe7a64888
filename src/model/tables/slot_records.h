#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"
#include "platform/core/ordered_map.h"

// The shape and rules of a machine.
struct SlotGame {
    uint8_t id = 0;  // a SLOT_GAME_ID
    std::string name_ENG;
    uint8_t row = 0;     // the number of reels
    uint8_t column = 0;  // the cells of a reel
    uint8_t payLineType = 0;
    uint8_t specialTypeWild = 0;
    uint8_t specialAllocationWild = 0;
    uint8_t wildType = 0;
    uint8_t paylineCnt = 0;  // 250 pays on all ways
    uint8_t scatterHitRule = 0;
    uint8_t bonusHitRule = 0;
    uint8_t BettingRangeType = 0;  // 1 lower, 2 upper
    uint8_t free_row = 0;
    uint8_t free_column = 0;
    uint8_t free_paylineCnt = 0;
    uint8_t animationId = 0;
    std::string explain;  // a text key
    std::string name_KOR;
};

// A machine's button in the lobby.
struct SlotButtonInfo {
    // Values of newslot.
    static constexpr uint8_t kNew = 1;
    static constexpr uint8_t kBeta = 2;
    static constexpr uint8_t kComingSoon = 3;

    int slotNumber = 0;
    bool builtIn = false;  // its packs ship with the app
    std::vector<std::string> contentPackNames;
    std::string imageContentPackName;
    std::string imageAssetName;
    std::string imageSpriteName;
    bool open = false;
    uint8_t newslot = 0;
    bool megaspin = false;
};

// The table's first half is the lower bet range, its second half the upper one.
struct SlotBet {
    int bettingType = 0;
    int index = 0;
    BigInteger slotBet;
    JSON_FIELDS(bettingType, index, slotBet)
};

// The symbols that a machine's reels may show while they turn.
struct SlotReelConfig {
    std::vector<std::vector<uint8_t>> usingSymbols;  // a list for each reel
    std::vector<uint8_t> ignoreSymbolsWhenFreeSpin;
    std::vector<uint8_t> ignoreSymbolsWhenNormalSpin;
};

struct SlotMainSymbol {
    uint8_t gameID = 0;
    uint8_t freeSpinIndex = 0;
    uint8_t mainSymbolID = 0;
    JSON_FIELDS(gameID, freeSpinIndex, mainSymbolID)
};

struct SlotFreeSpinCnt {
    uint8_t gameID = 0;
    uint8_t type = 0;
    uint8_t scatterCnt = 0;
    uint8_t freespinCnt1 = 0;
    uint8_t freespinCnt2 = 0;
    uint8_t freespinCnt3 = 0;
    uint8_t freespinCnt4 = 0;
    uint8_t freespinCnt5 = 0;
    uint8_t pickCnt = 0;  // not in the table
};

struct SlotRespinTable {
    OrderedMap<int, std::array<std::vector<int>, 10>>
        data{};  // [machine][respins left - 1][symbols hit], out of 100000

    // Draws how many symbols the next respin shows, from 0 to 10.
    int GetHitSymbolCount_When_NumLeftRemainSpin(int gameNo, int leftRespinCount) const;
};

// A machine's three mega spin offers.
struct TableMegaSpin {
    int GameNO = 0;
    std::array<int, 3> Gem{};
    std::array<int, 3> MegaBuff{};
    std::array<BigInteger, 3> Chip{};
};

struct TableSlotBonusJackpot {
    int index = 0;
    int scale = 0;
};

struct FootballBonusGameTable {
    int index = 0;
    int multiplier = 0;
    JSON_FIELDS(index, multiplier)
};

struct GoldBonusScatterBucksMultiplyTable {
    int index = 0;
    int multiplier = 0;
    JSON_FIELDS(index, multiplier)
};

struct ReZidodeVuzeBonusPickTable {
    int multiplier = 0;
    int reel_80_normal_probability = 0;
    int reel_150_normal_probability = 0;
    int reel_80_special_probability = 0;
    int reel_150_special_probability = 0;
    JSON_FIELDS(multiplier, reel_80_normal_probability, reel_150_normal_probability,
                reel_80_special_probability, reel_150_special_probability)
};
