/*
 * Shows a wheel's win with its product and reports the back button through onClickBack. Init looks
 * up the labels, so it has to run before the popup is shown. The button hides nothing itself; that
 * is left to whoever listens.
 */
#include "slot/bonus/nalias_wheel/window_slot_nalias_wheel_popup.h"

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

namespace {

constexpr int kPayLines = 9;

}  // namespace

void WINDOW_SlotNaliasWheel_Popup::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    popup_ = node()->Get("BonusGame/PopUp_BonusResult");
    total_ = popup_->Get<UxLabel>("PopUpBack/Label_Value");
    product_ = popup_->Get<UxLabel>("PopUpBack/Label_Coin2");
    UI::Button::Attach(popup_->Get("PopUpBack/Btn_BackToGame"),
                       {this, &WINDOW_SlotNaliasWheel_Popup::OnClick_Back});
}

// The total is shown as given and not compared with the product. The bet is spread over nine
// lines: a lineBet of 900 with value 20 reads "20 X 100".
void WINDOW_SlotNaliasWheel_Popup::BonusGameResultPopupShow(const BigInteger& total,
                                                            const BigInteger& lineBet, int value) {
    total_->set_text(total.ToString());
    product_->set_text(Format("{0} X {1}", value, lineBet / kPayLines));
    popup_->SetActive(true);
}

void WINDOW_SlotNaliasWheel_Popup::BonusGameResultPopupHide() {
    popup_->SetActive(false);
    total_->set_text("");
    product_->set_text("");
}

void WINDOW_SlotNaliasWheel_Popup::OnClick_Back() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickBack.Raise();
}
