/*
 * Puts a text box with a button on the screen and passes what was typed to the callback given to
 * Init.
 */
#include "slot/room/slot_cheat_manager.h"

#include "framework/utils/instances.h"
#include "platform/widgets/ux_input.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

Handle<SlotCheatManager> SlotCheatManager::Instance() {
    static Handle<SlotCheatManager> s_instance;
    if (!s_instance) s_instance = Node::Create("CheatObject")->AddComponent<SlotCheatManager>();
    return s_instance;
}

void SlotCheatManager::OnCreated() {
    box_ =
        Utils::ResourceLoad<Blueprint>("Blueprints/CheatBox")->Instantiate(GUIController::instance()->node());
    // The text is read at the press, not when the button is attached.
    UI::Button::Attach(box_->Get("Cheat"), {this, [this] { CheatKey(box_->Get<UxInput>("Text")->value()); }});
}

void SlotCheatManager::OnTeardown() {
    // The box hangs from the GUI controller's node, not from this component's, so it has to be
    // removed separately.
    if (box_) box_->Destroy();
}
