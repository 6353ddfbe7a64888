/*
 * Describes the rows of the clan tables as plain records whose members JSON_FIELDS lists by name,
 * unlike tables read by column position.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"

// A clan level.
struct ClanTable {
    int Level = 0;
    BigInteger Bank_LvUp;
    // Chips take 64 bits here, while the gem limit fits an int.
    int64_t Donate_MaxChip = 0;
    int Donate_MaxGem = 0;
    int Co_Leader_Max = 0;
    int LevelUp_Reward = 0;
    int Member_Max = 0;
    int Guild_SpecialOffer = 0;
    int IncreaseBonus = 0;
    // A renamed member has to be renamed in this list as well.
    JSON_FIELDS(Level, Bank_LvUp, Donate_MaxChip, Donate_MaxGem, Co_Leader_Max, LevelUp_Reward, Member_Max,
                Guild_SpecialOffer, IncreaseBonus)
};

// One value stands beside three types, and the bank, rank and member rewards come in threes.
struct ClanMissionTable {
    int index = 0;
    int Club_level = 0;
    int Period = 0;
    int Type_1 = 0;
    int Type_2 = 0;
    int Type_3 = 0;
    BigInteger value;
    BigInteger Reward_Bank1;
    BigInteger Reward_Bank2;
    BigInteger Reward_Bank3;
    BigInteger Reward_Rank1;
    BigInteger Reward_Rank2;
    BigInteger Reward_Rank3;
    BigInteger Reward_Member1;
    BigInteger Reward_Member2;
    BigInteger Reward_Member3;
    std::string explain_ENG;
    JSON_FIELDS(index, Club_level, Period, Type_1, Type_2, Type_3, value, Reward_Bank1, Reward_Bank2,
                Reward_Bank3, Reward_Rank1, Reward_Rank2, Reward_Rank3, Reward_Member1, Reward_Member2,
                Reward_Member3, explain_ENG)
};

struct ClanSymbolTable {
    int index = 0;
    std::string symbol_name;
    int sort = 0;
    JSON_FIELDS(index, symbol_name, sort)
};

// Four amounts for each rank, as big integers so that no fixed width limits them.
struct ClanRankRewardTable {
    int Rank = 0;
    BigInteger High;
    BigInteger Middle1;
    BigInteger Middle2;
    BigInteger Low;
    std::string RankText;
    JSON_FIELDS(Rank, High, Middle1, Middle2, Low, RankText)
};
