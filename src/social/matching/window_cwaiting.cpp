/*
 * Shows a message while a matching request is pending and can cancel it, by a button or by a timer
 * that OpenWindow starts. Both ways run OnClickInviteCancel, which sends the cancel and closes the
 * window after the exchange. OpenWindow leaves the label and the button as they were, so callers
 * set them with SetLabel and IsCancel after opening it.
 */
#include "social/matching/window_cwaiting.h"

#include "net/connections/lobby_server.h"
#include "net/lobby/matching.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

Handle<WINDOW_CWaiting> WINDOW_CWaiting::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_CWaiting>("ui/windows/window_mettingroom",
                                                                    "WINDOW_CWaiting", WINDOW_KEY::waiting);
}

void WINDOW_CWaiting::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _Message = node()->Get<UxLabel>("Bg/Label");
    Cancel_Button = node()->Get("Bg/BgBtn");
    UI::Button::Attach(Cancel_Button->Get("BtnRed"), {this, &WINDOW_CWaiting::OnClickInviteCancel});
}

void WINDOW_CWaiting::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Drops a cancel left from an earlier opening, so that only one is due, 10 seconds from now.
    CancelCalls({this, &WINDOW_CWaiting::OnClickInviteCancel});
    CallAfter(kAutoCancelSeconds, {this, &WINDOW_CWaiting::OnClickInviteCancel});
}

void WINDOW_CWaiting::CloseWindow() {
    WINDOWBase::CloseWindow();
    CancelCalls({this, &WINDOW_CWaiting::OnClickInviteCancel});
}

void WINDOW_CWaiting::OnEscape() {
    if (Cancel_Button->activeSelf()) GUIController::instance()->CloseWindow(key());
}

void WINDOW_CWaiting::SetLabel(const std::string& message) {
    _Message->set_text(message);
}

void WINDOW_CWaiting::IsCancel(bool isCancel) {
    Cancel_Button->SetActive(isCancel);
    if (isCancel) CancelCalls({this, &WINDOW_CWaiting::OnClickInviteCancel});
}

void WINDOW_CWaiting::OnClickInviteCancel() {
    // A press ahead of the timer removes the timed call, which would otherwise send a second
    // cancel.
    CancelCalls({this, &WINDOW_CWaiting::OnClickInviteCancel});
    StartRoutine(CR_ClickInviteCancel());
}

Routine WINDOW_CWaiting::CR_ClickInviteCancel() {
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSlotMatchingCancelReq>(),
                                           New<CLLSSlotMatchingCancelAck>());
    // Reached whatever the reply said, as its contents are not looked at.
    GUIController::instance()->CloseWindow(key());
}
