/*
 * Plain data records with zero or empty defaults, covering clan battles, guilds, tier benefits,
 * symbol atlases and a bonus wheel. They have no methods, and unlike the records that are read
 * from table files they declare no JSON_FIELDS.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

// The records of tables that the servers do not publish: nothing fills them.

struct ClanBattleTable {
    int class_type = 0;
    int cost_gem = 0;
    std::vector<BigInteger> game_bet_max;
};

struct ClanBattleRankingRewardInfoTable {
    int class_type = 0;
    int ranking = 0;
    int trophy = 0;
    int point = 0;
    int reward_gem = 0;
};

struct GuildTable {
    int Level = 0;
    BigInteger Bank_LvUp;
    // 64 bits wide, so it can exceed 2147483647, the limit of the int gem cap below.
    int64_t Donate_MaxChip = 0;
    int Donate_MaxGem = 0;
    int Co_Leader_Max = 0;
    int LevelUp_Reward = 0;
    int Member_Max = 0;
    int Guild_SpecialOffer = 0;
};

struct GuildSymbolTable {
    int index = 0;
    std::string symbol_name;
    int sort = 0;
};

struct VIPBenefit {
    int index = 0;
    int tier_level = 0;
    std::string tier_shot_name;
    // Held as text, whereas TierTable keeps its reserve reward and chip rate as integers and
    // formats them on request.
    std::string ReserveReward;
    std::string buyChips;
    std::string _level_reward;
    std::string dailyBonus;
    std::string maxbet;
};

struct SymbolAtlasInfo {
    uint8_t gameID = 0;
    uint8_t id = 0;
    std::string startAtlasName;
    std::string secondAtlasName;
    uint8_t secondSpriteSpriteIndex = 0;
    uint8_t totalSpriteCount = 0;
    std::string spriteBaseName;
    std::string contentPackName;
};

struct SlotSymbolAtlas {
    uint8_t gameID = 0;
    // Shared Refs under a uint8_t key, the same layout as SlotSymbol::symbolInfos.
    OrderedMap<uint8_t, Ref<SymbolAtlasInfo>> symbolAtlasInfos;
};

struct ReZidodeVuzeBonusWheelTable {
    int index = 0;
    int multiplier = 0;
    int reel_80_normal_probability = 0;
    int reel_150_normal_probability = 0;
    int reel_80_special_probability = 0;
    int reel_150_special_probability = 0;
};
