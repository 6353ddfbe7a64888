#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "ui/own_purchase.h"
#include "ui/window_base_gem.h"

class Animator;
class TierCardInfo;
class Texture;
class UxLabel;
class UxTween;
class UxWidget;
class WINDOWBase_Package;
struct CLLSBuyItemAck;
struct EVENT_SHOP_INFO;
struct CLLSGetFreeStoreBonusAck;
struct InAppPackageInfo;
struct LIMIT_TIME_ITEM_INFO;

// The store hub: six chip products and six gem products of the in-app table, bought with real money, and the
// hot-sale tab of packages. Made once and kept across scenes.
class WINDOW_BuyChip final : public WINDOWBase_Gem {
public:
    static constexpr int PRODUCTTYPE = 2;
    static constexpr int PRODUCTCOUNT = 6;
    static constexpr int PRODUCTCOUNT_MAX = 12;
    static constexpr int LABELCOUNT = 5;
    static constexpr int LABLE_BASE_CHIP = 0;
    static constexpr int LABLE_HOT_DEAL = 1;
    static constexpr int LABLE_EVENT_DEAL = 2;
    static constexpr int LABLE_TOTAL_MONEY = 3;
    static constexpr int LABLE_PRICES = 4;
    static constexpr int TAP_CHIPS = 0;
    static constexpr int TAP_GEMS = 1;
    static constexpr int TAP_HOT_SALE = 2;
    static constexpr std::string_view USD = "$ ";

    // The top bar's, which registers it when it is made.
    static Handle<WINDOW_BuyChip> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void SelectIndex(int index);
    void HotSaleTabEffectOff();
    void SetChipInfo(Handle<Node> chipsTrans, Handle<UxLabel> chipsLabel);
    void UPDATE_UI();
    void OnButtonDown_Purchase(int type, int index);
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);
    void SuccessBuy();
    void OnButtonDown_Close();

    // The free rewards beside the products.
    void TimeBonusTimer();
    void OnButtonDown_TimeBonus();
    // The free bonus that the server paid after the store had stopped waiting for it: the chips reach the
    // balance and the countdown to the next one starts, in the store too if it is open.
    static void TakeLateTimeBonus(const CLLSGetFreeStoreBonusAck& reply);
    void OnButtonDown_TimeBonusOffBubble();
    void AdsTimeUpdate();
    void OnButtonDown_EarnBubble();
    void OnButtonDown_AdsBonus();
    void CheckDailyGem() override;
    void checkFreeBonusTutorial();
    void FreebonusTutorialEnd();

    // The hot-sale tab: the packages on sale now, one at a time.
    struct BuyEventList {
        WINDOW_KEY key;
        Handle<WINDOWBase_Package> EventItem;
    };
    void UPDATE_TAP3();
    void OnButtonDown_Next();
    void OnButtonDown_Prev();
    // What a package of the tab says once its purchase has gone through.
    void SuccessCallback(bool success, WINDOW_KEY key);
    static Ref<InAppPackageInfo> findTableInAppItem(std::string_view productId);
    static Ref<LIMIT_TIME_ITEM_INFO> findLimitTimeItem(std::string_view productId);
    static bool isShowLimitItem(std::string_view productId);
    static bool isShowCheckTime(int64_t start, int64_t end);

    // The first in-app row of the chips tab, by what the player has paid so far.
    static int getMoveChipsIndex();
    static BigInteger getTotalMoney(const BigInteger& base, int hotDeal, int eventDeal);
    static BigInteger RateMultiplication(const BigInteger& base, float rate);
    static float GetCashPointIncress();
    static float GetTierIncress();
    static std::string getNationCode() { return std::string(USD); }

    int currentTab() const { return CURRENT_TAP_INDES; }
    bool isBuying() const { return !_bFinishPurchase; }
    bool isTutorial() const { return _isTutorial; }
    const std::vector<BuyEventList>& packageViews() const { return _packageViewLists; }
    int currentEventIndex() const { return CURRENT_EVENT_INDEX; }

private:
    void BuildTabs();
    void initProductInfo();
    void initProductsLabel(int type);
    void UPDATE_INAPP_INFO_LIST();
    void UPDATE_CHIPS(int type, int tier);
    void UPDATE_NATION();
    void setPrices(int type, int index, const std::string& text);
    void setChips(int type, int index, const std::string& baseText, const std::string& totalText);
    std::string findGoogleItem(int type, int index, std::string_view itemName, std::string_view nation) const;
    void ShowTab(int index, bool isOn);
    void OnTierCard(Handle<TierCardInfo> card);
    void OnTierCardClick();
    void OnHelp();
    void tap3_CloseAll();
    void TearDown();

    void InitBonuses();
    Routine RecieveTimeBonus();
    void ChipEffect(Handle<Node> start, BigInteger added);
    void SHOW_REWARD_GEM(bool show);
    void StopTicks();
    void SetTutorialColliders(bool enabled);

    void InitHotSale();
    void showEventView(WINDOW_KEY key);
    void openEvent(WINDOW_KEY key);
    void OnEventBanner(WINDOW_KEY key, const Ref<Texture>& banner);
    void UPDATE_BTN();
    void AddPackage(WINDOW_KEY key, Handle<WINDOWBase_Package> window);

    std::array<std::vector<Ref<InAppPackageInfo>>, PRODUCTTYPE> _productInfo;
    std::array<std::array<std::array<Handle<UxLabel>, LABELCOUNT>, PRODUCTCOUNT>, PRODUCTTYPE>
        _productsLabels;
    std::array<Handle<Node>, PRODUCTTYPE> _contents;
    int CURRENT_MOVE_INDEX = 0;
    int CURRENT_TAP_INDES = -1;
    int INDEX_CURRENT_TIER_LVEL = -1;
    std::string CURRRENT_NATION;
    bool _bFinishPurchase = true;
    bool isBuilt_ = false;
    bool isCloseAllScheduled_ = false;
    int _nBuyIndex = 0;
    OwnPurchase purchase_;
    Handle<Node> _chips_trans;
    Handle<UxLabel> _chipsLabel;
    Handle<TierCardInfo> _tierCardInfo;

    std::array<Handle<Node>, 3> TABS_BTNS;
    std::array<Handle<Node>, 3> TABS_ON;
    std::array<Handle<Node>, 3> TABS_OFF;
    std::array<Handle<Node>, 3> _tapContent;
    Handle<Animator> TAP_3_Animator;
    Handle<Node> buyContent_;
    Handle<Node> vipArea_;
    Handle<UxLabel> benefitLabel_;
    Handle<Node> helpBubble_;
    Handle<Node> cardLine_;
    Handle<Node> cardLight_;
    Handle<UxWidget> background_;
    Handle<Node> black_;

    bool _bTimeBonusOn = false;
    bool _bTimeBonusClicked = false;
    bool _bEarnOn = false;
    bool _isTutorial = false;
    Handle<Node> timeBonusOff_;
    Handle<Node> timeBonusOn_;
    Handle<Node> timeBonusLight_;
    Handle<UxLabel> timeBonusLabel_;
    Handle<Node> adsOff_;
    Handle<Node> adsOn_;
    Handle<UxLabel> adsLabel_;
    Handle<Node> mascot_;
    Handle<Node> gemAnchor_;

    std::vector<BuyEventList> _packageViewLists;
    int CURRENT_EVENT_INDEX = -1;
    Ref<EVENT_SHOP_INFO> m_EventShopInfo;
    Handle<Node> hotSaleArea_;
    Handle<UxLabel> hotSaleEmpty_;
    Handle<Node> btnNext_;
    Handle<Node> btnPrev_;
};
