/*
 * Moves the player between scenes and keeps the room state in step with where they go. SceneChange
 * records the game type and limits before it loads a room, while GoToLobby and GoToDailyWheel
 * close the game connection and clear that type. Scenes with a fixed name mostly go through
 * OpenScene, which falls back to the lobby if the scene does not exist. ExitRoom is the shared way
 * out for direct games and the shop: the top bar gets the first chance to handle it, then the
 * lobby is used.
 */
#include "flow/access/game_access_control.h"
#include "flow/access/top_bar_link.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "hud/missions/quest_manager.h"
#include "hud/proc_event.h"
#include "hud/proc_favorite.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/scene.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/store.h"
#include "platform/assets/content_pack_loader.h"
#include "platform/core/incidents.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr int kSceneChangesPerSweep = 7;

constexpr int kSingleTable = 1;
constexpr int kSharedTable = 2;

void ShuffleTips(TIPS_TYPE_KEY type, int gameId = 1) {
    MainScene::instance()->ShuffleTips(type, gameId);
}

// The connection and the game type go together: clearing only one would leave IsInRoom at odds
// with the connection.
void LeaveGameServer() {
    GameServer::instance()->Disconnect(false);
    DB::Game().connectGameType.set_value(GameAccessControl::kNoGame);
}

// The scenes that play against the game server: none of them can open once its connection is closed.
bool NeedsTheGameServer(const Ref<BaseScene>& scene) {
    if (!scene) return false;
    using enum SCENE_NAME;
    switch (scene->scenetype) {
        case BlackjackScene:
        case SlotBaseScene:
        case GameLobbyScene:
        case BaccaratScene:
        case TexasHolemScene: return true;
        default: return false;
    }
}

void ShowAvatarOf(int64_t usn) {
    DB::Lobby().characterUSN.set_value(usn != 0 ? usn : DB::Account().usn.value());
}

}  // namespace

// Blackjack ignores the number it is given and uses 1 for a single table or 2 for a shared one.
// With the default gameNo of 1 and quickEnterSingleRoom off, the result is 2. Other games keep
// their number.
int GameAccessControl::GameIdOf(int gameNo) const {
    if (m_nGameType != kBlackjack) return gameNo;
    return DB::Blackjack().quickEnterSingleRoom.value() ? kSingleTable : kSharedTable;
}

// Reads m_nGameType and m_enterType from the fields, so a caller entering a different game must
// set the type first, as the reply handlers do.
void GameAccessControl::SceneChange(int channel, bool tracking, int gameNo) {
    CountSceneChange();
    TopBarLink::CloseBuyNalia();
    const int gameId = GameIdOf(gameNo);
    const bool isCardGame = m_nGameType == kBlackjack || m_nGameType == kBaccarat;
    // Whatever is not a card game is recorded as a slot, in line with the last branch below, which
    // loads a machine.
    DB::Game().connectGameType.set_value(isCardGame ? m_nGameType : kSlot);
    // Baccarat is left out because OnEnterBaccaratRoomAck has stored its limits already, under
    // game id 1.
    if (m_nGameType != kBaccarat)
        DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockInfo(m_nGameType, gameId, channel));
    // A card table's limits and chips are those of the room entered, which a friend followed or an invitation
    // taken may place at another grade than the channel card last tapped.
    if (isCardGame) ChannelChoice::ClickChannel = channel;
    if (isCardGame) SoundController::instance()->StopBGM();

    if (m_nGameType == kBaccarat) {
        ShuffleTips(TIPS_TYPE_KEY::BACCARAT);
        OpenScene("patch/baccarat/baccaratscene", "BaccaratScene");
    } else if (m_nGameType == kBlackjack) {
        ShuffleTips(TIPS_TYPE_KEY::BLACK_JACK, gameId);
        OpenScene("scenes/blackjackscene", "BlackjackScene");
    } else {
        ShuffleTips(TIPS_TYPE_KEY::SLOT, gameNo);
        // Machines are opened by number and not by a scene name, so this branch does not pass
        // through the existence check in OpenScene.
        SceneManagementSystem::instance()->ChangeSlotScene(gameNo);
    }

    LobbyServer::instance()->Send(New<CLLSGetUserDailyMaxMoneyReq>());
    DB::Game().reviewBalanceCheck.set_value(DB::Account().balance.value());
    SystemUIManager::instance()->GooglePlayReviewView().ResetSelectWinMoneyView();
    // Only quick enters are tracked. Moves, matches, invitations and follows load the same scenes
    // but start no tracking job.
    if (tracking && GameConfig::instance().useTracking && m_enterType == GAME_ENTER_TYPE::QUICK_ENTER)
        Job::Make(TrackingCheck(gameId));
}

void GameAccessControl::SceneChange_Intro() {
    ShuffleTips(TIPS_TYPE_KEY::ALL);
    SceneManagementSystem::instance()->ChangeScene("scenes/introscene", "IntroScene");
}

