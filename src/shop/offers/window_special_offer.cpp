/*
 * Sells one of two packs side by side and tells its opener how it ended. SetParameter stores the
 * offer, OpenWindow draws it, and a tap goes through OnClickBuyItem and OnPurchaseFinished to
 * SuccessBuy when the result window reports back. _bProcessing blocks a second purchase and the
 * close button in between. endCallBack gets false from SuccessBuy after a purchase and true from
 * CloseWindow when bBuy is still false, so it has to be registered before the window can close.
 */
#include "shop/offers/window_special_offer.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_label.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr std::string_view kSides[] = {"Left", "Right"};

// By the length of the chips' text, from 0 characters on.
constexpr int kFontSizes[] = {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 36, 54, 50, 46, 36, 42, 40};
constexpr int kLongestFontSize = 36;

}  // namespace

Handle<WINDOW_SpecialOffer> WINDOW_SpecialOffer::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_SpecialOffer>(
        "ui/windows/window_specialoffer", "WINDOW_SpecialOffer", WINDOW_KEY::special_offer);
}

int WINDOW_SpecialOffer::getFontSize(std::string_view text) {
    const size_t length = text.size();
    // A length past the end of the table gets kLongestFontSize, which also keeps the index in
    // range.
    return length < std::size(kFontSizes) ? kFontSizes[length] : kLongestFontSize;
}

void WINDOW_SpecialOffer::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_labelTitle = bg->Get<UxLabel>("Title");
    for (int side = 0; side < ContentsCount; ++side) {
        const Handle<Node> pack = bg->Get(kSides[side]);
        m_labelItemTitle[side] = pack->Get<UxLabel>("Label_Title");
        _ulLabelSum[side] = pack->Get<UxLabel>("Label_Chip");
        m_labelMore[side] = pack->Get<UxLabel>("Badge/Label_More");
        _ulLabelValue[side] = pack->Get<UxLabel>("Badge/Label");
        m_objBtnBuy[side] = pack->Get("BtnBuy");
        _ulLabelPrice[side] = m_objBtnBuy[side]->Get<UxLabel>("Label");
    }
    _myTier1 = bg->Get("Left/TierCard");
    _myTier2 = bg->Get("Right/TierCard");
    WINDOW_SuccessBuy::Register();
    // Taps on the background are swallowed.
    UI::Button::Attach(bg, {this, [] {}});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_SpecialOffer::OnButtonDown_Close});
    // side is captured by value, since the loop variable is gone by the time of a tap.
    for (int side = 0; side < ContentsCount; ++side)
        UI::Button::Attach(m_objBtnBuy[side], {this, [this, side] { OnClickBuyItem(side); }});
    Localize();
}

void WINDOW_SpecialOffer::Localize() {
    // The leading :: is needed: inside the class, Localize names this method and hides the global
    // one with the text keys.
    m_labelTitle->set_text(Utils::GetTableText(::Localize::SPECIAL_OFFER_TITLE));
    for (const Handle<UxLabel>& label : m_labelMore)
        label->set_text(Utils::GetTableText(::Localize::TEXT_VALUE));
    m_labelItemTitle[0]->set_text(Utils::GetTableText(::Localize::SPECIAL_OFFER_TITLE_1));
    m_labelItemTitle[1]->set_text(Utils::GetTableText(::Localize::SPECIAL_OFFER_TITLE_2));
}

void WINDOW_SpecialOffer::SetParameter(Ref<Parameter> parameter) {
    WINDOWBase::SetParameter(parameter);
    if (!parameter) return;
    // A parameter without an offer clears the stored one, while a null parameter, handled above,
    // keeps it.
    m_sOfferInfo = parameter->Has("SOfferInfo") ? parameter->Get<Ref<SOfferInfo>>("SOfferInfo") : nullptr;
    if (!isActive()) return;
    for (int side = 0; side < ContentsCount; ++side) UpdateUIContents(m_sOfferInfo, side);
}

