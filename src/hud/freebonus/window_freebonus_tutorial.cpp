/*
 * Walks a new player through the free bonus as a small state machine over _tutorialIndex, with
 * ChangeState setting up each step and NextState moving to the next. A tap on the bonus ends the
 * first step and the blue button ends the second; the last one marks the tutorial done and calls
 * back the owner. The bonus button stays locked except while its tap is awaited and after the end.
 */
#include "hud/freebonus/window_freebonus_tutorial.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

REGISTER_COMPONENT(WINDOW_FreebonusTutorial);

using Utils::GetTableText;
using State = WINDOW_FreebonusTutorial::FREEBONUS_TUTORIAL;

namespace {

constexpr float kDimAlpha = 0.1f;

}  // namespace

void WINDOW_FreebonusTutorial::Init(Handle<Node> bonusBtn, Action<> callback) {
    node()->SetActive(true);
    _goBonusBtn = bonusBtn;
    _endCallback = std::move(callback);

    _comTooltipController = WINDOW_ToolTipController::Register();
    _comTooltipController->SetBlackAlpha(kDimAlpha);
    _taNalia = node()->GetComponent<UxTweenAlpha>();
    _taNalia->Replay();

    const Handle<Node> alpha = node()->Get("Bg/Message/Alpha");
    messageAlpha_ = alpha->GetComponent<UxTweenAlpha>();
    messageSlide_ = alpha->GetComponent<UxTweenPosition>();
    message_ = alpha->Get<UxLabel>("Label");
    btnRed_ = alpha->Get("BtnRed");
    btnBlue_ = alpha->Get("BtnBlue");
    btnPink_ = alpha->Get("BtnPink");
    UI::Button::Attach(btnRed_, {this, &WINDOW_FreebonusTutorial::OnButtonDown_BtnLeft});
    UI::Button::Attach(btnBlue_, {this, &WINDOW_FreebonusTutorial::OnButtonDown_BtnRight});
    UI::Button::Attach(btnPink_, {this, &WINDOW_FreebonusTutorial::OnButtonDown_BtnRight});

    // Filled before ChangeState, which calls SetText at once: entry 0 serves the first step, entry
    // 1 the second.
    Freebonus_Tooltip = {GetTableText(Localize::FREEBONUS_TUTORIAL_TAB_MSG),
                         GetTableText(Localize::FREEBONUS_TUTORIAL_TIME_MSG)};
    ChangeState(State::Touch_Freebonus);
}

// The bonus may carry either button type. The result is the button's own click list, so handlers
// added or removed through it act on the real button; it is null when neither type is present, and
// callers test for that.
Ref<ActionList<>> WINDOW_FreebonusTutorial::BonusClicks() const {
    if (const auto button = _goBonusBtn->GetComponent<UxButton>()) return button->onClick;
    if (const auto button = _goBonusBtn->GetComponent<UI::Button>()) return button->onClick;
    return nullptr;
}

void WINDOW_FreebonusTutorial::SetBonusEnabled(bool enabled) {
    if (const auto collider = _goBonusBtn->GetComponent<BoxCollider>()) collider->set_enabled(enabled);
}

void WINDOW_FreebonusTutorial::ChangeState(State state) {
    SystemUIManager::instance()->WindowBlock(false);
    _tutorialIndex = state;
    // Each state starts from the same base, with all three buttons hidden and the bonus locked,
    // and its case turns on just what it needs.
    for (const Handle<Node>& button : {btnRed_, btnBlue_, btnPink_}) button->SetActive(false);
    SetBonusEnabled(false);
    switch (state) {
        case State::Touch_Freebonus:
            SetText();
            // The bonus stays locked for this one-second delay, so a tap cannot collect it before
            // NextState is listening.
            return CallAfter(kTouchDelay, {this, &WINDOW_FreebonusTutorial::PointAtBonus});
        case State::RemainTime_Desc:
            btnBlue_->SetActive(true);
            btnBlue_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_NEXT));
            return SetText();
        case State::TutorialEnd:
            // A handler left behind would react to the player's later, ordinary taps on the bonus.
            if (const auto clicks = BonusClicks()) clicks->Remove(this, &WINDOW_FreebonusTutorial::NextState);
            if (const auto login = DB::Packet().cllsLoginAck.value())
                login->m_bFreeStoreBonusTutorialCompleted = true;
            // Undoes the lock taken above, before the callback, so that the owner gets back a
            // working button.
            SetBonusEnabled(true);
            // The local copy keeps the action alive while it runs, even if the callback starts the
            // guide again and Init overwrites _endCallback. An empty action is skipped.
            if (const Action<> callback = _endCallback) callback();
            return;
    }
}

// The copy above the mask shares the button's callbacks, so a tap on it collects the bonus and goes on.
void WINDOW_FreebonusTutorial::PointAtBonus() {
    // The delayed call does nothing if it comes due in another state, so it cannot reopen the
    // tooltip over a later step.
    if (_tutorialIndex != State::Touch_Freebonus) return;
    SetBonusEnabled(true);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    _comTooltipController->TouchToolTipOpen(_goBonusBtn, {}, {}, "", Pivot::Center, true, false,
                                            TOOLTIPTYPE::CIRCLE);
    // AddOnce limits the handler to a single tap, so one guide step is taken per listening.
    if (const auto clicks = BonusClicks()) clicks->AddOnce(this, &WINDOW_FreebonusTutorial::NextState);
}

void WINDOW_FreebonusTutorial::SetText() {
    // The second step shows two lines, the time text and the free chips text below it; the first
    // step shows its text alone. Both tweens are replayed so that each new message fades and
    // slides in again.
    message_->set_text(_tutorialIndex == State::RemainTime_Desc
                           ? Format("{0}\n{1}", Freebonus_Tooltip[1],
                                    GetTableText(Localize::FREEBONUS_TUTORIAL_EARN_FREE_CHIPS_MSG))
                           : Freebonus_Tooltip[0]);
    messageAlpha_->Replay();
    messageSlide_->Replay();
}

// Steps follow the order of the enum: 0 to 1 on the bonus tap, 1 to 2 on the blue button. The
// guard keeps the cast from producing 3, which has no enumerator. The tooltip is closed before the
// new state is set up.
void WINDOW_FreebonusTutorial::NextState() {
    if (_tutorialIndex == State::TutorialEnd) return;
    _comTooltipController->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    ChangeState(State{static_cast<int>(_tutorialIndex) + 1});
}

void WINDOW_FreebonusTutorial::OnButtonDown_BtnLeft() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_FreebonusTutorial::OnButtonDown_BtnRight() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    NextState();
}

void WINDOW_FreebonusTutorial::ToolTipButtonAdd(Handle<Node> button, int index) {
    _comTooltipController->CircleButtonAdd(button, {}, index, true, false, TOOLTIPTYPE::CIRCLE);
}

void WINDOW_FreebonusTutorial::ToolTipButtonRemove(int index) {
    _comTooltipController->ToolTipButtonRemove(index);
}
