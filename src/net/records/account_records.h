#pragma once

#include "net/wire/record.h"

// Progress of one daily quest.
struct USER_QUEST_INFO {
    int32_t m_nQeustNo = 0;
    int64_t m_iCurrentValue = 0;
    uint8_t m_byCompleted = 0;
    uint8_t m_byRewarded = 0;

    RECORD(USER_QUEST_INFO);
};

// Progress of one achievement.
struct USER_ACHIEVEMENTS_INFO {
    int32_t m_nAchievementsIdx = 0;
    MoneyText m_iCurrentValue;
    uint8_t m_byCompleted = 0;
    uint8_t m_byRewarded = 0;

    RECORD(USER_ACHIEVEMENTS_INFO);
};

// Achievement progress made in a game; no message carries it and the client does not use it.
struct USER_ACHIEVEMENTS_GAME_INFO {
    int32_t m_nAchievementsIdx = 0;
    MoneyText m_iCurrentValue;

    RECORD(USER_ACHIEVEMENTS_GAME_INFO);
};

// One unlocked game or machine.
struct USER_GAME_UNLOCK_INFO {
    uint8_t m_byGameType = 0;    // GAME_TYPE
    int32_t m_nGameSubType = 0;  // The machine number.
    uint8_t m_byGameGrade = 0;   // GAME_GRADE

    RECORD(USER_GAME_UNLOCK_INFO);
};

// One owned avatar item.
struct INVENTORY_INFO {
    int32_t m_nItemIndex = 0;
    uint8_t m_byIsGift = 0;
    int32_t m_nValidityDate = 0;  // When the item expires.

    RECORD(INVENTORY_INFO);
};

// One wish-list slot.
struct WISHLIST_INFO {
    uint8_t m_byWishNo = 0;
    int32_t m_nItemIndex = 0;

    RECORD(WISHLIST_INFO);
};

// A store product that the player already bought once and cannot buy again.
struct ONLYONE_PURCHASE_INFO {
    std::string m_szProductId;

    RECORD(ONLYONE_PURCHASE_INFO);
};

// A store product on sale for a limited time.
struct LIMIT_TIME_ITEM_INFO {
    std::string m_szProductId;
    int32_t m_tLimitStartTime = 0;
    int32_t m_tLimitEndTime = 0;

    RECORD(LIMIT_TIME_ITEM_INFO);
};
