/*
 * Runs the closet and the VIP mall as two scenes over one shared base. Loading has a fixed order:
 * the packs and sounds, then the stage with its controller, then the player, whose avatar and
 * inventory are requested from the lobby if they are not the account's own. StartMode is where
 * each scene tells the controller what it shows. The packet handlers are on from construction and
 * come off only while ShowPlayer waits for another player's replies.
 */
#include "avatar/closet/closet_scenes.h"

#include "avatar/character_renderer.h"
#include "avatar/closet/character_closet_controller.h"
#include "avatar/stage_parts.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/avatar.h"
#include "platform/core/share_each.h"
#include "platform/scene/scenes.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

REGISTER_SCENE(CharacterScene);
REGISTER_SCENE(CharacterVIPShopScene);

namespace {

// Three steps from LoadPacks and one after ShowPlayer. A step added to the loading has to be
// counted here too.
constexpr int kClosetTasks = 4;

// Until a login has set the account's number it is 0, and each reply counts as the account's own;
// otherwise the replies that a login waits for would not be stored. Once the number is 7, a reply
// for 9 is another player's.
bool IsOwn(int64_t usn) {
    return DB::Account().usn.value() == 0 || DB::Account().usn.value() == usn;
}

}  // namespace

ClosetSceneBase::ClosetSceneBase(std::string contentPackName, std::string assetName, SCENE_NAME scenetype)
    : BaseScene(std::move(contentPackName), std::move(assetName), scenetype) {
    ListenForAvatar();
}

void ClosetSceneBase::ListenForAvatar() {
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    lobby->AddPacketEvent<CLLSGetUserCharacterInfoAck>(this, &ClosetSceneBase::OnCLLSGetUserCharacterInfoAck);
    lobby->AddPacketEvent<CLLSGetUserInventoryListAck>(this, &ClosetSceneBase::OnCLLSGetUserInventoryListAck);
}

// Another player's avatar must not get into DB::Account(), or the account would take on that
// player's looks. Such a reply is at most logged here.
void ClosetSceneBase::OnCLLSGetUserCharacterInfoAck(const Ref<CLLSGetUserCharacterInfoAck>& packet) {
    if (IsOwn(packet->m_iUsn)) {
        DB::Account().characterInfos.set_value(New<CHARACTER_INFO>(packet->m_UserCharacterInfo));
    } else if (!Controller) {
        Debug::Log("Another player's avatar has come, and the closet has no controller.");
    }
}

// An own list replaces the stored one as a whole. For another player nothing is stored here; the
// controller is only told that the inventory has come.
void ClosetSceneBase::OnCLLSGetUserInventoryListAck(const Ref<CLLSGetUserInventoryListAck>& packet) {
    if (IsOwn(packet->m_iUsn)) {
        DB::Account().inventoryInfos.set_list(ShareEach(packet->m_UserInventoryList));
    } else if (Controller) {
        Controller->InventroyInfos();
    } else {
        Debug::Log("Another player's inventory has come, and the closet has no controller.");
    }
}

// Loads one pack after the other, so the count behind onLoaded rises step by step. The sound clips
// stay in their pool until OnSceneEnd clears it.
Routine ClosetSceneBase::LoadPacks(Action<> onLoaded) {
    co_yield NextFrame;
    co_yield ContentPackManager::LoadContentPackAsync("resources/common");
    onLoaded();
    const Handle<SoundController> sound = SoundController::instance();
    co_yield sound->PreLoadAudioClipPoolByScene("resources/sound/common",
                                                {"E_Casino_Com_Uibutton", "E_Casino_Com_Popup"});
    onLoaded();
    co_yield sound->PreLoadAudioClipPoolByScene("resources/sound/lobby",
                                                {"B_Dress_Com_main", "E_Casino_Com_Coins"});
    onLoaded();
}

// Needs the scene's nodes to be there, since it searches the roots of assetName; if several have a
// controller, the last one wins. It has to run before ShowPlayer, whose StartMode uses Controller,
// and Init has to come before InitCloset or InitShop.
void ClosetSceneBase::SetUpStage() {
    for (const Handle<Node>& root : Scenes::RootsOf(assetName)) {
        if (const auto found = root->GetComponent<CharacterClosetController>()) Controller = found;
    }
    Controller->Init();
    CharacterRenderer::instance()->Capture();
    CharacterRenderer::instance()->SetEnabled(true);
}

