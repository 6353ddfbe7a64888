/*
 * Two shop windows, each selling one product of the table through its own OwnPurchase. The labels
 * are filled from the product's row once the widgets are found, and again at each opening.
 * Starting a purchase sets _bProcessing, which holds off a second purchase and the close button
 * until an answer is taken. A failure closes the window; a success opens the success window, whose
 * shared event then runs SuccessBuy and closes the package behind it. The second window also hangs
 * on the UTC clock from its opening to its closing, and closes when its sale runs out.
 */
#include "shop/packages/window_chip_gems_package.h"

#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/shop_records.h"
#include "net/records/account_records.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "shop/packages/time_left.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/window_base_package.h"

namespace {

// Both windows are loaded from this one pack and differ by asset name and key.
constexpr std::string_view kChipGemsPack = "ui/windows/window_packages";

// Shown as the package windows show a product's chips: raised by the player's rates, cut to four digits.
std::string ChipsText(const InAppPackageInfo& row) {
    return Utils::GetMoneyStringWithColor(nullptr, WINDOWBase_Package::GetChipsIncressChip(row.basechips),
                                          INCREASETYPE::CHIP_LONG);
}

// None when the table is shorter.
Ref<InAppPackageInfo> RowAt(int index) {
    // Products are addressed by position, so index 13 needs at least 14 rows. A negative index or
    // one past the end gives null, which callers have to check before reading the row.
    const auto& rows = DB::Table().inapppackageinfo;
    return index >= 0 && index < rows.count() ? rows[index] : nullptr;
}

// Fills the success window before opening it. Without a top bar, the targets for chips and money
// are null. onOk may be null, as the X3 window passes it: that window relies on the success event
// alone.
void ShowResult(int index, Ref<CLLSBuyItemAck> ack, Action<> onOk) {
    const Handle<TopBarBase> bar = TopBarBase::Find();
    WINDOW_SuccessBuy::Register()->SetBuyResult(index, std::move(ack), bar ? bar->chips_trans : nullptr,
                                                bar ? bar->money : nullptr, std::move(onOk), "", false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

}  // namespace

Handle<WINDOW_ChipGemsPackage> WINDOW_ChipGemsPackage::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_ChipGemsPackage>(
        kChipGemsPack, "WINDOW_ChipGemsPackage", WINDOW_KEY::chipgempackage);
}

void WINDOW_ChipGemsPackage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    isClose = true;
    isDestroy = false;
    _rootBg = node()->Get("Bg");
    _tierCardRoot = _rootBg->Get("TierCard");
    // The card arrives through the callback. Should that happen during this call, the labels are
    // not found yet and UPDATE_UI returns early; the call at the end of Init then makes up for it.
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_ChipGemsPackage::OnTierCard});
    WINDOWBase::Init(key, parent, sortingLayerName);
    _RewordLabels = {_rootBg->Get<UxLabel>("Chip/Ico/Label"), _rootBg->Get<UxLabel>("Gem/Ico/Label")};
    // The order matters to UPDATE_NATION: the first three show the present price, the last one the
    // former price.
    _PricesLabel = {_rootBg->Get<UxLabel>("Chip/BgCost/Label"), _rootBg->Get<UxLabel>("Gem/BgCost/Label"),
                    _rootBg->Get<UxLabel>("BtnBuy/Label"), _rootBg->Get<UxLabel>("Label_Was")};
    _PricesLine = _rootBg->Get<UxWidget>("Label_Was/Line");
    UI::Button::Attach(_rootBg->Get("BtnClose"), {this, &WINDOW_ChipGemsPackage::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(_rootBg->Get("BtnBuy"), {this, &WINDOW_ChipGemsPackage::OnButtonDown_Buy},
                       {.addScaleAni = false});
    WINDOW_SuccessBuy::Register();
    UPDATE_UI();
}

void WINDOW_ChipGemsPackage::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    UPDATE_UI();
}

