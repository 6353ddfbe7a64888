#include "flow/slot/slot_base_scene.h"

#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "model/db/packet.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/incidents.h"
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
    NotBuilt("SlotController::InitAsync(DB::Packet().enterSlotRoomAck)");
    ++hasDoneTaskCount;
}

bool SlotBaseScene::OnSceneStart() {
    // Without a controller, the back key is the only way out.
    NotBuilt("SlotController::Start");
    MainScene::instance()->onEscape.Add(this, [] { GameAccessControl::instance()->GoToLobby(); });
    return true;
}

void SlotBaseScene::OnSceneEnd() {
    NotBuilt("SlotController::TermStart");
    GUIController::instance()->DestroyAll();
    NotBuilt("SlotController::DestroyData");
    ContentPackLoader::UnloadUnusedAssets();
}

// Nothing may be touched before the tutorial takes over and lifts the block.
void SlotNaliasWheelScene::OnPacksLoaded() {
    if (DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage < Common::TUTORIAL_MAX_STAGE_SLOTS)
        SystemUIManager::instance()->WindowBlock(true);
}
