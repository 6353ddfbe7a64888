/*
 * Turns the raw fields of a mail into answers the inbox windows draw and act on. An item index
 * leads to its table row, the row to a slot kind, and the kind to the choice between a money
 * amount and an item icon. Nothing is stored here; the functions read the tables and the account
 * as they are at the call.
 */
#include "social/inbox/mail_slot.h"

#include <algorithm>

#include "model/db/account.h"
#include "model/db/table.h"
#include "model/tables/avatar_records.h"
#include "net/records/account_records.h"
#include "net/records/friend_records.h"
#include "platform/widgets/text/markup.h"

Ref<VIPCharacterItem> RowOfSlot(int itemIndex) {
    return itemIndex == 0 ? nullptr : DB::Table().vipCharacterItems.Find(itemIndex);
}

MailSlot KindOfSlot(const Ref<VIPCharacterItem>& row) {
    if (!row) return MailSlot::None;
    // The money type is tested before the names, so a row with a money type other than NONE counts
    // as an item even if it is named "Gem".
    if (row->moneyType != MONEY_TYPE::NONE) return MailSlot::Item;
    if (row->itemShopName_ENG == "Chip") return MailSlot::Chips;
    if (row->itemShopName_ENG == "Reserve Reward") return MailSlot::Comps;
    if (row->itemShopName_ENG == "Gem") return MailSlot::Gems;
    return MailSlot::Item;
}

bool IsMoney(MailSlot kind) {
    return kind == MailSlot::Chips || kind == MailSlot::Comps || kind == MailSlot::Gems;
}

bool OwnsItem(int itemIndex) {
    const auto& owned = DB::Account().inventoryInfos;
    if (!owned.list()) return false;
    return std::ranges::any_of(*owned.list(), [&](const Ref<INVENTORY_INFO>& each) {
        return each && each->m_nItemIndex == itemIndex;
    });
}

bool HasReward(const MAIL_INFO& mail) {
    return !mail.m_iRewardValue.empty() && mail.m_iRewardValue != "0";
}

bool IsFromTheHouse(const MAIL_INFO& mail) {
    constexpr int64_t kHouse = 1000;
    return mail.m_usn_Sender == kHouse;
}

std::string ShownText(const MAIL_INFO& mail, const std::string& text) {
    return IsFromTheHouse(mail) ? text : UxText::Escape(text);
}
