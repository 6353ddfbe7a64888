/*
 * Shows one product's chips, gems and price, and takes its purchase through to the account's list
 * of bought packages. The product's row number, found in Init, drives both the display and the
 * purchase. Nothing is drawn until the tier card has arrived, so both its arrival and each opening
 * trigger a full update. After a successful purchase the window stays busy until the result window
 * reports back, and only then does it record the package and close.
 */
#include "shop/packages/window_one_time_only_package.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

Handle<WINDOW_OneTimeOnlyPackage> WINDOW_OneTimeOnlyPackage::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_OneTimeOnlyPackage>(
        "ui/windows/window_onetime", "WINDOW_OneTimeNew", WINDOW_KEY::onetimeonlypackage);
}

void WINDOW_OneTimeOnlyPackage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE = findTableInAppItemIndex(PRODUCT_NAME_ONE_TIEM_ONLY_PAKAGE);
    isClose = true;
    // The group of chips and gems comes first; the chips alone lie straight under the background.
    m_bgAmount2Obj = node()->FindDescendant("BgAmount2");
    m_bgAmount2_ChipValueLabel = m_bgAmount2Obj->Get<UxLabel>("Label");
    m_bgAmount2_GemValueLabel = m_bgAmount2Obj->Get<UxLabel>("Label_Gem");
    bg_trans = node()->Get("Bg");
    _tierCardRoot = bg_trans->Get("TierCard");
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_OneTimeOnlyPackage::OnTierCard});

    WINDOWBase_Package::Init(key, parent, sortingLayerName);

    // OnTierCard fills the same two labels, so these lines only fetch what is still empty,
    // whichever of the two comes first.
    if (!_ChipLabels[CHIP_SUM]) _ChipLabels[CHIP_SUM] = bg_trans->Get<UxLabel>("BgAmount2/Label");
    if (!_PricesLabel) _PricesLabel = bg_trans->Get<UxLabel>("BtnBuy/Label");
    UI::Button::Attach(bg_trans->Get("BtnClose"), {this, &WINDOW_OneTimeOnlyPackage::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(bg_trans->Get("BtnBuy"), {this, &WINDOW_OneTimeOnlyPackage::OnButtonDown_Buy});
    bg_trans->Get<UxLabel>("BtnBuy/Label_All")->set_text(Utils::GetTableText(Localize::ALL_FOR_TEXT));
}

// The labels are fetched here as well because UPDATE_UI writes to them at once, and the card may
// arrive before Init has reached its own lookups.
void WINDOW_OneTimeOnlyPackage::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    _ChipLabels[CHIP_SUM] = node()->Get<UxLabel>("Bg/BgAmount2/Label");
    _PricesLabel = node()->Get<UxLabel>("Bg/BtnBuy/Label");
    UPDATE_UI();
}

void WINDOW_OneTimeOnlyPackage::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    _bProcessing = false;
    UPDATE_UI();
}

void WINDOW_OneTimeOnlyPackage::UPDATE_UI() {
    // An opening that comes before the card changes nothing on screen; OnTierCard makes up for it
    // by calling this again.
    if (!_tierCardInfo) return;
    _tierCardInfo->SetData(Utils::getMyTierIndex(), false);
    UPDATE_CHIPS(0, 0);
    UPDATE_NATION();
}

void WINDOW_OneTimeOnlyPackage::UPDATE_CHIPS(float, float) {
    const auto& rows = DB::Table().inapppackageinfo;
    // The product number is used as a row index, so it must lie from 0 to count - 1: with 20 rows,
    // 19 passes and 20 is logged and left. The member starts at -1, which is refused too.
    if (PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE < 0 || PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE >= rows.count()) {
        Debug::LogError(Format("_____ !!!! Err InAppPackageInfo Null PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE =  {0}",
                               PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE));
        return;
    }
    const Ref<InAppPackageInfo> row = rows[PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE];
    const std::string chips = GetChipsIncress(row->basechips);
    // The two layouts exclude each other. With baseGem 0 the gem group is hidden and the chips
    // stand alone; with baseGem 5 the chips-only group is hidden, and the other shows the chips
    // and "5". Both branches set both groups, so an earlier state cannot linger.
    if (row->baseGem < 1) {
        m_bgAmount2Obj->SetActive(false);
        _ChipLabels[CHIP_SUM]->node()->parent()->SetActive(true);
        _ChipLabels[CHIP_SUM]->set_text(chips);
    } else {
        _ChipLabels[CHIP_SUM]->node()->parent()->SetActive(false);
        m_bgAmount2Obj->SetActive(true);
        m_bgAmount2_ChipValueLabel->set_text(chips);
        m_bgAmount2_GemValueLabel->set_text(Format("{0}", row->baseGem));
    }
}

void WINDOW_OneTimeOnlyPackage::UPDATE_NATION() {
    if (PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE < 0) return;
    const Ref<InAppPackageInfo> row = getProduct(PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE);
    _PricesLabel->set_text(Format("{0}{1}", USD, row->priceusd));
}

void WINDOW_OneTimeOnlyPackage::OnButtonDown_Buy() {
    // A negative product number means there is no row to buy, so getProduct is not asked for one.
    if (_bProcessing || PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE < 0) return;
    _bProcessing = packagePurchase_.Start({this, &WINDOW_OneTimeOnlyPackage::OnPurchaseFinished},
                                          getProduct(PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE)->productname, 0);
}

void WINDOW_OneTimeOnlyPackage::OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack) {
    if (!packagePurchase_.Takes()) return;
    // Failure needs no result window: the buttons are released and close reports false.
    if (!bSucPurchase) {
        _bProcessing = false;
        return close(false);
    }
    // The handler is added before the result window opens, so that its event cannot be missed.
    // _bProcessing stays set meanwhile, which keeps this window's close button idle until
    // SuccessBuy or the callback below clears it.
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_OneTimeOnlyPackage::SuccessBuy);
    const Handle<TopBarBase> bar = TopBarBase::Find();
    WINDOW_SuccessBuy::Register()->SetBuyResult(PRODUCT_ID_ONE_TIEM_ONLY_PAKAGE, ack,
                                                bar ? bar->chips_trans : nullptr, bar ? bar->money : nullptr,
                                                {this,
                                                 [this] {
                                                     _bProcessing = false;
                                                     AddToBought();
                                                 }},
                                                "", false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

void WINDOW_OneTimeOnlyPackage::SuccessBuy() {
    _bProcessing = false;
    // The event is static and shared by other windows. Without this removal, a later purchase made
    // elsewhere would record this package again and close this window.
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_OneTimeOnlyPackage::SuccessBuy);
    AddToBought();
    close(true);
}

void WINDOW_OneTimeOnlyPackage::AddToBought() const {
    DB::Account().onlyOnePackageList.Add(ToLower(PRODUCT_NAME_ONE_TIEM_ONLY_PAKAGE));
}

void WINDOW_OneTimeOnlyPackage::close(bool isSuccess) {
    // In event mode the window does not close itself: SuccessCallback receives the outcome and the
    // window's key instead.
    if (!mode_event) {
        GUIController::instance()->CloseWindow(key());
    } else if (SuccessCallback) {
        SuccessCallback(isSuccess, key());
    }
}

void WINDOW_OneTimeOnlyPackage::OnButtonDown_Close() {
    // Leaving by the button closes directly, even in event mode, so SuccessCallback is not told of
    // it.
    if (_bProcessing) return;
    GUIController::instance()->CloseWindow(key());
}
