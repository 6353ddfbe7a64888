/*
 * Presents the mascot's pop-up one step at a time. NaliaPopupOpen settles what the step before
 * left unpaid, resets the message and slides it in, with a fade first unless one step follows
 * another; the buttons take taps once the slide has ended. A tap then leads to the step's action,
 * or to the callback and a fade-out that closes the window. The step type, the callback and the
 * unpaid amount are shared by these methods, so their order matters whenever a step replaces
 * another.
 */
#include "hud/nalia/window_nalia.h"

#include "flow/info/game_info_control.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/packet.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/game/slot.h"
#include "platform/core/immortal.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/windows/window_tooltip_controller.h"

using Utils::GetTableText;

namespace {

using Popup = NALIA_POPUP_TYPE;
using enum NALIA_POPUP_TYPE;

constexpr float kLighterBackdrop = 0.5882353f;
constexpr Color kBlack{0, 0, 0, 1};
constexpr std::string_view kShownKey = "";
constexpr std::string_view kConfirmedKey = "_OK";

// The stored notice of a reward that the game server paid as it told of it, which the step tells of.
Ref<QZPacketBase> PaidNotice(Popup type) {
    // Both rescue steps get the same object, which is how NaliaPopupOpen knows that the second
    // goes on with the first one's reward.
    switch (type) {
        case SPECIALUSER_MONEY: return DB::Packet().clgSSpecialBonusNt.value();
        case ALLIN_RESCUE1:
        case ALLIN_RESCUE2: return DB::Packet().clgsSlotPayAllInRewardNT.value();
        default: return nullptr;
    }
}

BigInteger RewardOf(const QZPacketBase& notice) {
    if (const auto* bonus = dynamic_cast<const CLGSSpecialBonusNt*>(&notice))
        return BigInteger::TryParse(bonus->m_bigSpecialBonusReward).value_or(0);
    // The reference cast throws for another type of packet, so this takes just the notices that
    // PaidNotice returns.
    return BigInteger::TryParse(dynamic_cast<const CLGSSlotPayAllInRewardNT&>(notice).m_iRewardMoney)
        .value_or(0);
}

}  // namespace

ActionList<>& WINDOW_Nalia::onConnectFacebook() {
    // A type of its own, so that Immortal is asked for an instance that belongs to this event.
    struct Event : ActionList<> {};
    return Immortal<Event>();
}

BigInteger WINDOW_Nalia::Untold() {
    const auto window = GUIController::instance()->GetWindow<WINDOW_Nalia>(WINDOW_KEY::nalia);
    // No window means that nothing is left to tell, so the answer is zero.
    return window ? window->unpaid_ : BigInteger();
}

void WINDOW_Nalia::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_topbar = WINDOW_TopBar::Register();

    fade_ = node()->GetComponent<UxTweenAlpha>();
    black_ = node()->Get<UxTexture>("Black");
    const Handle<Node> alpha = node()->Get("Bg/Message/Alpha");
    messageAlpha_ = alpha->GetComponent<UxTweenAlpha>();
    messageSlide_ = alpha->GetComponent<UxTweenPosition>();
    message_ = alpha->Get<UxLabel>("Label");
    alpha->Get<UxLabel>("Name")->set_text(GetTableText(Localize::NALIA_NAME));
    btnRed_ = alpha->Get("BtnRed");
    btnBlue_ = alpha->Get("BtnBlue");
    btnPink_ = alpha->Get("BtnPink");
    reward_ = alpha->Get<UxLabel>("ChipLabel");
    icoChip_ = alpha->Get("ChipLabel/IcoChip");
    icoGem_ = alpha->Get("ChipLabel/IcoGem");
    banner_ = node()->Get("Bg/Message/GetFree3MChips");
    reward_->set_text("");
    reward_->node()->SetActive(false);

    UI::Button::Attach(btnRed_, {this, &WINDOW_Nalia::OnButtonDown_BtnLeft});
    // Blue and pink share one handler: what a confirmation does depends on _curType, not on the
    // button.
    UI::Button::Attach(btnBlue_, {this, &WINDOW_Nalia::OnButtonDown_BtnRight});
    UI::Button::Attach(btnPink_, {this, &WINDOW_Nalia::OnButtonDown_BtnRight});
}

void WINDOW_Nalia::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Invisible at first, until the fade that NaliaPopupOpen replays brings the window in.
    node()->GetComponent<UxPanel>()->set_alpha(0);
}

