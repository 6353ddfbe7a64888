#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/base_scene.h"
#include "framework/sound/sound_controller.h"
#include "hud/window_top_bar.h"
#include "lobby/window_baccarat.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/game/baccarat.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/common/scene_end.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

// The room list counts as a third task once it has come, but the scene does not wait for it: without a reply
// it starts with its windows closed.
constexpr int kLoadingTasks = 2;
constexpr std::string_view kSectionPack = "patch/baccarat/window_section";

}  // namespace

// Where the player picks a baccarat room: the scene shows the channel's room list, which asks the game
// server for it.
class GameLobbyScene final : public BaseScene {
public:
    GameLobbyScene() : BaseScene("scenes/gamelobbyscene", "GameLobbyScene", SCENE_NAME::GameLobbyScene) {
        GameServer::instance()->AddPacketEvent<GetBaccaratRoomListAck>(
            this, &GameLobbyScene::OnGetBaccaratRoomListAck);
    }

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    void OnGetBaccaratRoomListAck(Ref<GetBaccaratRoomListAck> reply) {
        DB::Packet().baccaratSectionInfo.set_value(New<GetBaccaratRoomListAck>(*reply));
    }
    // After every list the window has shown.
    void OnRoomList();
    void OnEscape() { SystemUIManager::instance()->OnEscape(); }
};

REGISTER_SCENE(GameLobbyScene);

Routine GameLobbyScene::OnSceneLoadingAsync() {
    allTaskCount = kLoadingTasks;
    hasDoneTaskCount = 0;
    co_yield NextFrame;
    co_yield ContentPackManager::LoadContentPackAsync("resources/sound/common");
    const auto sound = SoundController::instance();
    sound->PreLoadAudioClipPoolByScene2("resources/sound/common",
                                        {"E_Casino_Com_Uibutton", "E_Casino_Com_Popup"});
    sound->PreLoadAudioClipPoolByScene2("resources/sound/lobby", {"B_Dress_Com_main", "E_Casino_Com_Coins"});
    co_yield ContentPackManager::LoadContentPackAsync(std::string(kSectionPack));
    co_yield ContentPackManager::LoadContentPackAsync("patch/baccarat/window_baccarat");
    ++hasDoneTaskCount;
    co_yield NextFrame;

    const auto list = WINDOW_Baccarat::Regist();
    if (list) list->RequestSectionInfo({this, &GameLobbyScene::OnRoomList});
    ++hasDoneTaskCount;
    co_yield NextFrame;
}

void GameLobbyScene::OnRoomList() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::lobby_baccarat_ui);
    WINDOW_TopBar::Open();
}

bool GameLobbyScene::OnSceneStart() {
    MainScene::instance()->onEscape.Add(this, &GameLobbyScene::OnEscape);
    // The flag also marks the tier tutorial, which leads from a baccarat room through here to the VIP mall: a
    // player who has finished the baccarat tutorial is not taken through it again.
    const bool isBaccaratTutorialDone =
        DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage >=
        Common::TUTORIAL_MAX_STAGE_BACCARAT;
    if (DB::Game().isTutorialEnter.value() && !isBaccaratTutorialDone) {
        // The tutorial goes on here with the room list.
        const Handle<BaccaratTutorial> tutorial = BaccaratTutorial::instance();
        tutorial->set_curState(BaccaratTutorial::State::NONE);
        tutorial->NextStep();
        return true;
    }
    if (DB::Game().directGameEnterGameType.value() >= 0) {
        if (const auto bar = WINDOW_TopBar::Register()) bar->OnExit();
    }
    return true;
}

void GameLobbyScene::OnSceneEnd() {
    MainScene::instance()->onEscape.Remove(this, &GameLobbyScene::OnEscape);
    EndTableScene();
}
