/*
 * Opens or closes the window to match the state asked for; asking for the present state does
 * nothing.
 */
#include "ui/windows/window_block.h"

#include "ui/gui_controller.h"

void WINDOW_Block::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
}

void WINDOW_Block::Active(bool on) {
    if (on == node()->activeSelf()) return;
    if (on) {
        GUIController::instance()->OpenWindow(key());
    } else {
        CloseSelf();
    }
}
