/*
 * Shows a two-sided offer, sells either side and closes itself after a wait. Init collects the
 * labels per offer type, updateData shows the art of the offer's type and fills them, and a tap
 * runs OnClickBuy, OnPurchaseFinished and, once the result window reports back, SuccessBuy, which
 * raises the static onClose event. _bFinishPurchase is the lock these steps share: while it is
 * false, further taps are ignored and AutoCollect holds back. Init has to come before updateData.
 */
#include "shop/offers/window_offer_new.h"

#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

namespace {

using Type = SOfferInfo::OfferType;

// The art of each offer type, with the labels of its sides.
constexpr std::pair<std::string_view, Type> kModes[] = {{"VorinOffer", Type::VorinOffer},
                                                        {"NaliasOffer", Type::HotOffer}};

size_t At(WINDOW_Offer_New::ValueType type) {
    return static_cast<size_t>(type);
}

}  // namespace

// It starts with a handler that does nothing, so that raising it never finds it empty.
ActionList<>& WINDOW_Offer_New::onClose() {
    static ActionList<> event;
    // A static initializer runs once, so the handler is added on the first call and not again.
    static const bool isSeeded = (event.Add(NoOwner, [] {}), true);
    (void)isSeeded;
    return event;
}

Handle<WINDOW_Offer_New> WINDOW_Offer_New::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Offer_New>("ui/windows/window_offer",
                                                                     "WINDOW_Offer", WINDOW_KEY::time_offer);
}

void WINDOW_Offer_New::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    isDestroy = true;
    _tierCardRoot = node()->Get("TierCard");
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_Offer_New::OnTierCard}, "TierCard");
    WINDOWBase::Init(key, parent, sortingLayerName);
    OpenAlpha = node()->GetComponent<UxTweenAlpha>();
    OpenScale = node()->GetComponent<UxTweenScale>();

    for (int mode = 0; mode < MODE_MAX_COUNT; ++mode) {
        // The position in kModes is the index into m_offerType, and updateData counts on 0 being
        // VorinOffer and 1 HotOffer.
        const auto& [name, type] = kModes[mode];
        m_offerType[mode] = node()->Get("Bg/" + std::string(name));
        // Nodes are numbered from 1 but the offer's arrays from 0, hence side - 1 for the tap:
        // Btn2 buys product [1].
        for (int side = 1; side <= 2; ++side) {
            const Handle<Node> part = m_offerType[mode]->Get(Format("Side{0}", side));
            const Handle<Node> button = m_offerType[mode]->Get(Format("Btn{0}", side));
            Labels& labels = (side == 1 ? m_offerValue1 : m_offerValue2)[type];
            labels[At(ValueType::ADD_PER)] = part->Get<UxLabel>("Badge/Label");
            labels[At(ValueType::TXT_MORE)] = part->Get<UxLabel>("Badge/Label_More");
            labels[At(ValueType::CHIP)] = part->Get<UxLabel>("Label_Chip");
            labels[At(ValueType::PRICE)] = button->Get<UxLabel>("Label");
            labels[At(ValueType::TXT_ONLY)] = button->Get<UxLabel>("Label_Only");
            UI::Button::Attach(button, {this, [this, side] { OnClickBuy(side - 1); }});
        }
    }
    m_labelLimtTimeValue = node()->Get<UxLabel>("Bg/Time/Label_Time");
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Offer_New::OnEscape}, UI::kCommonButton);
    m_labelTime = node()->Get<UxLabel>("Bg/Time/Label");
    _bFinishPurchase = true;
    m_labelTime->set_text(Utils::GetTableText(Localize::AVAILABLE_TEXT));
}

void WINDOW_Offer_New::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    card->SetData(Utils::getMyTierIndex(), false);
}

void WINDOW_Offer_New::SetParameter(Ref<Parameter> parameter) {
    WINDOWBase::SetParameter(parameter);
    // A parameter without an offer leaves the earlier one in place. Nothing is redrawn here;
    // updateData does that.
    if (parameter && parameter->Has("SOfferInfo"))
        m_sOfferInfo = parameter->Get<Ref<SOfferInfo>>("SOfferInfo");
}

void WINDOW_Offer_New::updateData(Ref<SOfferInfo> info) {
    if (!info) return;
    m_sOfferInfo = info;
    const Type type = info->GetOfferType();
    m_offerType[0]->SetActive(type == Type::VorinOffer);
    m_offerType[1]->SetActive(type == Type::HotOffer);
    // Types not in kModes, such as SpeciaOffer, have no labels: both arts are hidden by now, and
    // at() would throw.
    if (!m_offerValue1.contains(type)) return;
    Fill(m_offerValue1.at(type), *info, 0);
    Fill(m_offerValue2.at(type), *info, 1);
}

