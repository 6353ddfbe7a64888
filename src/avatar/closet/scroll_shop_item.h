#pragma once

#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

struct VIPSHOP_ITEMINFO;

// A design of DB::Window().shopItemList, in up to three colours. The choice among them is kept in the entry.
class Scroll_ShopItem final : public UI::ScrollItem {
public:
    // The player wants to try an item on.
    static ActionList<int>& OnEquipItem();
    // The player wants to see the items of their own tier.
    static ActionList<>& onMyTierShopMove();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    Ref<VIPSHOP_ITEMINFO> entry() const;
    Handle<Node> Variation(int position) const;

    void SelectVariationItem(int index, bool isEquip);
    void PrevItem();
    void BuyItem();
    void ItemBuy();

    Handle<Node> _btnBuy;
    Handle<Node> goCopyBtn;  // the tutorial's
};