// Nothing is requested for the account's own player. For another one the stage starts first, and
// the inventory is requested only once the wait for the avatar is over.
Routine ClosetSceneBase::ShowPlayer() {
    const int64_t usn = DB::Lobby().characterUSN.value();
    if (usn == DB::Account().usn.value()) {
        StartMode(true, DB::Account().nickname.value());
    } else {
        // A reply can only be waited for while no handler has its type.
        LobbyServer::instance()->RemovePacketEvent<CLLSGetUserCharacterInfoAck>();
        LobbyServer::instance()->RemovePacketEvent<CLLSGetUserInventoryListAck>();
        // There may be no profile; the name is then empty.
        const Ref<USER_PROFILE_INFO> profile = DB::Server().userProfileInfo.value();
        StartMode(false, profile ? profile->m_szNickName : "");
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserCharacterInfoReq>(usn),
                                               New<CLLSGetUserCharacterInfoAck>());
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserInventoryListReq>(usn),
                                               New<CLLSGetUserInventoryListAck>());
    }
    // Listens again for replies that come later. The handlers were off during the wait, so the
    // controller has to be told of the inventory here.
    ListenForAvatar();
    Controller->InventroyInfos();
}

// Counts on SetUpStage having found the controller. The escape handler added here is removed in
// OnSceneEnd.
bool ClosetSceneBase::OnSceneStart() {
    MainScene::instance()->onEscape.Add(this, &ClosetSceneBase::OnEscape);
    Controller->OnSceneStart();
    return true;
}

// Goes one step back with each press: an open window closes first, then a message box goes, and
// only with neither left is the player asked about the lobby. Pressing again on that question
// withdraws it.
void ClosetSceneBase::OnEscape() {
    if (GUIController::instance()->CloseFinalWindow()) return;
    const Handle<MainScene> shell = MainScene::instance();
    if (shell->IsActiveMessageBox()) return shell->HideMessageBox();
    shell->ShowMessageBox(Utils::GetTableText(Localize::MOVE_LOBBY), Utils::GetTableText(Localize::BUTTON_NO),
                          nullptr, Utils::GetTableText(Localize::BUTTON_YES),
                          [] { GameAccessControl::instance()->GoToLobby(); });
}

// Controller is still needed here, as the camera zooms out only if the avatar was the account's
// own. An override has to call this one, or the escape handler would stay registered.
void ClosetSceneBase::OnSceneEnd() {
    MainScene::instance()->onEscape.Remove(this, &ClosetSceneBase::OnEscape);
    const Handle<SoundController> sound = SoundController::instance();
    sound->StopJukeBox();
    sound->StopBGM();
    sound->ClearAudioClipPool();
    GUIController::instance()->DestroyAll();
    CharacterRenderer::instance()->Apply(false);
    if (Controller->isMine) CharacterRenderer::instance()->OnCameraZoomOut();
}

CharacterScene::CharacterScene()
    : ClosetSceneBase("scenes/characterscene", "CharacterScene", SCENE_NAME::CharacterScene) {}

// The count reaches 4 only after ShowPlayer, so the wait for another player's replies is part of
// the loading.
Routine CharacterScene::OnSceneLoadingAsync() {
    allTaskCount = kClosetTasks;
    co_yield LoadPacks({this, [this] { ++hasDoneTaskCount; }});
    SetUpStage();
    // The tree hangs on the shared renderer's node, not on one of the scene's own, so OnSceneEnd
    // has to destroy it explicitly.
    tree_bg =
        StageParts::Instantiate("ui/windows/window_lobby", "tree_bg", CharacterRenderer::instance()->node());
    co_yield ShowPlayer();
    ++hasDoneTaskCount;
}

void CharacterScene::StartMode(bool isMine, std::string_view) {
    Controller->InitCloset(isMine);
}

void CharacterScene::OnSceneEnd() {
    if (tree_bg) tree_bg->Destroy();
    ClosetSceneBase::OnSceneEnd();
}

CharacterVIPShopScene::CharacterVIPShopScene()
    : ClosetSceneBase("scenes/vipshopscene", "CharacterVIPShopScene", SCENE_NAME::VipMallScene) {}

// Counts a single task, done once the player is shown, so the progress has no steps in between.
Routine CharacterVIPShopScene::OnSceneLoadingAsync() {
    allTaskCount = 1;
    co_yield LoadPacks(nullptr);
    SetUpStage();
    co_yield ShowPlayer();
    ++hasDoneTaskCount;
}

void CharacterVIPShopScene::StartMode(bool isMine, std::string_view name) {
    Controller->InitShop(isMine, name);
}

// The back key does nothing while isTutorialEnter is set or the system UI is active.
void CharacterVIPShopScene::OnEscape() {
    if (!DB::Game().isTutorialEnter.value() && !SystemUIManager::instance()->isActiveSelf)
        ClosetSceneBase::OnEscape();
}
