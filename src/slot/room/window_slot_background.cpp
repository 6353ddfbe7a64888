/*
 * Puts the scenery window behind the machine and prepares the free-spin scenery for a fade.
 */
#include "slot/room/window_slot_background.h"

#include "framework/utils/scene_tree.h"
#include "platform/widgets/ux_widget.h"

namespace {

constexpr float kZBehindMachine = 100;

}  // namespace

void WINDOW_Slot_Background::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view) {
    // The caller's layer name is ignored; the scenery stays on the GAME layer.
    WINDOWBase::Init(key, parent, "GAME");
    isClose = false;
}

void WINDOW_Slot_Background::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Set on each opening; x and y are kept.
    node()->set_localPosition(node()->localPosition().WithZ(kZBehindMachine));
}

Handle<UxWidget> WINDOW_Slot_Background::InitBackgroundFree() {
    const Handle<Node> scenery = Utils::FindSceneNode(node(), "Background_Free", true);
    const auto widget = scenery->GetOrAddComponent<UxWidget>();
    scenery->SetActive(true);
    // Starts at zero so that activating it shows nothing yet.
    widget->set_alpha(0);
    return widget;
}
