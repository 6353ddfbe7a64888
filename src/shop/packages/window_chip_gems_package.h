/*
 * Declares two package windows that sell one product each and tell their opener how it ended. They
 * share no base beyond WINDOWBase, so the purchase state, tier card and price mark exist in both
 * and a change to one may be due in the other. The opener sets its callback before the window can
 * close; the first window calls it only on failure or leaving, the second on either outcome.
 */
#pragma once

#include <array>
#include <string>

#include "ui/own_purchase.h"
#include "ui/window_base.h"

class TierCardInfo;
class UxLabel;
class UxWidget;
struct CLLSBuyItemAck;
struct LIMIT_TIME_ITEM_INFO;

// A package of chips and 300 gems, beside a former price twice as high. The player's leaving without buying,
// or a failed purchase, is told to the opener.
class WINDOW_ChipGemsPackage final : public WINDOWBase {
public:
    static constexpr int LABEL_CHIP = 0;
    static constexpr int LABEL_GEM = 1;
    static constexpr int LABEL_MAX = 2;
    // A position in the product table, not an id stored in a row: reordering the table changes
    // what is sold.
    static constexpr int PRODUCT_ID_CHIP_AND_GEM_PAKAGE = 13;
    static constexpr std::string_view USD = "$ ";

    static Handle<WINDOW_ChipGemsPackage> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override { WINDOWBase::SetDepth(depth); }
    void OpenWindow() override;
    void CloseWindow() override { WINDOWBase::CloseWindow(); }
    void OnEscape() override { OnButtonDown_Close(); }

    // Called without arguments by the close button, the escape key and a failed purchase; a
    // finished purchase does not call it.
    void SetCloseFailCallback(Action<> action) { _failCallback = std::move(action); }
    void UPDATE_UI();
    void UPDATE_CHIPS();
    void UPDATE_NATION();
    void OnButtonDown_Buy();
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack);
    void SuccessBuy();

    bool isProcessing() const { return _bProcessing; }

private:
    void OnTierCard(Handle<TierCardInfo> card);
    void AddToBought() const;

    // True from a started purchase until its failure or the confirmed success; meanwhile buying
    // and closing are ignored.
    bool _bProcessing = false;
    OwnPurchase purchase_;
    Action<> _failCallback;
    // Fixed here, so it has to agree with what the product really grants.
    int64_t baseGem = 300;
    std::array<Handle<UxLabel>, LABEL_MAX> _RewordLabels;
    std::array<Handle<UxLabel>, 4> _PricesLabel;
    Handle<UxWidget> _PricesLine;
    Handle<Node> _rootBg;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
    // The tier last drawn on the card; -1 before the first drawing.
    int INDEX_CURRENT_TIER_LVEL = -1;
    std::string CURRRENT_NATION;
};

// Three times the chips for a time only, beside the former amount, with the time left of the sale. The opener
// hears whether the player left without buying (true) or bought (false).
class WINDOW_X3Pakage final : public WINDOWBase {
public:
    // These index _ulLabelChips, which Init fills in the same order.
    static constexpr int UI_CHAPS_BASE = 0;
    static constexpr int UI_CHAPS_X3 = 1;
    static constexpr int UI_CHAPS_X3_OUT_LINE = 2;
    static constexpr std::string_view PRODUCT_NAME_X3_PAKAGE = "viduvedizu_inapp_item_17";
    static constexpr std::string_view USD = "$ ";

    static Handle<WINDOW_X3Pakage> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    // Keeps one callback; a second call replaces the first.
    void RegistCallBack(Action<bool> callback) { endCallBack = std::move(callback); }
    void UPDATE_UI();
    void UPDATE_LABELS();
    void UPDATE_NATION();
    void LimitTime();
    void OnButtonDown_Buy(std::string_view productId);
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack);
    void SuccessBuy();

    bool isProcessing() const { return _bProcessing; }

private:
    void OnTierCard(Handle<TierCardInfo> card);

    bool _bProcessing = false;
    OwnPurchase purchase_;
    Action<bool> endCallBack;
    // Found by name in Init; negative while unknown, and then no row is read.
    int PRODUCT_ID_X3_PAKAGE = -1;
    std::array<Handle<UxLabel>, 3> _ulLabelChips;
    Handle<UxLabel> _ulLabelLimitSec;
    Handle<UxLabel> _ulLabelPrice;
    // Tells CloseWindow that the opener has already heard of the purchase.
    bool bBuy = false;
    Ref<LIMIT_TIME_ITEM_INFO> LimitItem;
    // End of the sale in server time; 0 when the account holds no sale of this product.
    int limitTime = 0;
    Handle<Node> bg_trans;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
    int INDEX_CURRENT_TIER_LVEL = -1;
    std::string CURRRENT_NATION;
};