void WINDOW_Nalia::NaliaPopupOpen(Popup type, bool isNext, Action<bool> callback) {
    // The servers have paid the all-in reward before she tells of it. Whatever ends her telling, it reaches
    // the balance.
    // So has the game server paid the special bonus and the rescue, which she may tell of over two steps, or
    // again when a table asks her to.
    const Ref<QZPacketBase> notice = PaidNotice(type);
    const bool isStillTelling = notice && notice == unpaidNotice_;
    // This has to come before unpaid_ is written below, or an amount still untold would be lost.
    // With 500 left from a bonus, opening ALL_IN_POPUP1 credits the 500 and then stores
    // ALL_IN_REWARD; ALL_IN_POPUP2 skips the payment and goes on with that stored amount.
    if (type != ALL_IN_POPUP2 && !isStillTelling) PayUnpaid();
    if (type == ALL_IN_POPUP1) unpaid_ = Define::ConstValue::ALL_IN_REWARD;
    if (notice && !isStillTelling) {
        unpaidNotice_ = notice;
        unpaid_ = RewardOf(*notice);
    }
    if (unpaid_ > 0) RegisterCloseCallback({this, &WINDOW_Nalia::PayUnpaid});
    AwaitTutorialReward(RewardWaitOf(type));
    if (awaitedReward_ != 0) RegisterCloseCallback({this, &WINDOW_Nalia::LeaveTutorialReward});
    _curType = type;
    _bCallBack = std::move(callback);
    // A callback that captured the former number can tell that its step is over. The request of
    // that step is stopped as well, so that it cannot act on the new one.
    ++opening_;
    request_.Stop();
    for (const Handle<Node>& button : {btnRed_, btnBlue_, btnPink_}) button->SetActive(false);
    EnableButtons(false);
    messageAlpha_->Replay();
    messageAlpha_->set_enabled(false);
    messageSlide_->Replay();
    messageSlide_->set_enabled(false);
    message_->set_text("");
    message_->set_color(kBlack);
    black_->set_alpha(
        type == BLACKJACK_TUTORIAL_GOODLUCK || type == BLACKJACK_TUTORIAL_COMPLETE ? kLighterBackdrop : 1.f);

    const auto slideIn = [this] {
        messageAlpha_->PlayForward();
        messageSlide_->PlayForward();
        SetNaliaPopup();
        // Until the slide has ended the colliders stay off, so a tap on a moving button does
        // nothing.
        messageSlide_->onFinished.Set(this, [this] { EnableButtons(true); });
    };
    if (isNext) return slideIn();
    fade_->Replay();
    fade_->onFinished.Set(this, slideIn);
}

void WINDOW_Nalia::EnableButtons(bool enabled) {
    for (const Handle<Node>& button : {btnRed_, btnBlue_, btnPink_})
        button->GetComponent<BoxCollider>()->set_enabled(enabled);
}

void WINDOW_Nalia::SetNaliaPopup() {
    StoredSettings::SetInt(GameInfoControl::NaliaPopupKey(_curType, kShownKey), 0);
    // The same nodes serve all steps, so whatever the last one showed is put away before this
    // one's parts appear.
    for (const Handle<Node>& each : {btnRed_, btnBlue_, btnPink_, banner_, icoChip_, icoGem_})
        each->SetActive(false);
    reward_->set_text("");
    reward_->node()->SetActive(false);

    const BigInteger amount = AmountOf(_curType);
    ShowButtons(ButtonsOf(_curType), amount);
    if (_curType == FREEBONUS_TUTORIAL && _window_topbar) PointAtFreeBonus();
    SetMessage(amount);
}

// The chip button of the top bar is circled, and a tap on it ends the step.
void WINDOW_Nalia::PointAtFreeBonus() {
    _window_topbar->CloseBuyNalia();
    _freebonusButtonObj = _window_topbar->node()->Get("Chip/Btn");
    _comTooltipController = WINDOW_ToolTipController::Register();
    _comTooltipController->SetBlackAlpha(1);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    // FreebonusTutorialStart switches this node on again, so the two calls have to stay paired.
    _comTooltipController->node()->Get("Black")->SetActive(false);
    _comTooltipController->TouchToolTipOpen(_freebonusButtonObj, {}, {}, "", Pivot::Center, true, false,
                                            TOOLTIPTYPE::CIRCLE);
    if (const auto button = _freebonusButtonObj->GetComponent<UI::Button>())
        button->onClick->AddOnce(this, &WINDOW_Nalia::FreebonusTutorialStart);
}

void WINDOW_Nalia::FreebonusTutorialStart() {
    if (_comTooltipController) {
        _comTooltipController->TooltipClose();
        _comTooltipController->node()->Get("Black")->SetActive(true);
    }
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    CallBackAndClose(false);
}

void WINDOW_Nalia::OnButtonDown_BtnLeft() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The window is still on screen while it fades, and a second tap must not run the callback
    // again.
    EnableButtons(false);
    CallBackAndClose(false, true);
}

void WINDOW_Nalia::OnButtonDown_BtnRight() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    EnableButtons(false);
    // Written before Confirm, which can open the next step and so change _curType.
    StoredSettings::SetInt(GameInfoControl::NaliaPopupKey(_curType, kConfirmedKey), 0);
    Confirm();
}

void WINDOW_Nalia::CallBack(bool value) {
    // A copy is called, since the callback may open another step and replace _bCallBack while it
    // runs.
    if (const Action<bool> callback = _bCallBack) callback(value);
}

void WINDOW_Nalia::CallBackAndClose(bool value, bool isNextCheck) {
    CallBack(value);
    CloseWindow(isNextCheck);
}

void WINDOW_Nalia::CloseWindow(bool isNextCheck) {
    // Done as the fade starts and not when it ends, so that a pushed reward arriving in between is
    // no longer held for this step.
    LeaveTutorialReward();
    if (_freebonusButtonObj) {
        if (const auto button = _freebonusButtonObj->GetComponent<UI::Button>())
            button->onClick->Remove(this, &WINDOW_Nalia::FreebonusTutorialStart);
    }
    fade_->PlayReverse();
    fade_->ResetToBeginning();
    fade_->onFinished.Set(this, [isNextCheck] {
        // The window is closed before the check, which may open the next guided step.
        GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
        if (isNextCheck) GameInfoControl::instance()->NaliaConditionCheck(NONE);
    });
}
