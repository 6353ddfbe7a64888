#pragma once

#include <array>
#include <string_view>

#include "ui/own_purchase.h"
#include "ui/window_base_package.h"

class TierCardInfo;
class UxLabel;

// The package that an account buys only once, shown in the store's hot-sale tab: its chips raised by the
// player's bonus rates, its gems, the tier card and the price. Once bought, the store no longer lists it.
class WINDOW_OneTimeOnlyPackage final : public WINDOWBase_Package {
public:
    static constexpr std::string_view PRODUCT_NAME_ONE_TIEM_ONLY_PAKAGE = "viduvedizu_inapp_item_13";
    static constexpr int CHIP_TWO = 0;
    static constexpr int CHIP_ONE = 1;
    static constexpr int CHIP_SUM = 2;

    static Handle<WINDOW_OneTimeOnlyPackage> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override { WINDOWBase_Package::SetDepth(depth); }
    void OpenWindow() override;
    void CloseWindow() override { WINDOWBase_Package::CloseWindow(); }
    void OnEscape() override { OnButtonDown_Close(); }

    void UPDATE_UI();
    // Works the rates out itself; the two given are not used.
    void UPDATE_CHIPS(float cashPointIncress, float tierIncress);
    void UPDATE_NATION();

    void OnButtonDown_Buy();
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack);
    void SuccessBuy();

    bool isProcessing() const { return _bProcessing; }

private:
    void OnTierCard(Handle<TierCardInfo> card);
    void close(bool isSuccess);
    void AddToBought() const;

    bool _bProcessing = false;
    OwnPurchase packagePurchase_;
    std::array<Handle<UxLabel>, 3> _ChipLabels;
    Handle<UxLabel> _PricesLabel;
    Handle<Node> m_bgAmount2Obj;
    Handle<UxLabel> m_bgAmount2_ChipValueLabel;
    Handle<UxLabel> m_bgAmount2_GemValueLabel;
    int PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE = -1;
    Handle<Node> bg_trans;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
};
