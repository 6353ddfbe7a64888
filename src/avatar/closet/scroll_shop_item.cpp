/*
 * Shows a design of the mall with its colours, lets the player switch between them, and starts a
 * purchase. Redraws, taps on a colour and taps on the preview all go through SelectVariationItem,
 * which writes the choice to nSelectIndex in the shared entry; BuyItem takes the item from there.
 * BuyItem compares the tiers and may ask first, and ItemBuy then fills the buy window and opens
 * it. The row keeps no design of its own, so each step fetches it through entry().
 */
#include "avatar/closet/scroll_shop_item.h"

#include <algorithm>

#include "avatar/closet/item_offer.h"
#include "avatar/closet/window_buy_item.h"
#include "avatar/closet/window_closet.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/vipshop_iteminfo.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/windows/window_tooltip_controller.h"

using Utils::GetTableText;

namespace {

constexpr int kPositions = VIPSHOP_ITEMINFO::kPositions;
// The highest tier an item is counted in. Its mall has a text of its own, while the others take
// their name from the tier table.
constexpr int kTopTier = 4;
constexpr Color kOwnedLine = Color::Bytes(246, 34, 13);
constexpr Color kUnownedLine = Color::Bytes(42, 63, 234);
// Stored as 1 once the notice about an item of a lower tier has been shown.
constexpr std::string_view kLowItemNoticeKey = "ITEM_BUY_NO_TIERUP_MSG";

// -1 when the selected item is at none.
int SelectedPosition(const VIPSHOP_ITEMINFO& design) {
    // Searches from the end, so running out of positions leaves just the -1 that stands for no
    // match.
    int position = kPositions - 1;
    while (position >= 0 && design.nItemIndex[position] != design.nSelectIndex) --position;
    return position;
}

// A redrawn row starts at its first colour. One that was left on an owned colour offers the next that is not.
int PositionToShow(const VIPSHOP_ITEMINFO& design) {
    const int selected = SelectedPosition(design);
    if (selected < 0 || !design.isOwned[selected] || design.isAllOwned()) return 0;
    // Looks only at later positions and skips empty ones. With three colours, the first two owned
    // and the first selected, it gives position 2. With the last one selected there is nothing
    // later, and the selection stays.
    for (int later = selected + 1; later < kPositions; ++later) {
        if (design.nItemIndex[later] != 0 && !design.isOwned[later]) return later;
    }
    return selected;
}

std::string MallName(int tier) {
    return tier == kTopTier ? GetTableText(Localize::VVIP_MALL_NAME)
                            : DB::Table().tierInfo.Find(tier)->TierName_ENG;
}

bool IsTutorialAtItem() {
    return DB::Lobby().itemBuyTutoStage.value() == ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_ITEM;
}

}  // namespace

ActionList<int>& Scroll_ShopItem::OnEquipItem() {
    static ActionList<int> event;
    return event;
}

ActionList<>& Scroll_ShopItem::onMyTierShopMove() {
    static ActionList<> event;
    return event;
}

