#pragma once

#include <cstdint>
#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/color.h"
#include "platform/core/json_record.h"
#include "platform/core/ref.h"

// A level, and the bet limits of the standard channel at that level.
struct LevelTable {
    int level = 0;
    int64_t endExp = 0;  // the total experience at which the level ends
    int specialSpin = 0;
    BigInteger levBonus;
    int gemReward = 0;
    BigInteger slot_MinBetting;
    BigInteger slot_MaxBetting;
    BigInteger slot_MinBetting2;  // of the machines with the upper bet range
    BigInteger slot_MaxBetting2;
    BigInteger BJMultiMinBetMoney;
    BigInteger BJMultiMaxBetMoney;
    BigInteger BAMinBetMoney;
    BigInteger BAMaxBetMoney;
};

struct LevelMinBetUp {
    int level = 0;
    std::string reward;
    JSON_FIELDS(level, reward)
};

struct LevelItemBuy {
    int index = 0;
    int level = 0;
    int tier_level = 0;
    int male_itemIndex = 0;
    int female_itemIndex = 0;
    JSON_FIELDS(index, level, tier_level, male_itemIndex, female_itemIndex)
};

// The benefits of a tier level. Several levels make up a tier.
struct TierTable {
    int tier_index = 0;  // its TierInfo
    std::string tier_shot_name;
    int tier_level = 0;
    int _ReserveReward = 0;   // in hundredths of a percent
    int _buyChips = 0;        // in percent: 100 is no bonus
    std::string _dailyBonus;  // in percent
    int starFriends = 0;
    JSON_FIELDS(tier_index, tier_shot_name, tier_level, _ReserveReward, _buyChips, _dailyBonus, starFriends)

    // As the player reads them: "1.5%".
    std::string ReserveReward() const;
    std::string buyChips() const;
    std::string dailyBonus() const;

    float FloatBuyChips() const { return _buyChips / 100.f; }
};

// The name and colours of a tier.
struct TierInfo {
    int index = 0;
    std::string TierName_ENG;
    std::string _TierColor;  // RRGGBB
    std::string TierShotName;
    std::string _IcoTierColorIn;   // RRGGBBAA
    std::string _IcoTierColorOut;  // RRGGBBAA
    std::string TierName_KOR;
    JSON_FIELDS(index, TierName_ENG, _TierColor, TierShotName, _IcoTierColorIn, _IcoTierColorOut,
                TierName_KOR)

    Color TierColor() const;
    Color IcoTierColorIn() const;
    Color IcoTierColorOut() const;

    // Without the icon's colours.
    Ref<TierInfo> Clone() const;
};

struct QuestInfo {
    int key = 0;
    int questType = 0;
    int64_t questValue = 0;
    int rewardType = 0;
    BigInteger rewardValue;
    std::string title_ENG;
    std::string title_KOR;
    std::string title_CHN;
};

struct AchievementInfo {
    int index = 0;
    int group_index = 0;
    int missiontype_1 = 0;
    int missiontype_2 = 0;
    int missiontype_3 = 0;
    int missiontype_4 = 0;
    BigInteger targets;
    BigInteger reward_Chips;
    BigInteger reward_Gems;
    int16_t use_onoff = 0;
    int completetype = 0;
    std::string title_ENG;
    std::string explain_ENG;
    std::string title_KOR;
    std::string explain_KOR;
    std::string title_CHN;
    std::string explain_CHN;
    JSON_FIELDS(index, group_index, missiontype_1, missiontype_2, missiontype_3, missiontype_4, targets,
                reward_Chips, reward_Gems, use_onoff, completetype, title_ENG, explain_ENG, title_KOR,
                explain_KOR, title_CHN, explain_CHN)
};

struct FreeChipReward {
    int index = 0;
    int rewardChips = 0;
    int snsReward = 0;
    int waitTimeSec = 0;
    JSON_FIELDS(index, rewardChips, snsReward, waitTimeSec)
};
