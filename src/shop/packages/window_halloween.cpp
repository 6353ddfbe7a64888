/*
 * Fills in the season package's hooks for two windows: one sets a single icon after opening, the
 * other spreads a set's pieces over four thumbnails at each UI update.
 */
#include "shop/packages/window_halloween.h"

#include "model/tables/avatar_records.h"

int WINDOW_Halloween::GiftValue(const VIPCharacterItem& item) const {
    return item.itemIndex;
}

void WINDOW_Halloween::InitOwn() {
    _itemThumbnail[eParts::P_MAKEUP] = node()->Get("Bg/Contents/Item/Item");
}

void WINDOW_Halloween::OnOpened() {
    // The lookup with at() throws unless InitOwn has stored the node. OpenWindow fetches the
    // package before calling OnOpened, so the item number is readable here.
    if (const int item = ItemForGender(); item != 0) ShowItemIcon(_itemThumbnail.at(eParts::P_MAKEUP), item);
}

int WINDOW_HalloweenSet::GiftValue(const VIPCharacterItem& item) const {
    return item.setitemindex;
}

void WINDOW_HalloweenSet::InitOwn() {
    const Handle<Node> items = node()->Get("Bg/Contents/Item");
    _itemThumbnail = {{eParts::P_HAIR, items->Get("Item1")},
                      {eParts::P_TOP, items->Get("Item2")},
                      {eParts::P_BOTTOM, items->Get("Item3")},
                      {eParts::P_SHOES, items->Get("Item4")}};
}

void WINDOW_HalloweenSet::UPDATE_THUMBNAIL() {
    ShowSet(ItemForGender(), _itemThumbnail);
}