void WINDOW_ChipGemsPackage::OpenWindow() {
    WINDOWBase::OpenWindow();
    // A flag left over from an earlier showing would block both buying and closing.
    _bProcessing = false;
    UPDATE_UI();
}

void WINDOW_ChipGemsPackage::UPDATE_UI() {
    // Reached from Init, OpenWindow and OnTierCard in whichever order they come, so it waits until
    // both the card and the labels are there.
    if (!_tierCardInfo || !_RewordLabels[LABEL_CHIP]) return;
    // The card is redrawn only when the tier has changed. The stored index starts at -1, so a
    // first tier of 0 counts as a change.
    if (Utils::getMyTierIndex() != INDEX_CURRENT_TIER_LVEL) {
        INDEX_CURRENT_TIER_LVEL = Utils::getMyTierIndex();
        _tierCardInfo->SetData(INDEX_CURRENT_TIER_LVEL, false);
    }
    UPDATE_CHIPS();
    UPDATE_NATION();
}

// Worked out anew at each update, since the player's rates may have changed. The gems come from
// baseGem, not from the table's row.
void WINDOW_ChipGemsPackage::UPDATE_CHIPS() {
    const Ref<InAppPackageInfo> row = RowAt(PRODUCT_ID_CHIP_AND_GEM_PAKAGE);
    if (!row) return;
    _RewordLabels[LABEL_CHIP]->set_text(ChipsText(*row));
    _RewordLabels[LABEL_GEM]->set_text(
        Utils::GetMoneyStringWithColor(nullptr, BigInteger(baseGem), INCREASETYPE::GEM_SHORT));
}

void WINDOW_ChipGemsPackage::UPDATE_NATION() {
    const Ref<InAppPackageInfo> row = RowAt(PRODUCT_ID_CHIP_AND_GEM_PAKAGE);
    // CURRRENT_NATION marks the prices as written, so they are set once per window. It is set only
    // after the row was found: while the row is missing, a later update tries again.
    if (!row || CURRRENT_NATION == USD) return;
    CURRRENT_NATION = USD;
    for (int i = 0; i < 3; ++i) _PricesLabel[i]->set_text(Format("{0}{1}", USD, row->priceusd));
    // The former price is not in the table but is twice the present one: a price of 5 is shown
    // beside a former price of 10.
    _PricesLabel[3]->set_text(Format("[b]{0}{1}", USD, row->priceusd * 2));
    // Comes after set_text, because the line has to follow the label's new extent.
    _PricesLine->UpdateAnchors();
}

void WINDOW_ChipGemsPackage::OnButtonDown_Buy() {
    const Ref<InAppPackageInfo> row = RowAt(PRODUCT_ID_CHIP_AND_GEM_PAKAGE);
    if (_bProcessing || !row) return;
    // The flag takes the answer of Start: if no purchase was started, the window can still be used
    // and closed.
    _bProcessing = purchase_.Start({this, &WINDOW_ChipGemsPackage::OnPurchaseFinished}, row->productname, 0);
}

void WINDOW_ChipGemsPackage::OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack) {
    // An answer that purchase_ does not take is dropped before it can change the window's state.
    if (!purchase_.Takes()) return;
    if (!bSucPurchase) {
        _bProcessing = false;
        if (_failCallback) _failCallback();
        GUIController::instance()->CloseWindow(key());
        return;
    }
    // Subscribed before the success window opens, so that its event finds the handler in place.
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_ChipGemsPackage::SuccessBuy);
    // This callback records the purchase but leaves the package open; closing it is up to
    // SuccessBuy.
    ShowResult(PRODUCT_ID_CHIP_AND_GEM_PAKAGE, ack, {this, [this] {
                                                         _bProcessing = false;
                                                         AddToBought();
                                                     }});
}

