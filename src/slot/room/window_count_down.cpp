#include "slot/room/window_count_down.h"

#include "ui/gui_controller.h"

Handle<WINDOW_CountDown> WINDOW_CountDown::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_CountDown>(
        "ui/windows/window_countdown", "WINDOW_CountDown", WINDOW_KEY::slot_countdown);
}

void WINDOW_CountDown::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    m_countObj = node()->Get("Event");
}

void WINDOW_CountDown::OpenWindow() {
    WINDOWBase::OpenWindow();
    CountDownStart();
}

void WINDOW_CountDown::CloseWindow() {
    WINDOWBase::CloseWindow();
    CountDownEnd();
}