// The buttons are attached once, while the data of the row can change. The handlers therefore
// carry at most a position and look the design up when tapped.
void Scroll_ShopItem::Init(int) {
    _btnBuy = node()->Get("BtnGet");
    UI::Button::Attach(_btnBuy, {this, &Scroll_ShopItem::BuyItem}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Preview"), {this, &Scroll_ShopItem::PrevItem}, {.addScaleAni = false});
    for (int position = 0; position < kPositions; ++position)
        UI::Button::Attach(Variation(position),
                           {this, [this, position] { SelectVariationItem(position, true); }});
}

Handle<Node> Scroll_ShopItem::Variation(int position) const {
    return node()->Get(Format("Variation/{0}", position + 1));
}

// Null when the index is outside the list, which a tap on a row without data can meet.
Ref<VIPSHOP_ITEMINFO> Scroll_ShopItem::entry() const {
    const auto& designs = DB::Window().shopItemList;
    return indexOfData() >= 0 && indexOfData() < designs.count() ? designs[indexOfData()] : nullptr;
}

// Being within the list is not enough: WINDOW_Closet also has to accept the design, so an index
// inside the range can still have no row.
bool Scroll_ShopItem::IsInData(int index) {
    const auto& designs = DB::Window().shopItemList;
    return index >= 0 && index < designs.count() && WINDOW_Closet::IsAddShopItem(designs[index]->nIndex);
}

void Scroll_ShopItem::OnUpdateData() {
    const Ref<VIPSHOP_ITEMINFO> design = entry();
    node()->Get<UxLabel>("Label")->set_text(
        Utils::GetCharacterItemTableText(DB::Table().vipCharacterItems.Find(design->nIndex), true));
    for (int position = 0; position < kPositions; ++position) {
        const Handle<Node> variation = Variation(position);
        const int item = design->nItemIndex[position];
        // Hidden first, because ShowItemIcon switches the node on again. An empty position thus
        // does not keep the icon of the design shown before.
        variation->Get("Item")->SetActive(false);
        if (item != 0) ShowItemIcon(variation->Get("Item"), item);
        variation->Get("Label")->SetActive(item != 0 && design->isOwned[position]);
    }
    node()->Get("Owned")->SetActive(design->isAllOwned());
    // Without isEquip, or merely drawing the row would raise the event that tries an item on.
    SelectVariationItem(PositionToShow(*design), false);

    // The tutorial points at the first row's button only. goCopyBtn keeps further redraws from
    // opening the pointer again while it is set.
    if (indexOfData() == 0 && !goCopyBtn && IsTutorialAtItem() &&
        DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage <
            Common::TUTORIAL_MAX_STAGE_SILVER_TIER)
        goCopyBtn = WINDOW_ToolTipController::ToolTipOpen(_btnBuy, true);
}

// Changes nothing if the row has no design or the position's item is not in the table. Otherwise
// it redraws everything that depends on the colour, so callers need not update the price or button
// themselves.
void Scroll_ShopItem::SelectVariationItem(int index, bool isEquip) {
    const Ref<VIPSHOP_ITEMINFO> design = entry();
    const auto item = design ? DB::Table().vipCharacterItems.Find(design->nItemIndex.at(index)) : nullptr;
    if (!item) return;

    const bool isOwned = design->isOwned[index];
    ShowItemIcon(node()->Get("Preview/Item"), item->itemIndex);
    node()->Get("Preview/Label")->SetActive(isOwned);
    const auto price = node()->Get<UxLabel>("Price/Label");
    price->set_text(Utils::GetMoneyStringWithColor(price, item->price, INCREASETYPE::CHIP_SHORT));
    for (int position = 0; position < kPositions; ++position)
        Variation(position)->Get("Line")->SetActive(position == index);
    Variation(index)->Get<UxWidget>("Line")->set_color(isOwned ? kOwnedLine : kUnownedLine);

    // A price equal to the gems held is still affordable. At a price of 300 with 250 gems, DS is
    // shown and the chip bubble hidden, but the button stays; it goes only when all colours are
    // owned.
    const bool canBuy = !isOwned && item->price <= DB::Account().gem.value();
    _btnBuy->SetActive(!design->isAllOwned());
    _btnBuy->Get("DS")->SetActive(!canBuy);
    _btnBuy->Get("ChipBubble")->SetActive(canBuy && item->rewardChip != 0);

    // Written before the event, so listeners already find the new choice in the entry. It also
    // outlasts the row's own data, which is how PositionToShow knows it on a redraw.
    design->nSelectIndex = item->itemIndex;
    if (isEquip) OnEquipItem().Raise(item->itemIndex);
}

// Steps forward: with three filled positions the preview goes from 0 to 1 to 2 and back to 0.
// Without a selection, -1 + 1 starts it at 0.
void Scroll_ShopItem::PrevItem() {
    const Ref<VIPSHOP_ITEMINFO> design = entry();
    if (!design) return;
    int next = (SelectedPosition(*design) + 1) % kPositions;
    if (design->nItemIndex[next] == 0) next = (next + kPositions - 1) % kPositions;
    SelectVariationItem(next, true);
}

void Scroll_ShopItem::BuyItem() {
    const Ref<VIPSHOP_ITEMINFO> design = entry();
    const auto item = design ? DB::Table().vipCharacterItems.Find(design->nSelectIndex) : nullptr;
    if (!item) return;
    const int myTier = Utils::GetMyTierForShop();
    // Levels outside the range are pulled in, so 0 counts as tier 1 and 6 as tier 4.
    const int itemTier = std::clamp<int>(item->vipLevel, 1, kTopTier);

    // The question can name both malls, the item's first and then the player's. The first button
    // leads to the player's own mall, the second runs onOtherwise.
    const auto ask = [&](Localize question, Localize toMyMall, Localize otherwise, Action<> onOtherwise) {
        MainScene::instance()->ShowMessageBox(
            Format(GetTableText(question), MallName(itemTier), MallName(myTier)),
            Format(GetTableText(toMyMall), MallName(myTier)), [] { onMyTierShopMove().Raise(); },
            GetTableText(otherwise), std::move(onOtherwise));
    };
    // An item above the player's tier cannot be bought from here; the box only offers the way to
    // their own mall. For one below it, the first attempt asks and a yes goes on to ItemBuy. Equal
    // tiers go straight there.
    if (itemTier > myTier) {
        ask(Localize::HIGH_MALL_ITEM_BUY_MSG, Localize::BUTTON_VISIT_MALL, Localize::BUTTON_OK, nullptr);
    } else if (itemTier < myTier && StoredSettings::GetInt(kLowItemNoticeKey) == 0) {
        // Stored before the answer, so the notice counts as shown whichever button is pressed.
        StoredSettings::SetInt(kLowItemNoticeKey, 1);
        ask(Localize::ITEM_BUY_NO_TIERUP_MSG, Localize::BUTTON_NO_VISIT_MALL, Localize::BUTTON_YES_CONTINUE,
            {this, &Scroll_ShopItem::ItemBuy});
    } else {
        ItemBuy();
    }
}

// The window has to be filled before it opens, and it stays shut if the item is not in the table.
// In the tutorial the pointer closes and the stage moves on to the buy button, which is the stage
// WINDOW_BuyItem looks for when a purchase succeeds.
void Scroll_ShopItem::ItemBuy() {
    if (!WINDOW_BuyItem::Register()->BuyItem(entry()->nSelectIndex)) return;
    if (IsTutorialAtItem()) {
        WINDOW_ToolTipController::ToolTipClose();
        goCopyBtn = nullptr;
        DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_BUY);
    }
    GUIController::instance()->OpenWindow(WINDOW_KEY::buyitem);
}
