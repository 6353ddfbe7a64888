/*
 * Runs a two-faced sign that flips between the mascot and a timed offer. TimeOfferUpdate sets the
 * end time and starts the flip, ShowOffer waits and then opens the offer window, and
 * offerLimitTime, called on the timer's ticks, writes the time left into both the sign and the
 * window. UpdateOffer serves both directions and goes by which face is active, so a call while the
 * offer shows turns the sign back. The tick and window subscriptions are undone in UpdateOffer or
 * DestroyMiniOffer.
 */
#include "shop/offers/mini_offer.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "model/db/packet.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "shop/offers/window_offer_new.h"
#include "slot/room/slot_controller.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kTurnDelay = 0.6f;
constexpr std::string_view kPopupSound = "E_Casino_Com_Popup";

void Play(std::string_view sound) {
    SoundController::instance()->PlaySFX(sound);
}

}  // namespace

Mini_Offer::Mini_Offer(Handle<Node> root) : m_root(root) {
    m_nalia = root->Get("Nalia");
    m_offer = root->Get("Offer");
    if (const Handle<Node> seat = root->Find("Character_08")) seat->SetActive(false);
    m_labelOfferTitle = m_offer->Get<UxLabel>("Label");
    m_labelOfferTime = m_offer->Get<UxLabel>("Label_Time");
    m_Effect1 = m_offer->Get<UxTweenAlpha>("Effect1");
    m_Effect2 = m_offer->Get<UxTweenAlpha>("Effect2");
    // In each pair [0] turns the visible face edge-on, from 0 to 90 degrees, and [1] brings the
    // other from 90 back to 0. With the 0.6 s delay on the first half only, a full flip takes 0.6
    // + 0.3 + 0.3 = 1.2 s.
    m_NaliaRotation = {setRotation(m_nalia, 0, 90, true, kTurnDelay), setRotation(m_offer, 90, 0, false, 0)};
    m_OfferRotation = {setRotation(m_offer, 0, 90, true, kTurnDelay), setRotation(m_nalia, 90, 0, false, 0)};
    m_NaliaRotation[1]->onFinished.Add(this, &Mini_Offer::onNextAlpha);
    UI::Button::Attach(m_offer, {this, &Mini_Offer::OnClickOpenPopupOffer});
    // UpdateOffer turns towards the offer only while Nalia is active and Offer is not, so the
    // mascot has to start out active.
    if (!m_nalia->activeSelf()) m_nalia->SetActive(true);
}

Handle<UxTweenRotation> Mini_Offer::setRotation(Handle<Node> node, float from, float to, bool isTurningOut,
                                                float delay) {
    const Handle<UxTweenRotation> tween = node->AddComponent<UxTweenRotation>();
    tween->from = {0, from, 0};
    tween->to = {0, to, 0};
    tween->duration = kTurnSeconds;
    tween->delay = delay;
    tween->style = UxTween::Style::Once;
    tween->ease = Ease::Linear;
    tween->set_enabled(false);
    // Just the turning-out halves lead on to onNextRotation; if the turning-in ones did too, the
    // sign would flip for ever.
    if (isTurningOut) tween->onFinished.Add(this, &Mini_Offer::onNextRotation);
    return tween;
}

void Mini_Offer::play(Handle<UxTween> tween) {
    if (!tween) return;
    tween->set_enabled(false);
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->set_enabled(true);
}

void Mini_Offer::TimeOfferUpdate(Ref<SOfferInfo> offer) {
    if (!offer) return;
    // An offer without a registration time counts from now on the server's clock. One registered
    // at 1000 ends at 1300, so at server time 1100 it has 200 seconds left.
    const int64_t start = offer->GetRegTime() < 1 ? UTCTimer::instance().serverTime() : offer->GetRegTime();
    m_nextTime = start + OfferAddTime;
    using enum SOfferInfo::OfferType;
    const SOfferInfo::OfferType type = offer->GetOfferType();
    m_labelOfferTitle->set_text(type == HotOffer     ? Format("{0}\n{1}", "HOT", "OFFER")
                                : type == VorinOffer ? Format("{0}\n{1}", "VORIN", "OFFER")
                                                     : EnumName(type));
    UpdateOffer();
}

void Mini_Offer::UpdateOffer() {
    if (!m_root) return Debug::Log("MINE OFFER ROOT IS NULL");
    if (m_nalia->activeSelf() && !m_offer->activeSelf()) {
        play(m_Effect1);
        play(m_NaliaRotation[0]);
        UTCTimer::instance().AddTicTocCheckCallback({this, &Mini_Offer::offerLimitTime});
        return;
    }
    play(m_OfferRotation[0]);
    WINDOW_Offer_New::onClose().Remove(this, &Mini_Offer::onClose);
    // The offer face stays active through the 0.9 s of delay and first half, so the tick is
    // dropped at once; otherwise an expired offer would restart this turn on the next tick.
    UTCTimer::instance().SubTicTocCheckCallback({this, &Mini_Offer::offerLimitTime});
    GUIController::instance()->CloseWindow(WINDOW_KEY::time_offer);
    m_checkOffer = false;
}

