/*
 * Fills the closet window's shop and wardrobe grids and moves between their tabs. A press on a
 * mall tab goes through TabOff and SettingShopTab, which records the tier and opens the All
 * category; a press on a category goes straight to PartsTab. PartsTab records the category,
 * rebuilds the list of the panel that _isShop selects and resets its scroll to the first entry.
 * The filters read shopTier_ and _curPartsTab, so both are stored before a list is rebuilt.
 * AttachLists has to run before the first PartsTab, which uses the scrolls.
 */
#include <algorithm>

#include "avatar/closet/scroll_closet_item.h"
#include "avatar/closet/scroll_shop_item.h"
#include "avatar/closet/window_closet.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/vipshop_iteminfo.h"
#include "net/records/account_records.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr int kCategoryTabs = 6;
constexpr float kBaseTabWidth = 172;
constexpr float kMyTabWidth = 256;
constexpr std::string_view kLowMallNoticeKey = "LOW_ITEM_MALL_VISIT_MSG";
constexpr Localize kMallNames[] = {Localize::BRONZE_MALL_NAME, Localize::SILVER_MALL_NAME,
                                   Localize::GOLD_MALL_NAME, Localize::VVIP_MALL_NAME};

Handle<Node> CategoryTab(Handle<Node> panel, int index) {
    return panel->Get(Format("Category/Tab_{0}", index + 1));
}

void Click() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

}  // namespace

Handle<Node> WINDOW_Closet::TierTab(int tier) const {
    return shop_->Get(Format("TabTier/Tab_{0}", tier));
}

// Just the unselected looks get a button here, so a press on the tab already open does not rebuild
// the list.
void WINDOW_Closet::AttachTabs() {
    for (int tier = 1; tier <= kTierTabs; ++tier) {
        const Handle<Node> tab = TierTab(tier);
        // Tier 1 reads entry 0, the bronze name. The table has four names, so kTierTabs must not
        // go above 4.
        const std::string name = GetTableText(kMallNames[tier - 1]);
        const std::string mall = GetTableText(Localize::MALL_TEXT);
        for (const char* label : {"On/Lable", "Off/Lable"})
            tab->Get<UxLabel>(label)->set_text(Format("[b]{0}\n{1}", name, mall));
        for (const char* label : {"OnMy/Lable", "OffMy/Lable"})
            tab->Get<UxLabel>(label)->set_text(Format("[b]{0} {1}", name, mall));
        for (const char* look : {"Off", "OffMy"})
            UI::Button::Attach(tab->Get(look), {this, [this, tier] { TabOff(tier, false); }},
                               {.addScaleAni = false});
    }
    // Both panels' buttons lead to the same PartsTab, which picks the panel by _isShop at the time
    // of the press.
    for (const Handle<Node>& panel : {shop_, closet_}) {
        for (int i = 0; i < kCategoryTabs; ++i)
            UI::Button::Attach(CategoryTab(panel, i)->Get("Off"),
                               {this, [this, i] { PartsTab(CHARACTER_PARTS_TAB{i}, false); }},
                               {.addScaleAni = false});
    }
}

void WINDOW_Closet::AttachLists() {
    const auto grid = [this](int rows, int columns) {
        return UI::ScrollOptions{
            .rowCount = rows, .columnCount = columns, .pivot = Pivot::TopLeft, .listParent = this};
    };
    _shopScroll = UI::Scroll::AttachBase<Scroll_ShopItem>(shop_->Get("Scroll View"), grid(3, 3));
    _closetScroll1 =
        UI::Scroll::AttachBase<Scroll_ClosetItem>(closet_->Get("Item/Scroll1/Scroll View"), grid(4, 4));
    _closetPackageScroll = UI::Scroll::AttachBase<Scroll_ClosetPackageItem>(
        closet_->Get("Item/Scroll2/Scroll View"), grid(3, 2));
}

void WINDOW_Closet::UpdateItemData() {
    if (_isShop) _shopScroll->UpdateAllScrollItemsData();
}

// Tells both grids, whichever is showing. The lists of owned items are not rebuilt here; PartsTab
// does that.
void WINDOW_Closet::InvenNotify() {
    _closetScroll1->UpdateAllScrollItemsData();
    _closetPackageScroll->UpdateAllScrollItemsData();
}

// A tier below the player's own brings up a notice as long as the stored flag is 0. With own tier
// 3, tab 2 triggers it, while tabs 3 and 4 do not. isInit does not hold it back, and the tier
// needs a row in tierInfo, whose name goes into the text.
void WINDOW_Closet::TabOff(int tier, bool isInit) {
    if (tier < Utils::GetMyTierForShop() && StoredSettings::GetInt(kLowMallNoticeKey) == 0) {
        StoredSettings::SetInt(kLowMallNoticeKey, 1);
        MainScene::instance()->ShowMessageBox(Format(GetTableText(Localize::LOW_ITEM_MALL_VISIT_MSG),
                                                     DB::Table().tierInfo.Find(tier)->TierName_ENG),
                                              GetTableText(Localize::BUTTON_OK));
    }
    SettingShopTab(tier, isInit);
}

void WINDOW_Closet::onMyTierShopMove() {
    TabOff(Utils::GetMyTierForShop(), false);
}

