/*
 * Turns a machine number into a slot scene: first the packs to load, then the scene object, then
 * the controller that the machine registry makes for it. The scene either goes back to the caller
 * or becomes the pending change request.
 */
#include "flow/slot/slot_base_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "model/db.h"
#include "model/db/table.h"
#include "platform/core/incidents.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr int kNaliasWheel = 2;

// The scene's own pack is left to the scene manager.
std::vector<std::string> PacksOfMachine(int nGameNo) {
    if (nGameNo == kNaliasWheel) {
        return {"ui/windows/window_slotnaliaswheel", "resources/sound/slot/naliaswheel",
                "slot/naliaswheel/blueprints", "ui/windows/window_tooltip"};
    }
    for (const Ref<SlotButtonInfo>& button : DB::Table().slotButtonInfos.items()) {
        if (button->slotNumber != nGameNo) continue;
        // A copy, so that dropping the scene packs leaves the shared table entry whole.
        std::vector<std::string> packs = button->contentPackNames;
        std::erase_if(packs, [](const std::string& pack) { return pack.starts_with("scenes/"); });
        return packs;
    }
    throw Fault(Format("The tables list no machine {0}", nGameNo));
}

}  // namespace

void SceneManagementSystem::ChangeSlotScene(int nGameNo) {
    // The scene is built only when no request is waiting, so a further call neither builds one nor
    // throws for an unlisted machine.
    if (!changeSceneRequest_) changeSceneRequest_ = CreateSlotScene(nGameNo);
}

Ref<BaseScene> SceneManagementSystem::CreateSlotScene(int nGameNo) {
    const Ref<SlotBaseScene> scene = nGameNo == kNaliasWheel
                                         ? New<SlotNaliasWheelScene>(PacksOfMachine(nGameNo))
                                         : New<SlotBaseScene>(PacksOfMachine(nGameNo));
    if (const SLOT_GAME_ID game{nGameNo}; MachineRegistry::HasMachine(game)) {
        scene->slotController = MachineRegistry::CreateController(game);
    } else {
        // A machine without a controller is reported as a miss, but its scene is still returned.
        ReportMiss("machine", Format("{0}", game));
    }
    return scene;
}
