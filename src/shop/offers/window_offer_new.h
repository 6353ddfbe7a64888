#pragma once

#include <array>
#include <map>

#include "platform/core/action_list.h"
#include "shop/offer_info.h"
#include "ui/own_purchase.h"
#include "ui/window_base.h"

class TierCardInfo;
class UxLabel;
class UxTweenAlpha;
class UxTweenScale;
struct CLLSBuyItemAck;

// A hot or brand offer in a slot room: its two sides with their chips, bonus and price, the tier card and the
// time left. The room's offer sign opens it and counts it down; it closes itself 30 seconds after it opens,
// unless a purchase is on its way.
class WINDOW_Offer_New final : public WINDOWBase {
public:
    static constexpr float AUTOCOLLECT_WAIT = 30;
    static constexpr int MODE_MAX_COUNT = 2;
    enum class ValueType { ADD_PER = 0, TXT_MORE, CHIP, PRICE, TXT_ONLY, MAX };

    // After a purchase made here has been collected.
    static ActionList<>& onClose();
    static Handle<WINDOW_Offer_New> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetParameter(Ref<Parameter> parameter) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void DestroyWindow() override;

    void updateData(Ref<SOfferInfo> info);
    void updateTimer(const std::string& text);
    void Show();
    void Hide();
    void Active(bool isActive);

    void OnClickBuy(int side);
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);
    void SuccessBuy();

    bool isBuying() const { return !_bFinishPurchase; }

private:
    using Labels = std::array<Handle<UxLabel>, static_cast<size_t>(ValueType::MAX)>;

    Routine AutoCollect();
    void OnTierCard(Handle<TierCardInfo> card);
    static void Fill(const Labels& labels, const SOfferInfo& info, int side);

    std::array<Handle<Node>, MODE_MAX_COUNT> m_offerType;
    std::map<SOfferInfo::OfferType, Labels> m_offerValue1;
    std::map<SOfferInfo::OfferType, Labels> m_offerValue2;
    Handle<UxLabel> m_labelTime;
    Handle<UxLabel> m_labelLimtTimeValue;
    Handle<UxTweenAlpha> OpenAlpha;
    Handle<UxTweenScale> OpenScale;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
    Ref<SOfferInfo> m_sOfferInfo;
    bool _bFinishPurchase = true;
    OwnPurchase purchase_;
    RoutineHandle _coAutoCollectJob;
    float _elapsedTime = 0;
};
