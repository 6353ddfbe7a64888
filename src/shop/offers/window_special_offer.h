#pragma once

#include <array>
#include <string>

#include "shop/offer_info.h"
#include "ui/own_purchase.h"
#include "ui/window_base.h"

class TierCardInfo;
class UxLabel;
struct CLLSBuyItemAck;

// A special offer: two packs side by side, each with the tier card, its chips, a bonus badge and a price.
// Rooms open it when the server offers one; the slot room again when the player runs out of chips. It keeps
// its offer when it closes.
//
//     const auto offer = WINDOW_SpecialOffer::Register();
//     offer->RegistCallBack({this, &Room::OnSpecialOfferClosed});   // true: closed without buying
//     offer->SetParameter(New<Parameter>("SOfferInfo", New<SOfferInfo>(notice.get())));
//     GUIController::instance()->OpenWindow(WINDOW_KEY::special_offer);
class WINDOW_SpecialOffer final : public WINDOWBase {
public:
    static constexpr int ContentsCount = 2;
    static constexpr std::string_view USD = "$ ";

    static Handle<WINDOW_SpecialOffer> Register();
    // The chips' font size, by the length of their text.
    static int getFontSize(std::string_view text);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // Redraws the sides when it is open, so that what it shows is what it sells.
    void SetParameter(Ref<Parameter> parameter) override;
    void RegistCallBack(Action<bool> callback) { endCallBack = std::move(callback); }
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void DestroyWindow() override;

    void OnClickBuyItem(int side);
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);
    void SuccessBuy();
    void OnButtonDown_Close();

    Ref<SOfferInfo> GetSOfferInfo() const { return m_sOfferInfo; }
    bool isProcessing() const { return _bProcessing; }

    Action<bool> endCallBack;

private:
    void Localize();
    void UPDATE_NATION();
    void UpdateUIContents(const Ref<SOfferInfo>& offer, int side);

    Handle<UxLabel> m_labelTitle;
    std::array<Handle<UxLabel>, ContentsCount> m_labelItemTitle;
    std::array<Handle<UxLabel>, ContentsCount> _ulLabelSum;
    std::array<Handle<UxLabel>, ContentsCount> m_labelMore;
    std::array<Handle<UxLabel>, ContentsCount> _ulLabelValue;
    std::array<Handle<UxLabel>, ContentsCount> _ulLabelPrice;
    std::array<Handle<Node>, ContentsCount> m_objBtnBuy;
    Handle<Node> _myTier1;
    Handle<Node> _myTier2;
    Handle<TierCardInfo> _tierCardInfo1;
    Handle<TierCardInfo> _tierCardInfo2;
    bool _bProcessing = false;
    OwnPurchase purchase_;
    bool bBuy = false;
    Ref<SOfferInfo> m_sOfferInfo;
    std::string nation;
    std::string CURRRENT_NATION;
    bool isNationUSD = false;
};
