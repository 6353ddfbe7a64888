/*
 * Checks how ChangeItemList swaps avatar items by category and breaks up a set when one of its
 * pieces is replaced. The test fills the item tables with default items, a three-piece set and
 * three single items, then compares whole outfits in category order.
 */
#include "framework/utils/avatar_items.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/const_value.h"

namespace {

using Items = std::vector<Ref<VIPCharacterItem>>;

Ref<VIPCharacterItem> AddItem(int index, int category, int set = 0) {
    const auto item = DB::Table().vipCharacterItems.value()->Add(index, New<VIPCharacterItem>());
    item->itemIndex = index;
    item->category = static_cast<uint8_t>(category);
    item->setitemindex = set;
    return item;
}

TEST(AvatarItems, ReplacingAPieceOfASetTakesTheSetOff) {
    DB::Table().vipCharacterItems.set_value(New<KeyedTable<VIPCharacterItem>::Rows>());
    DB::Table().SetItems.set_value(New<KeyedTable<Items>::Rows>());
    DB::Account().gender.set_value(2);
    DB::Account().race.set_value(3);
    Items plain;
    // Gender 2 and race 3 are counted from one, hence the indexes 1 and 2. These default items
    // take the categories 1, 2, 3 and so on.
    for (const int index : Define::ConstValue::characterItems[1][2])
        plain.push_back(AddItem(index, plain.size() + 1));
    const Items suit{AddItem(11, 1, 1), AddItem(13, 3, 1), AddItem(14, 4, 1)};
    DB::Table().SetItems.value()->Add(1, New<Items>(suit));
    const auto curls = AddItem(21, 1);
    const auto shirt = AddItem(23, 3);
    const auto glasses = AddItem(27, 7);

    // Index 0 stands for no item and is skipped; the rest is sorted by category.
    EXPECT_EQ(Utils::ChangeItemList({14, 0, 13, 11}, glasses), (Items{suit[0], suit[1], suit[2], glasses}));
    // The shirt has category 3 and pushes out item 13. That breaks the set, so 11 and 14 give way
    // to the default items of categories 1 and 4, while the glasses, which belong to no set, stay.
    EXPECT_EQ(Utils::ChangeItemList({11, 13, 14, 27}, shirt), (Items{plain[0], shirt, plain[3], glasses}));
    EXPECT_EQ(Utils::ChangeItemList({13, 14}, Items{curls, shirt}), (Items{curls, shirt, plain[3]}));
}

}  // namespace
