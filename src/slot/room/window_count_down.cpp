#include "slot/room/window_count_down.h"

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