void GameAccessControl::GoToLobby() {
    // A room that finishes leaving after the player has gone back to the intro must not queue the lobby
    // behind it: that lobby would open with no login, and the intro enters it itself once logged in.
    const Ref<BaseScene> entering = SceneManagementSystem::instance()->nextScene();
    if (entering && entering->assetName == "IntroScene") return;
    TopBarLink::CloseBuyNalia();
    // Must stay ahead of LeaveGameServer: when an accepted invitation takes over, this method has
    // not touched the game connection or the room state.
    if (TopBarLink::RunAcceptedInvitation()) return;
    Job::Make(ProcEvent::GetEvent());
    LeaveGameServer();
    ShuffleTips(TIPS_TYPE_KEY::LOBBY);
    // A room granted earlier in this frame, as when the answers to rooms tapped on a slow line come together,
    // would open with the connection just closed: the lobby goes in its place.
    const Handle<SceneManagementSystem> scenes = SceneManagementSystem::instance();
    if (NeedsTheGameServer(scenes->pendingRequest())) {
        scenes->ReplaceRequest("scenes/lobbyscene", "LobbyScene");
    } else {
        scenes->ChangeScene("scenes/lobbyscene", "LobbyScene");
    }
    CountSceneChange();
    ProcFavorite::Save();
}

void GameAccessControl::GoToBaccaratGameLobbyScene() {
    ShuffleTips(TIPS_TYPE_KEY::BACCARAT);
    // The game connection is kept, because the baccarat lobby is one of the scenes that need it.
    if (!TopBarLink::RunAcceptedInvitation()) OpenScene("scenes/gamelobbyscene", "GameLobbyScene");
}

void GameAccessControl::GoToDailyWheel() {
    // This scene is not reached through GoToLobby, so the game server has to be left here.
    LeaveGameServer();
    ShuffleTips(TIPS_TYPE_KEY::ALL);
    OpenScene("scenes/dailywheelscene", "DailyWheelScene");
}

bool GameAccessControl::GoToCharacterScene(int64_t usn, Action<bool> callback) {
    // A gender of 0 stands for a character that has not been created yet. The player gets a box
    // leading to its creation, no scene is changed, and the result is still true.
    if (DB::Account().gender.value() == 0) {
        MainScene::instance()->ShowMessageBox(
            Utils::GetTableText(Localize::CHECK_CREATE_CHARACTER), Utils::GetTableText(Localize::BUTTON_OK),
            [] { GameInfoControl::instance()->CheckCreateCharacter(NALIA_POPUP_TYPE::NONE); });
        return true;
    }

    if (!IsInRoom()) {
        TopBarLink::CloseBuyNalia();
        ShowAvatarOf(usn);
        ShuffleTips(TIPS_TYPE_KEY::CLOSET);
        OpenScene("scenes/characterscene", "CharacterScene");
    } else if (callback) {
        // The callback takes over the leaving, so neither the scene nor the connection is touched
        // here.
        callback(true);
    } else {
        // Set before the lobby is requested, so the flag is there when the lobby opens.
        DB::Lobby().bNaliaSceneChange.set_value(true);
        GoToLobby();
    }
    CountSceneChange();
    return true;
}

void GameAccessControl::GoToVIPShopScene(int64_t usn, Action<> callback) {
    const ITEM_BUY_TUTO_TYPE stage = DB::Lobby().itemBuyTutoStage.value();
    // The tutorial stages are compared by their order. Before the VIP button's stage the call does
    // nothing, and the callback is not run either.
    if (stage < ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_VIP) return;

    const SCENE_NAME scene = DB::Scene().curSceneType.value();
    if (scene == SCENE_NAME::LobbyScene || scene == SCENE_NAME::CharacterScene) {
        ShowAvatarOf(usn);
        ShuffleTips(TIPS_TYPE_KEY::VIP_MALL);
        OpenScene("scenes/vipshopscene", "CharacterVIPShopScene");
        QuestManager::instance()->AddQuestCount(QuestManager::QUESTSORT::VIST_VIPMALL, 1);
        LobbyServer::instance()->Send(New<CLLSVipMallEnterNt>());
        callback();
        return;
    }

    // Only the exact stage skips the question: there the tutorial itself sends the player to the
    // shop. At later stages the player is asked first, and answering no changes nothing.
    const bool isTutorial = stage == ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_VIP;
    const auto leave = [this, callback, isTutorial] {
        callback();
        // Wipes any game that GoDirectGame stored earlier, so the lobby does not go on to enter it
        // in place of the shop.
        DB::Game().directGameEnterGameType.set_value(kNoGame);
        DB::Game().directGameEnterGameID.set_value(0);
        if (isTutorial) DB::Game().gameMovePossible.set_value(true);
        ExitRoom();
    };
    if (isTutorial) return leave();
    MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::SHOP_MOVE_TEXT),
                                          Utils::GetTableText(Localize::BUTTON_NO), nullptr,
                                          Utils::GetTableText(Localize::BUTTON_YES), {this, leave});
}

void GameAccessControl::ExitRoom() {
    if (!TopBarLink::Exit()) GoToLobby();
}

// Checks the name first, so a scene that is not there leads to the lobby. This cannot loop,
// because GoToLobby asks for its scene directly and not through here.
void GameAccessControl::OpenScene(std::string_view contentPackName, std::string_view assetName) {
    const Handle<SceneManagementSystem> scenes = SceneManagementSystem::instance();
    if (scenes->HasScene(assetName)) return scenes->ChangeScene(contentPackName, assetName);
    ReportMiss("scene", assetName);
    // A tutorial whose scene cannot open must not stay marked as entered once the player is in the
    // lobby.
    DB::Game().isTutorialEnter.set_value(false);
    GoToLobby();
}

void GameAccessControl::CountSceneChange() {
    // Counts from 0 to 6 and wraps: six calls give 1 to 6, and the seventh gives 7 % 7 = 0 and
    // unloads the unused assets. It counts requests, not finished loads.
    sceneChangeCount = (sceneChangeCount + 1) % kSceneChangesPerSweep;
    if (sceneChangeCount == 0) ContentPackLoader::UnloadUnusedAssets();
}
