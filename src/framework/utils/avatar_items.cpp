/*
 * Turns item indexes into outfits, starting looks and shop entries, with the help of the item
 * tables and the player's account. ChangeItemList works on arrays with one slot for each category,
 * and its other overloads reduce to the one that takes two lists of indexes. MakeShopEntry lists
 * one item or the variants of its design, and marks which of them the player owns.
 */
#include "framework/utils/avatar_items.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/vipshop_iteminfo.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"

namespace {

// An item for each category, from 1.
using Outfit = std::array<Ref<VIPCharacterItem>, 10>;

// Hair, face, top, bottom and shoes cannot be left off.
constexpr int kLastRequiredCategory = 5;

Ref<VIPCharacterItem> ItemOf(int index) {
    return DB::Table().vipCharacterItems.value()->at(index);
}

Outfit OutfitOf(const std::vector<int>& indexes) {
    Outfit outfit;
    for (const int index : indexes) {
        // Category 3 goes to slot 2. A later item of the same category replaces an earlier one,
        // and a category outside 1 to 10 makes at() throw.
        if (index != 0) outfit.at(ItemOf(index)->category - 1) = ItemOf(index);
    }
    return outfit;
}

Ref<VIPCharacterItem> DefaultItem(int category) {
    if (category > kLastRequiredCategory) return nullptr;
    const auto& byRace = Define::ConstValue::characterItems.at(DB::Account().gender.value() - 1);
    // Gender, race and category all count from 1: gender 2, race 3 and category 4 read at(1),
    // at(2) and at(3).
    return ItemOf(byRace.at(DB::Account().race.value() - 1).at(category - 1));
}

void TakeOffSet(Outfit& outfit, int setIndex) {
    for (const auto& piece : *DB::Table().SetItems.value()->at(setIndex)) {
        // The slot is reset whatever it holds: a required category gets its default item, the
        // others become empty.
        outfit.at(piece->category - 1) = DefaultItem(piece->category);
    }
}

// A design's variants follow it, and differ from it in the last digit only.
auto VariantsOf(const VIPCharacterItem& design) {
    std::array<int, VIPSHOP_ITEMINFO::kPositions> variants{};
    // The search ends with the block of ten that holds the design: from 1203 it tries 1203 to
    // 1209.
    const int end = design.itemIndex - design.itemIndex % 10 + 10;
    for (int index = design.itemIndex, seen = 0; index < end && seen < VIPSHOP_ITEMINFO::kPositions;
         ++index) {
        const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(index);
        if (!item || item->shopPosition == 0 || item->shopPosition > VIPSHOP_ITEMINFO::kPositions) continue;
        // Counted before the sale test below, so a variant that is not sold still uses up one of
        // the positions and leaves its place at 0.
        ++seen;
        // At VIP level 1 an item may be free; at other levels it needs a price. The place comes
        // from shopPosition, not from the order of the indexes.
        if (item->vipLevel == design.vipLevel && item->isBuy && (item->vipLevel == 1 || item->price > 0))
            variants.at(item->shopPosition - 1) = index;
    }
    return variants;
}

// The fields that make up a look. One that is missing here does not count in EqualsCharacterInfo.
// The tuple holds references, so it must not outlive the record.
auto Looks(const CHARACTER_INFO& c) {
    return std::tie(c.m_byGender, c.m_byRace, c.m_nHair, c.m_nFace, c.m_nTop, c.m_nBottom, c.m_nShoes,
                    c.m_nSkin, c.m_nGlasses, c.m_beard, c.m_makeup, c.m_nTattoo, c.m_nEarring, c.m_nRing);
}

}  // namespace

namespace Utils {

bool EqualsCharacterInfo(const CHARACTER_INFO& a, const CHARACTER_INFO& b) {
    return Looks(a) == Looks(b);
}

bool OwnsItem(int index) {
    const auto inventory = DB::Account().inventoryInfos.list();
    // Without an inventory list, nothing counts as owned.
    return inventory &&
           std::ranges::any_of(*inventory, [&](const auto& owned) { return owned->m_nItemIndex == index; });
}

CHARACTER_INFO StartingLook(int gender, int race) {
    // The order must match the table's. DefaultItem reads the same rows by category, so the first
    // five parts are categories 1 to 5.
    const auto& [hair, face, top, bottom, shoes, skin] =
        Define::ConstValue::characterItems.at(gender - 1).at(race - 1);
    CHARACTER_INFO look;
    look.m_byGender = static_cast<uint8_t>(gender);
    look.m_byRace = static_cast<uint8_t>(race);
    std::tie(look.m_nHair, look.m_nFace, look.m_nTop, look.m_nBottom, look.m_nShoes, look.m_nSkin) =
        std::tie(hair, face, top, bottom, shoes, skin);
    return look;
}

Ref<VIPSHOP_ITEMINFO> MakeShopEntry(const VIPCharacterItem& item, bool withVariants) {
    const int index = item.itemIndex;
    VIPSHOP_ITEMINFO entry{.nIndex = index, .nSelectIndex = index, .nItemIndex = {index}};
    if (withVariants) entry.nItemIndex = VariantsOf(item);
    std::ranges::transform(entry.nItemIndex, entry.isOwned.begin(),
                           [](int variant) { return variant == 0 || OwnsItem(variant); });
    return New<VIPSHOP_ITEMINFO>(entry);
}

std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const std::vector<int>& newItems) {
    Outfit outfit = OutfitOf(worn);
    const Outfit added = OutfitOf(newItems);
    // Sets come off before the new items go on, or the defaults would overwrite them. If a worn
    // set covers top, bottom and shoes and a new top is added, all three slots fall back to
    // defaults, and the result has the new top with the default bottom and shoes.
    for (size_t i = 0; i < outfit.size(); ++i) {
        if (added[i] && outfit[i] && outfit[i]->setitemindex != 0)
            TakeOffSet(outfit, outfit[i]->setitemindex);
    }
    std::vector<Ref<VIPCharacterItem>> items;
    for (size_t i = 0; i < outfit.size(); ++i) {
        if (const auto& item = added[i] ? added[i] : outfit[i]) items.push_back(item);
    }
    return items;
}

std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const std::vector<Ref<VIPCharacterItem>>& newItems) {
    std::vector<int> indexes;
    for (const auto& item : newItems) indexes.push_back(item->itemIndex);
    return ChangeItemList(worn, indexes);
}

std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const Ref<VIPCharacterItem>& newItem) {
    // The braces make a list of one index, not a vector of that length.
    return ChangeItemList(worn, std::vector{newItem->itemIndex});
}

}  // namespace Utils
