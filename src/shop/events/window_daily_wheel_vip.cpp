#include "shop/events/window_daily_wheel_vip.h"

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/prizes/proc_wheel.h"
#include "hud/proc_event.h"
#include "model/db/account.h"
#include "model/event_replies.h"
#include "model/tables/shop_records.h"
#include "platform/core/answer.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Set while a spin may have been paid for and not played: the app can end between the store's payment, the
// lobby's receipt and the spin. The next offer asks the service for that spin before anything is sold.
std::string UnplayedSpinKey() {
    return Format("VIP_WHEEL_UNPLAYED_{0}", DB::Account().usn.value());
}

}  // namespace

Handle<WINDOW_DailyWheelVIP> WINDOW_DailyWheelVIP::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_DailyWheelVIP>(
        "ui/windows/window_wheel", "WINDOW_WHEELVIP", WINDOW_KEY::dailywheel_vip);
}

void WINDOW_DailyWheelVIP::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    stage_.Bind(node(), *this);
    obj_btn_buy = node()->Get("Offer/Panel/BtnBuy");
    obj_btn_close = node()->Get("Offer/BtnClose");
    obj_close_popup = node()->Get("Offer/AreYouSure");
    obj_btn_popup_buy = obj_close_popup->Get("BtnSpin");
    if (const Ref<InAppPackageInfo> item = findTableInAppItem(ITEM_PID)) {
        const std::string price = GetPrice(item->productname, item->priceusd);
        obj_btn_buy->Get<UxLabel>("Label")->set_text(price);
        // The second offer sells the same spin: its button says what it costs, as the first one does.
        obj_btn_popup_buy->Get<UxLabel>("Label")->set_text(
            Format(Utils::GetTableText("VIP_WHEEL_SPIN"), price));
    }
}

void WINDOW_DailyWheelVIP::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    if (windowBlack) windowBlack->node()->SetActive(isOpenedForOwed_);
    stage_.Reset(VipWheelStage::MODE_NONE);
    _bFinishPurchase = true;
    obj_close_popup->SetActive(false);
    obj_btn_buy->SetActive(true);
    obj_btn_close->SetActive(true);
    node()->Get("Offer")->SetActive(true);
    UI::Button::Attach(stage_.tf_btn_collect, {this, &WINDOW_DailyWheelVIP::OnClickCollect});
    UI::Button::Attach(obj_btn_buy, {this, &WINDOW_DailyWheelVIP::OnClickBuy});
    UI::Button::Attach(obj_btn_popup_buy, {this, &WINDOW_DailyWheelVIP::OnClickBuy});
    UI::Button::Attach(obj_btn_close, {this, &WINDOW_DailyWheelVIP::OnClickClose});
    SoundController::instance()->PlaySFX("E_Lobby_Com_Dailywheelshow");
    isOwedLeft_ = false;
    if (StoredSettings::HasKey(UnplayedSpinKey())) PlayUnplayedSpin();
}

bool WINDOW_DailyWheelVIP::OweSpin() {
    StoredSettings::SetString(UnplayedSpinKey(), "Y");
    const auto window =
        GUIController::instance()->GetWindow<WINDOW_DailyWheelVIP>(WINDOW_KEY::dailywheel_vip);
    if (!window || !window->isActive()) return false;
    // A purchase or a spin of its own is under way: the mark must outlast it.
    if (!window->_bFinishPurchase || window->stage_.mode != VipWheelStage::MODE_NONE) {
        window->isOwedLeft_ = true;
        return true;
    }
    window->obj_close_popup->SetActive(false);
    window->PlayUnplayedSpin();
    return true;
}

void WINDOW_DailyWheelVIP::OpenForOwedSpin() {
    if (!StoredSettings::HasKey(UnplayedSpinKey())) return;
    const auto window = Register();
    if (!window || window->isActive()) return;
    window->isOpenedForOwed_ = true;
    GUIController::instance()->OpenWindow(WINDOW_KEY::dailywheel_vip);
}

Handle<WINDOW_DailyWheelVIP> WINDOW_DailyWheelVIP::OpenedForOwedSpin() {
    const auto window =
        GUIController::instance()->GetWindow<WINDOW_DailyWheelVIP>(WINDOW_KEY::dailywheel_vip);
    return window && window->isOpenedForOwed_ ? window : nullptr;
}

