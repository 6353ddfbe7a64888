/*
 * Handles interface actions that belong to no single window: the back key, the window that blocks
 * touch, the support bubble, the Facebook button and the return to the intro. OnEscape works
 * through the possible uses of the back key in a fixed order and stops at the first that applies.
 * The windows themselves are registered with and found through GUIController.
 */
#include "ui/system/system_ui_manager.h"

#include "chat/bubbles/text_bubbles.h"
#include "chat/window_chat_window.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/window_level_up.h"
#include "lobby/window_lobby.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/define/localize.h"
#include "model/define/string_value.h"
#include "net/connections/lobby_server.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "ui/button.h"
#include "ui/top_bar_base.h"
#include "ui/windows/window_block.h"

REGISTER_COMPONENT(SystemUIManager);

namespace {

constexpr std::string_view kCommonPack = "resources/common";
constexpr std::string_view kBlockBlueprint = "Window_Block";

bool IsBackKeyBarred() {
    if (MainScene::instance()->isMsgBoxShown() || DB::Game().isTutorialEnter.value()) return true;
    if (WINDOW_LevelUp::IsWindowWorking()) return true;
    const auto mascot = GUIController::instance()->GetWindow(WINDOW_KEY::nalia);
    return mascot && mascot->isActive();
}

bool CloseChatPanel() {
    const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow);
    if (!chat || !chat->IsChat()) return false;
    chat->OnEscape();
    return true;
}

// Without a top bar there is no OnExit to call, so the yes button gets no action.
void AskToLeave(Handle<TopBarBase> bar) {
    MainScene::instance()->ShowMessageBox(
        Utils::GetTableText(Localize::MOVE_LOBBY), Utils::GetTableText(Localize::BUTTON_NO), nullptr,
        Utils::GetTableText(Localize::BUTTON_YES), bar ? Action<>(bar.get(), &TopBarBase::OnExit) : nullptr);
}

}  // namespace

void SystemUIManager::OnCreated() {
    ComponentSingleton::OnCreated();
    review_.Init();
}

void SystemUIManager::Describe(Fields& fields) {
    ComponentSingleton::Describe(fields);
    // The registered name leads to ShowSupportBubble, not to the two-argument method that bears
    // the same name.
    fields.Method("OnButtonDown_SupportBubble", this, &SystemUIManager::ShowSupportBubble);
}

void SystemUIManager::OnEscape() {
    if (IsBackKeyBarred()) return;
    const auto gui = GUIController::instance();
    // In the lobby the key goes no further unless CloseFinalWindow returns true.
    if (DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene && !gui->CloseFinalWindow()) return;
    // The chat panel is tried only when CallEscape returns false.
    if (gui->CallEscape() || CloseChatPanel()) return;

    const auto bar = TopBarBase::Find();
    // With a leave already reserved, the key cancels it instead of asking again.
    if (bar && DB::Game().isLeaveReserved.value()) {
        bar->OnCancleExit();
    } else {
        AskToLeave(bar);
    }
}

void SystemUIManager::WindowBlock(bool value) {
    // Set before the early return below, so it tells the last state asked for even when there is
    // no window to show it.
    isActiveSelf = value;
    const auto gui = GUIController::instance();
    // Either test alone calls for a new window: the controller may no longer know it while block_
    // is still set, or block_ may be empty.
    if (!gui->CheckRegistWindow(WINDOW_KEY::block) || !block_) {
        // The first lobby locks touch before its packs have loaded, while the loading screen covers it
        // anyway.
        if (!ContentPackManager::TryLoadAsset<Blueprint>(kCommonPack, kBlockBlueprint)) return;
        block_ = gui->RegistWindow<WINDOW_Block>(kCommonPack, kBlockBlueprint, WINDOW_KEY::block);
    }
    block_->Active(value);
}

// Uses no instance, so the lambda in ConnectFaceBook can call it without capturing this.
void SystemUIManager::ReturnToIntro() {
    StoredSettings::DeleteKey("AppleLogin");
    LobbyServer::instance()->Disconnect(true);
    MainScene::instance()->GotoIntroScene();
    GameAccessControl::instance()->SceneChange_Intro();
}

void SystemUIManager::ConnectFaceBook(Action<> callback) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const Action<bool> onAnswer(NoOwner, [callback](bool wentToIntro) {
        // The caller's callback runs only when the answer did not lead to the intro, and before
        // the lobby is refreshed. The loading circle is turned off on both paths.
        if (wentToIntro) {
            ReturnToIntro();
        } else {
            callback();
            if (const auto lobby = WINDOW_LOBBY::Find()) lobby->RefreshUI();
        }
        MainScene::instance()->SetActiveLoadingCircle(false);
    });
    FacebookHelper::instance().RequestFacebookButton(onAnswer);
}

void SystemUIManager::OnButtonDown_SupportBubble(Handle<Node> ts, bool isRevert) {
    const auto gui = GUIController::instance();
    gui->CloseWindow(WINDOW_KEY::support_bubble);
    const auto bubble =
        gui->RegistWindow<SupportBubbleManager>(kCommonPack, "SupportBubble", WINDOW_KEY::support_bubble);
    gui->OpenWindow(WINDOW_KEY::support_bubble);
    // ts may be null, and the bubble then opens at a default Vector3.
    bubble->OpenBubble(ts ? ts->position() : Vector3(), Define::StringValue::SUPPORT_EMAIL(), isRevert);
}