void WINDOW_Offer_New::Fill(const Labels& labels, const SOfferInfo& info, int side) {
    labels[At(ValueType::ADD_PER)]->set_text(Format("[b]{0}", info.GetBRate()[side]));
    labels[At(ValueType::TXT_MORE)]->set_text(Format("{0}", Utils::GetTableText(Localize::TEXT_VALUE)));
    // Chips come as text; text that can't be parsed falls back to a default BigInteger instead of
    // stopping the fill.
    const BigInteger chips = BigInteger::TryParse(info.GetChip()[side]).value_or(BigInteger());
    labels[At(ValueType::CHIP)]->set_text(
        "[b]" + Utils::GetMoneyStringWithColor(labels[At(ValueType::CHIP)], chips, INCREASETYPE::CHIP_SHORT));
    labels[At(ValueType::PRICE)]->set_text(Format("{0}", info.GetPrice()[side]));
    labels[At(ValueType::TXT_ONLY)]->set_text(Format("{0}", Utils::GetTableText(Localize::ONLY_FOR_TEXT)));
    Debug::LogFormat("ProductId : {0} / Chip {1}", info.GetProductId()[side], info.GetChip()[side]);
}

void WINDOW_Offer_New::updateTimer(const std::string& text) {
    if (m_labelLimtTimeValue && node()->activeSelf()) m_labelLimtTimeValue->set_text(text);
}

void WINDOW_Offer_New::OpenWindow() {
    WINDOWBase::OpenWindow();
    if (OpenScale) OpenScale->Replay();
    if (OpenAlpha) OpenAlpha->Replay();
    // CloseWindow leaves the panel at alpha 0, so it has to be made visible again.
    if (const auto panel = node()->GetComponent<UxPanel>()) panel->set_alpha(1);
    _elapsedTime = 0;
    // The card is missing until OnTierCard has run; an existing one is refreshed because the
    // player's tier may have changed since.
    if (_tierCardInfo) _tierCardInfo->SetData(Utils::getMyTierIndex(), false);
    Debug::Log("Close Timer Start");
    // Reopening starts a fresh wait, and an older job left running would add its own frames to the
    // same _elapsedTime.
    _coAutoCollectJob.Stop();
    _coAutoCollectJob = StartRoutine(AutoCollect());
}

Routine WINDOW_Offer_New::AutoCollect() {
    _elapsedTime = 0;
    while (true) {
        co_yield NextFrame;
        _elapsedTime += Clock::deltaTime();
        // Time runs on during a purchase; only the closing waits. If one starts at 25 s and fails
        // at 40 s, the window closes on the next frame.
        if (_elapsedTime >= AUTOCOLLECT_WAIT && _bFinishPurchase) {
            OnEscape();
            co_return;
        }
    }
}

void WINDOW_Offer_New::OnClickBuy(int side) {
    if (!m_sOfferInfo) return Debug::LogError("_______ !!!! Err Null SOfferInfo !!!");
    if (!_bFinishPurchase) return;
    _bFinishPurchase = false;
    // The lock stays shut only when Start returns true, and then holds until a failure or one of
    // the result window's callbacks opens it.
    _bFinishPurchase = !purchase_.Start({this, &WINDOW_Offer_New::OnPurchaseFinished},
                                        m_sOfferInfo->GetProductId().at(side), 0);
}

void WINDOW_Offer_New::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply) {
    // A result that purchase_ does not take is left alone, lock included.
    if (!purchase_.Takes()) return;
    if (!success) {
        _bFinishPurchase = true;
        return;
    }
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_Offer_New::SuccessBuy);
    const auto result = WINDOW_SuccessBuy::Register();
    if (const Handle<TopBarBase> bar = TopBarBase::Find()) {
        result->SetBuyResult(0, reply, bar->chips_trans, bar->money,
                             {this, [this] { _bFinishPurchase = true; }}, "", false);
    }
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

void WINDOW_Offer_New::SuccessBuy() {
    _bFinishPurchase = true;
    // Unsubscribes before raising onClose, whose listener in Mini_Offer closes this window and
    // turns the sign back.
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_Offer_New::SuccessBuy);
    onClose().Raise();
}

void WINDOW_Offer_New::CloseWindow() {
    // Closing ends the wait but leaves _bFinishPurchase as it is, so taps stay locked after
    // reopening while a purchase is pending.
    _coAutoCollectJob.Stop();
    WINDOWBase::CloseWindow();
    if (const auto panel = node()->GetComponent<UxPanel>()) panel->set_alpha(0);
}

void WINDOW_Offer_New::OnEscape() {
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Offer_New::Show() {
    GUIController::instance()->OpenWindow(key());
}

void WINDOW_Offer_New::Hide() {
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Offer_New::Active(bool isActive) {
    isActive ? Show() : Hide();
}

void WINDOW_Offer_New::DestroyWindow() {
    m_offerType = {};
    m_sOfferInfo = nullptr;
    WINDOWBase::DestroyWindow();
}
