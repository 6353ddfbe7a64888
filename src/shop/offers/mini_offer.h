#pragma once

#include <array>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/scene/node.h"
#include "shop/offer_info.h"

class UxLabel;
class UxTween;
class UxTweenAlpha;
class UxTweenRotation;
class WINDOW_Offer_New;

// The offer sign of a slot room's HUD. It shows the mascot until a hot or brand offer comes; then it turns
// over to the offer and its countdown, and opens the time-offer window. It turns back when the offer ends, is
// bought, or its window reports a collected purchase.
//
//     badge = New<Mini_Offer>(hud->node()->Get("Slot_UI/Vorin/MiniOffer"));
//     badge->TimeOfferUpdate(offer);
//     hud->StartRoutine(badge->ShowOffer(offer, 2.4f));
class Mini_Offer final : public Object {
public:
    // How long an offer lives after its registration.
    static constexpr int OfferAddTime = 300;

    explicit Mini_Offer(Handle<Node> root);

    void TimeOfferUpdate(Ref<SOfferInfo> offer);
    Routine ShowOffer(Ref<SOfferInfo> offer, float seconds);
    void OpenOffer(Ref<SOfferInfo> offer);
    void UpdateOffer();
    void offerLimitTime();
    static void DeleteOfferInfo(SOfferInfo::OfferType type);
    // After a confirmed purchase of an offer's product.
    void DestoryMiniofferByIAP();
    void DestroyMiniOffer();

    bool GetCheckOffer() const { return m_checkOffer; }
    bool isShowingOffer() const { return m_offer && m_offer->activeSelf(); }

private:
    void onClose();
    void onNextRotation();
    void onNextAlpha();
    void OnClickOpenPopupOffer();
    Handle<UxTweenRotation> setRotation(Handle<Node> node, float from, float to, bool isTurningOut,
                                        float delay);
    static void play(Handle<UxTween> tween);

    Handle<Node> m_root;
    Handle<Node> m_nalia;
    Handle<Node> m_offer;
    std::array<Handle<UxTweenRotation>, 2> m_NaliaRotation;
    std::array<Handle<UxTweenRotation>, 2> m_OfferRotation;
    Handle<UxTweenAlpha> m_Effect1;
    Handle<UxTweenAlpha> m_Effect2;
    Handle<UxLabel> m_labelOfferTitle;
    Handle<UxLabel> m_labelOfferTime;
    Handle<WINDOW_Offer_New> _window_offer;
    int64_t m_nextTime = 0;
    bool m_checkOffer = false;
    SOfferInfo::OfferType m_offerType = SOfferInfo::OfferType::None;
    Ref<SOfferInfo> boundOffer_;
};
