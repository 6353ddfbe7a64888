#pragma once

#include <array>
#include <vector>

#include "model/define/avatar_enums.h"
#include "net/records/fwd.h"
#include "ui/window_base_gem.h"

class TierCardInfo;
struct VIPCharacterItem;

namespace UI {
class Scroll;
}

// The one window of the closet's scene and of the VIP mall's. As the closet it lists what the player owns,
// and a tap has the lobby server put that on. As the shop it lists what is for sale, and a tap only tries it
// on.
class WINDOW_Closet final : public WINDOWBase_Gem {
public:
    static constexpr std::string_view kPack = "ui/windows/window_closet";

    // An item for each category from 1, or 0 for none.
    using Outfit = std::array<int, 10>;

    static inline Outfit _equipBaseItem{};  // as the server last confirmed it
    static inline Outfit _equipItem{};      // as the avatar shows it, with what is being tried on

    // What the closet lists under its present tab: single items, or sets.
    static inline std::vector<int> _inventoryList;
    static inline std::vector<int> _inventorySetList;

    // Takes both outfits from the account.
    static void BaseEquipItem();
    // Stores what the server says that the player now wears. Face and skin stay.
    static void StoreOutfit(const CHARACTER_INFO& confirmed);
    static bool IsWorn(const VIPCharacterItem& item);
    // Whether the item heads a design that the shop sells to this player.
    static bool IsAddShopItem(int itemId);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void CheckDailyGem() override;

    // One of these two follows the opening. `name` is the player's.
    void InitShop(std::string_view name);
    void InitCloset();

    // These redraw the rows of the shop, and of the closet.
    void UpdateItemData();
    void InvenNotify();

    // The panel has come in, or gone out.
    Action<> onOpenShop;
    Action<> onCloseShop;
    // An item has been tried on; its category less 1.
    Action<int> onEquipItem;
    // Set by the owner to follow a chosen category; the window itself does not raise it.
    Action<int> onOpenCategory;

private:
    static constexpr int kTierTabs = 4;

    void AttachTabs();
    void AttachLists();
    void ShowMode(bool isShop, std::string_view title);
    void OnUIOpen(bool isOpen);
    void GoToShop();
    void GoToCloset();
    void onClickBenefit();

    void ResumeTutorial();
    void ExplainTierCard();
    void ItemBuyTierOpenTutorial();

    // Tiers count from 1. `isInit` keeps these silent.
    void TabOff(int tier, bool isInit);
    void SettingShopTab(int tier, bool isInit);
    void PartsTab(CHARACTER_PARTS_TAB tab, bool isInit);
    void onMyTierShopMove();
    Handle<Node> TierTab(int tier) const;
    bool IsPartsAdd(const VIPCharacterItem& item) const;
    void InitShopItemData();
    void InitInventoryItemData();

    void ResetCloths();
    void EquipItem(int itemId);
    void SetItemEquip(int setId);
    void TryOn(const Ref<VIPCharacterItem>& item);
    void Choose(const Ref<VIPCharacterItem>& item, std::string_view caller);
    Routine SendEquipItem();
    void BuyItemSuccess(int index, bool bAutoOn, bool isTierUp);
    void OnPurchasePresented(bool wasPutOn);
    void OnTopBarRefreshed();

    bool _isShop = true;
    int shopTier_ = 1;
    CHARACTER_PARTS_TAB _curPartsTab = CHARACTER_PARTS_TAB::All;

    Handle<Node> shop_;
    Handle<Node> closet_;
    Handle<UI::Scroll> _shopScroll;
    Handle<UI::Scroll> _closetScroll1;
    Handle<UI::Scroll> _closetPackageScroll;
    Handle<Node> _myTier;
    Handle<TierCardInfo> tierCard_;

    std::vector<Ref<VIPCharacterItem>> equipitemlist;  // chosen, and not yet sent
    bool _isEquipSend = false;
};
