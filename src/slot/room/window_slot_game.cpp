/*
 * Sets up the window around a slot machine's own node and fades the backdrop of free spins, held
 * through its panel or else a widget, so that one alpha switch serves both.
 */
#include "slot/room/window_slot_game.h"

#include "framework/utils/scene_tree.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"

void WINDOW_Slot_Game::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view) {
    WINDOWBase::Init(key, parent, "GAME");
    isClose = false;
}

void WINDOW_Slot_Game::OpenWindow() {
    WINDOWBase::OpenWindow();
    node()->set_localPosition(node()->localPosition().WithZ(0));
}

WINDOW_Slot_Game::FreeBackground WINDOW_Slot_Game::InitBackgroundFree() {
    const Handle<Node> back = Utils::FindSceneNode(node(), "Back_Free", true);
    const auto panel = back->GetComponent<UxPanel>();
    freeBackground_ = {.widget = panel ? nullptr : back->GetOrAddComponent<UxWidget>(), .panel = panel};
    back->SetActive(true);
    // The node stays active and alpha alone hides it, so a later fade only has to raise alpha.
    ActiveBackgroundFree(false);
    return freeBackground_;
}

void WINDOW_Slot_Game::ActiveBackgroundFree(bool state) {
    const float alpha = state ? 1 : 0;
    if (freeBackground_.widget) freeBackground_.widget->set_alpha(alpha);
    if (freeBackground_.panel) freeBackground_.panel->set_alpha(alpha);
}