void WINDOW_Closet::SettingShopTab(int tier, bool isInit) {
    shopTier_ = tier;
    // Tab 1 is the anchor and is put back where it stands, so repeated calls do not shift the row.
    // With own tier 2 and four tabs the offsets are 0, 172, 428 and 600, as the wider tab pushes
    // those after it.
    Vector3 position = TierTab(1)->localPosition();
    for (int each = 1; each <= kTierTabs; ++each) {
        const Handle<Node> tab = TierTab(each);
        const bool isOn = each == tier;
        const bool isMine = each == Utils::GetMyTierForShop();
        // The two flags leave exactly one of the four looks on for each tab.
        tab->Get("On")->SetActive(isOn && !isMine);
        tab->Get("Off")->SetActive(!isOn && !isMine);
        tab->Get("OnMy")->SetActive(isOn && isMine);
        tab->Get("OffMy")->SetActive(!isOn && isMine);
        tab->set_localPosition(position);
        position.x += isMine ? kMyTabWidth : kBaseTabWidth;
    }
    PartsTab(CHARACTER_PARTS_TAB::All, isInit);
}

void WINDOW_Closet::PartsTab(CHARACTER_PARTS_TAB tab, bool isInit) {
    if (!isInit) Click();
    // Stored before the Init calls below, since IsPartsAdd filters by it.
    _curPartsTab = tab;
    for (int i = 0; i < kCategoryTabs; ++i) {
        const Handle<Node> looks = CategoryTab(_isShop ? shop_ : closet_, i);
        looks->Get("On")->SetActive(CHARACTER_PARTS_TAB{i} == tab);
        looks->Get("Off")->SetActive(CHARACTER_PARTS_TAB{i} != tab);
    }

    Handle<UI::Scroll> list = _shopScroll;
    if (_isShop) {
        InitShopItemData();
    } else {
        InitInventoryItemData();
        const bool showsSets = tab == CHARACTER_PARTS_TAB::COLLECTION;
        closet_->Get("Item/Scroll1")->SetActive(!showsSets);
        closet_->Get("Item/Scroll2")->SetActive(showsSets);
        list = showsSets ? _closetPackageScroll : _closetScroll1;
    }
    list->ResetWithDataStartIndex(0);
}

// Pieces of a set never pass, and COLLECTION falls to the default, so nothing passes under that
// tab; InitInventoryItemData collects its sets separately.
bool WINDOW_Closet::IsPartsAdd(const VIPCharacterItem& item) const {
    if (item.setitemindex != 0) return false;
    using Part = ITEM_PARTS_CATEGORY;
    const Part part{item.category};
    switch (_curPartsTab) {
        using enum CHARACTER_PARTS_TAB;
        case All: return part != Part::FACE && part != Part::SKIN;
        case DRESS: return part == Part::TOP || part == Part::BOTTOM;
        case SHOES: return part == Part::SHOES;
        case HAIR_BEAUTY: return part == Part::HAIR || part == Part::WATCHnBRACELET || part == Part::LENS;
        case EYEWEAR: return part == Part::GLASSES;
        default: return false;
    }
}

bool WINDOW_Closet::IsAddShopItem(int itemId) {
    const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(itemId);
    return item && item->isVIP && item->isBuy && item->moneyType == MONEY_TYPE::GEM &&
           item->shopPosition == 1 && item->gender == DB::Account().gender.value();
}

void WINDOW_Closet::InitShopItemData() {
    std::vector<Ref<VIPSHOP_ITEMINFO>> designs;
    for (const auto& [index, item] : *DB::Table().vipCharacterItems.value()) {
        // A vipLevel above the last tab is clamped onto it: with four tabs, level 6 lands on tab
        // 4. Level 0 matches none, as tabs count from 1.
        if (IsAddShopItem(index) && std::min<int>(item->vipLevel, kTierTabs) == shopTier_ &&
            IsPartsAdd(*item))
            designs.push_back(Utils::MakeShopEntry(*item, true));
    }
    // Designs not yet fully owned come first, and each group keeps its order: A owned, B, C owned,
    // D becomes B, D, A, C.
    std::ranges::stable_partition(designs, [](const auto& design) { return !design->isAllOwned(); });
    // Has to come before the move below, which takes the contents of designs.
    shop_->Get("Text")->SetActive(designs.empty() &&
                                  GameInfoControl::GetMyTierShopItem(true, shopTier_, true).empty());
    *DB::Window().shopItemList.list() = std::move(designs);
}

void WINDOW_Closet::InitInventoryItemData() {
    _inventoryList.clear();
    _inventorySetList.clear();
    for (const Ref<INVENTORY_INFO>& owned : DB::Account().inventoryInfos.items()) {
        const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(owned->m_nItemIndex);
        if (!item || item->category == 0) continue;
        if (IsPartsAdd(*item)) _inventoryList.push_back(item->itemIndex);
        // A set is listed once however many of its pieces are owned: three pieces of set 7 add a
        // single 7. Under other tabs the set list stays empty.
        if (_curPartsTab == CHARACTER_PARTS_TAB::COLLECTION && item->setitemindex != 0 &&
            std::ranges::count(_inventorySetList, item->setitemindex) == 0)
            _inventorySetList.push_back(item->setitemindex);
    }
}