void WINDOW_ChipGemsPackage::SuccessBuy() {
    _bProcessing = false;
    // The event is shared by the package windows. A handler left on it would run again when
    // another product is bought.
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_ChipGemsPackage::SuccessBuy);
    AddToBought();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_ChipGemsPackage::AddToBought() const {
    const Ref<InAppPackageInfo> row = RowAt(PRODUCT_ID_CHIP_AND_GEM_PAKAGE);
    // Stored in lower case, so a lookup in this list has to use the lower-case name too.
    if (row) DB::Account().onlyOnePackageList.Add(ToLower(row->productname));
}

void WINDOW_ChipGemsPackage::OnButtonDown_Close() {
    // Also the way of the escape key. While a purchase is running nothing happens, so its answer
    // still finds the window open.
    if (_bProcessing) return;
    if (_failCallback) _failCallback();
    GUIController::instance()->CloseWindow(key());
}

Handle<WINDOW_X3Pakage> WINDOW_X3Pakage::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_X3Pakage>(kChipGemsPack, "WINDOW_X3Pakage",
                                                                    WINDOW_KEY::x3Pakage);
}

void WINDOW_X3Pakage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    // Looked up before the card is asked for, because OnTierCard leads to code that reads the
    // index. A negative value means that the product is not in the table.
    PRODUCT_ID_X3_PAKAGE = WINDOWBase_Package::findTableInAppItemIndex(PRODUCT_NAME_X3_PAKAGE);
    bg_trans = node()->Get("Bg");
    _tierCardRoot = bg_trans->Get("TierCard");
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_X3Pakage::OnTierCard});
    WINDOWBase::Init(key, parent, sortingLayerName);
    // In the order of the UI_CHAPS constants: former amount, tripled amount, and its outline.
    _ulLabelChips = {bg_trans->Get<UxLabel>("Label_Was"), bg_trans->Get<UxLabel>("Label"),
                     bg_trans->Get<UxLabel>("Label2")};
    _ulLabelLimitSec = bg_trans->Get<UxLabel>("Time/Label_Time");
    _ulLabelPrice = bg_trans->Get<UxLabel>("BtnBuy/Label");
    bg_trans->Get<UxLabel>("Label_Caution")->set_text(Utils::GetTableText(Localize::X3_CAUTION));
    bg_trans->Get<UxLabel>("Time/Label")->set_text(Utils::GetTableText(Localize::END_IN_TEXT));
    UI::Button::Attach(bg_trans->Get("BtnClose"), {this, &WINDOW_X3Pakage::OnButtonDown_Close});
    UI::Button::Attach(bg_trans->Get("BtnBuy"), {this, [this] { OnButtonDown_Buy(PRODUCT_NAME_X3_PAKAGE); }},
                       {.addScaleAni = false});
    WINDOW_SuccessBuy::Register();
    UPDATE_UI();
}

void WINDOW_X3Pakage::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    UPDATE_UI();
}

void WINDOW_X3Pakage::OpenWindow() {
    WINDOWBase::OpenWindow();
    _bProcessing = false;
    // The sale is searched for only until one is found; later openings keep the same item. The
    // name is compared exactly, including case.
    if (!LimitItem && PRODUCT_ID_X3_PAKAGE >= 0) {
        const std::string& product = WINDOWBase_Package::getProduct(PRODUCT_ID_X3_PAKAGE)->productname;
        for (const Ref<LIMIT_TIME_ITEM_INFO>& item : DB::Account().limitTimePakages.items()) {
            if (item->m_szProductId != product) continue;
            LimitItem = item;
            break;
        }
    }
    // Without a sale of its own it has no time left.
    limitTime = LimitItem ? LimitItem->m_tLimitEndTime : 0;
    UPDATE_UI();
    // CloseWindow builds an Action from the same object and method to take this one off the clock,
    // so the two must stay alike.
    const Action<> tick{this, &WINDOW_X3Pakage::LimitTime};
    UTCTimer::instance().AddTicTocCheckCallback(tick);
    // Its first run, at once, may have closed the window before the clock listed it.
    if (!CheckOpen()) UTCTimer::instance().SubTicTocCheckCallback(tick);
}

