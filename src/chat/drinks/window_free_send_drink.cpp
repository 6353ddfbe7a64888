/*
 * Asks whether to send a free round of drinks, and takes silence for a no. The buttons, the
 * five-second timer and a close from elsewhere all lead to Answer, which hands the result to the
 * callback given in RegisterCallback. The flag _closeBubble records that an answer was given, so
 * that CloseWindow does not add another.
 */
#include "chat/drinks/window_free_send_drink.h"

#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "net/records/common.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kShownSeconds = 5;

}  // namespace

Handle<WINDOW_FreeSendDrink> WINDOW_FreeSendDrink::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_FreeSendDrink>(
        "ui/windows/window_freesenddrink", "WINDOW_FreeSendDrink", WINDOW_KEY::freedrinksend);
}

void WINDOW_FreeSendDrink::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Bg/Buttons/BtnYes"), {this, &WINDOW_FreeSendDrink::OnButtonDown_Right});
    UI::Button::Attach(node()->Get("Bg/Buttons/BtnNo"), {this, &WINDOW_FreeSendDrink::OnButtonDown_Left});
    node()->Get<UxLabel>("Bg/Lable")->set_text(Utils::GetTableText(Localize::FREESEND_DRINK_MSG));
}

void WINDOW_FreeSendDrink::RegisterCallback(Action<> yesCallback, Action<> noCallback) {
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
}

void WINDOW_FreeSendDrink::OpenWindow() {
    WINDOWBase::OpenWindow();
    // It comes by itself after a big win, often as a notice has just dropped from the bar, whose place its
    // dim covers, and whose button it would take until it is answered.
    if (const auto bar = WINDOW_TopBar::Find()) bar->PutNoticeBack();
    // The flag is still set from the last answer when the window is used again. Left so, a close
    // without an answer would no longer report a no.
    _closeBubble = false;
    // Opening again while a countdown runs gives the player the full five seconds, and leaves no
    // older timer to answer early.
    closeTimer_.Stop();
    closeTimer_ = StartRoutine(CloseTimer());
}

void WINDOW_FreeSendDrink::CloseWindow() {
    WINDOWBase::CloseWindow();
    closeTimer_.Stop();
    // Reached without an answer, closing counts as a no.
    if (!_closeBubble) Answer(_noCallback);
}

Routine WINDOW_FreeSendDrink::CloseTimer() {
    co_yield Seconds(kShownSeconds);
    OnButtonDown_Left();
}

void WINDOW_FreeSendDrink::OnButtonDown_Right() {
    // The request goes out before the callback, so the yes callback can count on the order having
    // been sent.
    GameServer::instance()->Send(New<CLGSServeDrinkBJRoomReq>(Define::ConstValue::FREE_DRINK_INDEX,
                                                              Common::SERVE_DRINK_TYPE_ALL_USER, 0));
    Answer(_yesCallback);
    CloseSelf();
}

void WINDOW_FreeSendDrink::OnButtonDown_Left() {
    Answer(_noCallback);
    CloseSelf();
}

// Takes the callback by value, since clearing the members would otherwise empty the one about to
// be called. They are cleared before the call, so a pair that the callback itself registers is
// kept.
void WINDOW_FreeSendDrink::Answer(Action<> callback) {
    _closeBubble = true;
    RegisterCallback(nullptr, nullptr);
    callback();
}