void WINDOW_DailyWheelVIP::PlayUnplayedSpin() {
    isAskingUnplayed_ = true;
    _bFinishPurchase = false;
    obj_btn_buy->SetActive(false);
    obj_btn_close->SetActive(false);
    Job::Make(SendWheelData());
}

void WINDOW_DailyWheelVIP::OnClickClose() {
    if (obj_close_popup->activeSelf()) return CloseSelf();
    obj_btn_buy->SetActive(false);
    obj_close_popup->SetActive(true);
}

void WINDOW_DailyWheelVIP::OnClickBuy() {
    Debug::Log("OnClickBuy");
    if (!_bFinishPurchase) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const Ref<InAppPackageInfo> item = findTableInAppItem(ITEM_PID);
    if (!item) return;
    _bFinishPurchase = false;
    obj_close_popup->SetActive(false);
    obj_btn_buy->SetActive(false);
    obj_btn_close->SetActive(false);
    Buy(item);
    // A purchase that could not start has no outcome: the offer comes back at once.
    if (!buying_) return ShowOffer();
    StoredSettings::SetString(UnplayedSpinKey(), "Y");
}

void WINDOW_DailyWheelVIP::ShowOffer() {
    obj_btn_buy->SetActive(true);
    obj_btn_close->SetActive(true);
    _bFinishPurchase = true;
}

void WINDOW_DailyWheelVIP::BuyOK(bool bSucPurchase) {
    if (!bSucPurchase) {
        if (!isOwedLeft_) StoredSettings::DeleteKey(UnplayedSpinKey());
        return ShowOffer();
    }
    Job::Make(SendWheelData());
}

Routine WINDOW_DailyWheelVIP::SendWheelData() {
    const Ref<InAppPackageInfo> item = findTableInAppItem(ITEM_PID);
    Answer<std::optional<std::string>> text;
    co_yield ProcEvent::Post(
        "always_purchase.php",
        Json::Array({Format("{0}", DB::Account().usn.value()), item ? item->event_key : ""}),
        text.Receiver());
    ResultWheelData(text.value());
}

void WINDOW_DailyWheelVIP::ResultWheelData(std::optional<std::string> data) {
    const std::optional<Json> reply = ProcEvent::Granted(data);
    const auto spin = reply ? EventReplies::WheelSpinOf(*reply) : std::nullopt;
    const bool wasAskingUnplayed = std::exchange(isAskingUnplayed_, false);
    // Unanswered, the spin may still have been played and credited after the game stopped waiting, and the
    // service then has none left to play when asked again: the balances are taken again when the window
    // closes.
    if (!data) isUnsettled_ = true;
    // A spin that was asked for after a payment stays owed when it is refused. One that was only asked for in
    // case is not owed once the service has answered no, or it would have been played, and may still be when
    // no answer came; one that was played may not have been the last.
    if (!spin && (!wasAskingUnplayed || !data)) isOwedLeft_ = true;
    if (spin ? !wasAskingUnplayed && !isOwedLeft_ : wasAskingUnplayed && data.has_value())
        StoredSettings::DeleteKey(UnplayedSpinKey());
    // Opened for a spin owed, it sells nothing: with none to play it goes, and the next offer asks again.
    if (!spin) return isOpenedForOwed_ ? CloseSelf() : ShowOffer();
    stage_.SetResult(spin->idx, spin->base, spin->win);
    node()->Get("Offer")->SetActive(false);
    stage_.SetMode(VipWheelStage::MODE_APPEAR);
}

void WINDOW_DailyWheelVIP::OnFrame() {
    WINDOWBase_Package::OnFrame();
    if (!stage_.Step()) return;
    stage_.SetMode(VipWheelStage::MODE_NONE);
    CloseSelf();
}

void WINDOW_DailyWheelVIP::OnClickCollect() {
    stage_.Collect();
}

void WINDOW_DailyWheelVIP::CloseWindow() {
    stage_.CreditUncollected();
    if (std::exchange(isUnsettled_, false)) Job::Make(ProcEvent::Reflash());
    isOpenedForOwed_ = false;
    ProcWheel::Close();
    WINDOWBase_Package::CloseWindow();
}
