/*
 * Splits the nodes that the window's walk finds: those up to and including the exception panel are
 * stacked by index, and those after it are kept apart and shifted by the panel's depth.
 */
#include "slot/room/window_slot_game_derevu_rereru.h"

void WINDOW_Slot_Game_DerevuRereru::FindSortChild(Handle<Node> parent) {
    isExceptionChild = false;
    WINDOW_Slot_Game::FindSortChild(parent);
}

void WINDOW_Slot_Game_DerevuRereru::AddSortChild(Handle<Node> node) {
    // Tested before it is set, so the panel itself joins the ordinary list.
    if (isExceptionChild) return sortExceptionChilds.push_back(std::move(node));
    isExceptionChild = node->name == exceptionPanelName;
    WINDOW_Slot_Game::AddSortChild(std::move(node));
}

void WINDOW_Slot_Game_DerevuRereru::SetDepth(int depth) {
    currDepth_ = depth;
    PlaceOwnPanel();
    int panelDepth = -1;
    for (int i = 0; i < std::ssize(sortChilds); ++i) {
        const Handle<Node> child = sortChilds[i];
        if (!child) continue;
        PlaceSortChild(*child, depth, depth + i);
        if (child->name == exceptionPanelName) panelDepth = depth + i;
    }
    // With depth 10 and the panel at index 3, later calls shift by 13.
    if (!std::exchange(isSecondCall, true) || panelDepth < 0) return;
    for (const Handle<Node>& child : sortExceptionChilds) {
        if (child) ShiftSortChild(*child, panelDepth);
    }
}

void WINDOW_Slot_Game_DerevuRereru::DestroyWindow() {
    sortExceptionChilds.clear();
    WINDOW_Slot_Game::DestroyWindow();
}
