#include "flow/slot/slot_base_scene.h"

#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "model/db/packet.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

SlotBaseScene::SlotBaseScene(std::vector<std::string> contentPackNames)
    : BaseScene("scenes/slotbasescene", "SlotBaseScene", SCENE_NAME::SlotBaseScene),
      _contentPackNames(std::move(contentPackNames)) {}

Routine SlotBaseScene::OnSceneLoadingAsync() {
    allTaskCount = 2;
    for (const std::string& pack : _contentPackNames) co_yield ContentPackManager::LoadContentPackAsync(pack);
    ++hasDoneTaskCount;

    OnPacksLoaded();
    if (slotController) co_yield slotController->InitAsync(DB::Packet().enterSlotRoomAck.value());
    ++hasDoneTaskCount;
}

bool SlotBaseScene::OnSceneStart() {
    // A room that cannot be played has no controls, so the back key leads out.
    if (!slotController || !slotController->Start())
        MainScene::instance()->onEscape.Add(this, [] { GameAccessControl::instance()->GoToLobby(); });
    return true;
}

void SlotBaseScene::OnSceneEnd() {
    const Ref<SlotController> room = std::exchange(slotController, nullptr);
    if (room) room->TermStart();
    GUIController::instance()->DestroyAll();
    if (room) {
        SlotController::HandOverUntoldRescue();
        room->DestroyData();
    }
    // The next machine brings its own; a pack that the lobby holds too stays loaded.
    for (const std::string& pack : _contentPackNames) ContentPackManager::UnloadContentPack(pack);
    ContentPackLoader::UnloadUnusedAssets();
}

// Nothing may be touched before the tutorial takes over and lifts the block.
void SlotNaliasWheelScene::OnPacksLoaded() {
    if (DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage < Common::TUTORIAL_MAX_STAGE_SLOTS)
        SystemUIManager::instance()->WindowBlock(true);
}