void Mini_Offer::onNextRotation() {
    // The outgoing face is edge-on by now, so the swap isn't seen. Which face is active tells
    // which flip is under way.
    if (m_nalia->activeSelf()) {
        play(m_NaliaRotation[1]);
        m_offer->SetActive(true);
        m_nalia->SetActive(false);
    } else {
        play(m_OfferRotation[1]);
        m_offer->SetActive(false);
        m_nalia->SetActive(true);
    }
}

void Mini_Offer::onNextAlpha() {
    if (m_offer->activeSelf()) play(m_Effect2);
}

Routine Mini_Offer::ShowOffer(Ref<SOfferInfo> offer, float seconds) {
    co_yield Seconds(seconds);
    co_yield WaitUntil([] {
        const Handle<SlotController> room = SlotController::instance();
        return !room || !room->IsOfferDelay();
    });
    boundOffer_ = offer;
    Play(UI::kButtonSound);
    OpenOffer(offer);
}

void Mini_Offer::OpenOffer(Ref<SOfferInfo> offer) {
    if (offer && m_offer && m_offer->activeInHierarchy()) {
        m_offerType = offer->GetOfferType();
        if (!_window_offer) _window_offer = WINDOW_Offer_New::Register();
        // Removing first keeps a single subscription when a tap on the sign reopens the window.
        WINDOW_Offer_New::onClose().Remove(this, &Mini_Offer::onClose);
        WINDOW_Offer_New::onClose().Add(this, &Mini_Offer::onClose);
        _window_offer->SetParameter(New<Parameter>("SOfferInfo", offer));
        _window_offer->updateData(offer);
        GUIController::instance()->OpenWindow(WINDOW_KEY::time_offer);
        // Fills in the countdown without waiting for a tick. It has to follow OpenWindow, since
        // updateTimer skips a window whose node is inactive.
        offerLimitTime();
        Play(kPopupSound);
    }
    m_checkOffer = true;
    Debug::Log("MINE OFFER OPEN");
}

void Mini_Offer::offerLimitTime() {
    const int64_t remaining = m_nextTime - UTCTimer::instance().serverTime();
    if (remaining < 1) {
        m_labelOfferTime->set_text("00:00");
        if (_window_offer) _window_offer->updateTimer("00:00");
        if (m_offer->activeSelf()) {
            UpdateOffer();
            DeleteOfferInfo(m_offerType);
        }
        return;
    }
    const std::string text = Utils::ToStringTime_mmss(remaining);
    m_labelOfferTime->set_text(text);
    if (_window_offer) _window_offer->updateTimer(text);
}

void Mini_Offer::DeleteOfferInfo(SOfferInfo::OfferType type) {
    switch (type) {
        case SOfferInfo::OfferType::VorinOffer: return DB::Packet().sVorinOfferInfo.set_value(nullptr);
        case SOfferInfo::OfferType::HotOffer: return DB::Packet().sHotOfferInfo.set_value(nullptr);
        default: Debug::LogError("____ !!! Err wrong OfferType");
    }
}

void Mini_Offer::DestoryMiniofferByIAP() {
    // With the end time at 0, the next tick finds nothing left and turns the sign back through
    // offerLimitTime.
    m_nextTime = 0;
    DeleteOfferInfo(m_offerType);
}

void Mini_Offer::onClose() {
    WINDOW_Offer_New::onClose().Remove(this, &Mini_Offer::onClose);
    UpdateOffer();
}

void Mini_Offer::OnClickOpenPopupOffer() {
    if (boundOffer_) OpenOffer(boundOffer_);
}

void Mini_Offer::DestroyMiniOffer() {
    // The timer and the window's static event outlive the sign, and offerLimitTime uses the labels
    // without a null check, so both are left before the handles are cleared.
    UTCTimer::instance().SubTicTocCheckCallback({this, &Mini_Offer::offerLimitTime});
    WINDOW_Offer_New::onClose().Remove(this, &Mini_Offer::onClose);
    m_root = m_nalia = m_offer = nullptr;
    m_labelOfferTitle = m_labelOfferTime = nullptr;
    m_Effect1 = m_Effect2 = nullptr;
    m_NaliaRotation = {};
    m_OfferRotation = {};
    _window_offer = nullptr;
}
