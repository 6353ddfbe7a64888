#pragma once

#include <vector>

#include "platform/core/ref.h"

struct CHARACTER_INFO;
struct VIPCharacterItem;
struct VIPSHOP_ITEMINFO;

namespace Utils {

// Whether two avatars look the same.
bool EqualsCharacterInfo(const CHARACTER_INFO& a, const CHARACTER_INFO& b);

bool OwnsItem(int index);

// One of the starting looks as the server dresses it: `gender` 1 or 2, `race` the look, 1 to 4, and its six
// default parts.
CHARACTER_INFO StartingLook(int gender, int race);

// What a shop lists for an item: with `withVariants` all the colours of its design, else just that item.
Ref<VIPSHOP_ITEMINFO> MakeShopEntry(const VIPCharacterItem& item, bool withVariants);

// What the player wears after putting the new items on, in the order of their categories. Replacing a piece
// of a set takes the whole set off. Index 0 stands for no item; one that the table lacks throws a Fault.
std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const std::vector<int>& newItems);
std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const std::vector<Ref<VIPCharacterItem>>& newItems);
std::vector<Ref<VIPCharacterItem>> ChangeItemList(const std::vector<int>& worn,
                                                  const Ref<VIPCharacterItem>& newItem);

}  // namespace Utils