void WINDOW_SpecialOffer::OpenWindow() {
    WINDOWBase::OpenWindow();
    _bProcessing = false;
    Utils::SetCardblueprint(_myTier1,
                            {this,
                             [this](Handle<TierCardInfo> card) {
                                 _tierCardInfo1 = card;
                                 card->SetData(Utils::getMyTierIndex(), false);
                             }},
                            "TierCard");
    Utils::SetCardblueprint(_myTier2,
                            {this,
                             [this](Handle<TierCardInfo> card) {
                                 _tierCardInfo2 = card;
                                 card->SetData(Utils::getMyTierIndex(), false);
                             }},
                            "TierCard");
    // Has to precede the drawing below, which puts CURRRENT_NATION in front of each price.
    UPDATE_NATION();
    for (int side = 0; side < ContentsCount; ++side) UpdateUIContents(m_sOfferInfo, side);
}

void WINDOW_SpecialOffer::UPDATE_NATION() {
    nation = USD;
    // The first call sets the prefix to USD; from then on it matches and the method returns here.
    if (CURRRENT_NATION == USD || CURRRENT_NATION == nation) return;
    CURRRENT_NATION = nation;
    isNationUSD = nation == USD;
}

void WINDOW_SpecialOffer::UpdateUIContents(const Ref<SOfferInfo>& offer, int side) {
    // Without an offer the labels keep what they showed before.
    if (!offer || side < 0 || side >= ContentsCount) return;
    _ulLabelPrice[side]->set_text(Format("{0}{1}", CURRRENT_NATION, offer->GetPrice()[side]));
    _ulLabelValue[side]->set_text(Format("{0}%", offer->GetBRate()[side]));
    const std::string& chips = offer->GetChip()[side];
    _ulLabelSum[side]->set_text(Utils::GetMoneyStringWithColor(
        _ulLabelSum[side], BigInteger::TryParse(chips).value_or(BigInteger()), INCREASETYPE::CHIP_LONG));
    // The size goes by the offer's raw chips text, not by the formatted amount in the label:
    // "5000000" counts as 7 characters and gives 60.
    _ulLabelSum[side]->set_fontSize(getFontSize(chips));
}

void WINDOW_SpecialOffer::OnClickBuyItem(int side) {
    if (!m_sOfferInfo) return Debug::LogError("____ !!! Err Null SOfferInfo !!!");
    if (_bProcessing) return;
    const std::string& productname = m_sOfferInfo->GetProductId().at(side);
    const std::string& chips = m_sOfferInfo->GetChip().at(side);
    // The lambda refers to strings owned by m_sOfferInfo, so it has to run while that offer is
    // still held. If Start returns false, the buttons stay usable.
    _bProcessing = purchase_.Start({this, &WINDOW_SpecialOffer::OnPurchaseFinished}, productname, [&] {
        return IAPPMgr::instance()->BuyProductPurchase(productname, chips);
    });
}

void WINDOW_SpecialOffer::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply) {
    if (!purchase_.Takes()) return;
    if (!success) {
        // Failure unlocks and closes the window, where WINDOW_Offer_New stays open for another
        // try.
        _bProcessing = false;
        return CloseSelf();
    }
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_SpecialOffer::SuccessBuy);
    const Handle<TopBarBase> bar = TopBarBase::Find();
    // Find may come back without a top bar; the result window then gets null for both of its
    // parts.
    WINDOW_SuccessBuy::Register()->SetBuyResult(0, reply, bar ? bar->chips_trans : nullptr,
                                                bar ? bar->money : nullptr, nullptr, "", false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

void WINDOW_SpecialOffer::SuccessBuy() {
    _bProcessing = false;
    // Set ahead of CloseSelf, so that CloseWindow does not follow the false sent below with a
    // true.
    bBuy = true;
    if (endCallBack) endCallBack(false);
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_SpecialOffer::SuccessBuy);
    CloseSelf();
}

void WINDOW_SpecialOffer::CloseWindow() {
    WINDOWBase::CloseWindow();
    if (!bBuy && endCallBack) endCallBack(true);
}

void WINDOW_SpecialOffer::OnButtonDown_Close() {
    // OnEscape comes through here as well, so neither way closes the window while a purchase is
    // pending.
    if (_bProcessing) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_SpecialOffer::DestroyWindow() {
    // Dropped first, so a close during the teardown can no longer reach the opener.
    endCallBack = nullptr;
    m_sOfferInfo = nullptr;
    for (const Handle<Node>& holder : {_myTier1, _myTier2}) {
        if (holder && holder->childCount() > 0) holder->Child(0)->Destroy();
    }
    WINDOWBase::DestroyWindow();
}
