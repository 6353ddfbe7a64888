/*
 * Lists the members of the quest, achievement, unlock, inventory, wish-list and store-product
 * records in declaration order.
 */
#include "net/records/account_records.h"

#include "net/wire/layout.h"

RECORD_FIELDS(USER_QUEST_INFO, FIELD(m_nQeustNo), FIELD(m_iCurrentValue), FIELD(m_byCompleted),
              FIELD(m_byRewarded));

// m_iCurrentValue is MoneyText here, hence MONEY; in USER_QUEST_INFO the same name is an int64_t
// and takes FIELD.
RECORD_FIELDS(USER_ACHIEVEMENTS_INFO, FIELD(m_nAchievementsIdx), MONEY(m_iCurrentValue), FIELD(m_byCompleted),
              FIELD(m_byRewarded));

RECORD_FIELDS(USER_ACHIEVEMENTS_GAME_INFO, FIELD(m_nAchievementsIdx), MONEY(m_iCurrentValue));

RECORD_FIELDS(USER_GAME_UNLOCK_INFO, FIELD(m_byGameType), FIELD(m_nGameSubType), FIELD(m_byGameGrade));

RECORD_FIELDS(INVENTORY_INFO, FIELD(m_nItemIndex), FIELD(m_byIsGift), FIELD(m_nValidityDate));

RECORD_FIELDS(WISHLIST_INFO, FIELD(m_byWishNo), FIELD(m_nItemIndex));

// The product id goes through WSTR here but through STR in LIMIT_TIME_ITEM_INFO, though both
// members are std::string.
RECORD_FIELDS(ONLYONE_PURCHASE_INFO, WSTR(m_szProductId, 31));

RECORD_FIELDS(LIMIT_TIME_ITEM_INFO, STR(m_szProductId, 31), FIELD(m_tLimitStartTime), FIELD(m_tLimitEndTime));