void WINDOW_X3Pakage::UPDATE_UI() {
    // Unlike in the chips and gems window, a missing tier card holds back only the card, not the
    // labels.
    if (!_ulLabelChips[UI_CHAPS_X3]) return;
    if (_tierCardInfo && Utils::getMyTierIndex() != INDEX_CURRENT_TIER_LVEL) {
        INDEX_CURRENT_TIER_LVEL = Utils::getMyTierIndex();
        _tierCardInfo->SetData(INDEX_CURRENT_TIER_LVEL, false);
    }
    UPDATE_LABELS();
    UPDATE_NATION();
}

void WINDOW_X3Pakage::UPDATE_LABELS() {
    if (PRODUCT_ID_X3_PAKAGE < 0) return;
    // The table holds the tripled amount, so the former one is a third of it after the player's
    // rates: 3,000,000 raised chips are shown beside 1,000,000. The division is between whole
    // numbers and drops a remainder.
    const BigInteger chips = WINDOWBase_Package::GetChipsIncressChip(
        WINDOWBase_Package::getProduct(PRODUCT_ID_X3_PAKAGE)->basechips);
    const std::string shown = Utils::GetMoneyStringWithColor(nullptr, chips, INCREASETYPE::CHIP_LONG);
    _ulLabelChips[UI_CHAPS_X3]->set_text(shown);
    _ulLabelChips[UI_CHAPS_X3_OUT_LINE]->set_text(shown);
    _ulLabelChips[UI_CHAPS_BASE]->set_text(
        Utils::GetMoneyStringWithColor(nullptr, chips / BigInteger(3), INCREASETYPE::CHIP_LONG));
}

void WINDOW_X3Pakage::UPDATE_NATION() {
    // Written once, like the prices of the other window, and not before the product is known.
    if (PRODUCT_ID_X3_PAKAGE < 0 || CURRRENT_NATION == USD) return;
    CURRRENT_NATION = USD;
    _ulLabelPrice->set_text(
        Format("{0}{1}", USD, WINDOWBase_Package::getProduct(PRODUCT_ID_X3_PAKAGE)->priceusd));
}

void WINDOW_X3Pakage::LimitTime() {
    // Runs from the clock. With a limitTime of 0 there is no time left, so the first run closes
    // the window.
    if (!ShowTimeLeft(_ulLabelLimitSec, limitTime)) GUIController::instance()->CloseWindow(key());
}

void WINDOW_X3Pakage::OnButtonDown_Buy(std::string_view productId) {
    if (_bProcessing) return;
    _bProcessing = purchase_.Start({this, &WINDOW_X3Pakage::OnPurchaseFinished}, std::string(productId), 0);
}

void WINDOW_X3Pakage::OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack) {
    if (!purchase_.Takes()) return;
    if (!bSucPurchase) {
        _bProcessing = false;
        // The opener is not called here: bBuy is still false, so CloseWindow reports the leaving.
        GUIController::instance()->CloseWindow(key());
        return;
    }
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_X3Pakage::SuccessBuy);
    ShowResult(PRODUCT_ID_X3_PAKAGE, ack, nullptr);
}

void WINDOW_X3Pakage::SuccessBuy() {
    if (endCallBack) endCallBack(false);
    _bProcessing = false;
    // Set before the window closes; otherwise CloseWindow would tell the opener true right after
    // the false above.
    bBuy = true;
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_X3Pakage::SuccessBuy);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_X3Pakage::OnButtonDown_Close() {
    if (_bProcessing) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_X3Pakage::CloseWindow() {
    // Taken off the clock first, whichever way the window closes, so that LimitTime does not go on
    // running for a closed window.
    UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_X3Pakage::LimitTime});
    WINDOWBase::CloseWindow();
    // Told after the base has closed the window. A purchase was already reported by SuccessBuy.
    if (!bBuy && endCallBack) endCallBack(true);
}
