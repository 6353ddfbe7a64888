/*
 * Runs the chat button, its unread badge and the hints beside it, and carries the chat panel
 * along. Init registers the panel and the writing window, OpenWindow opens the panel and keeps its
 * handle, and a tap on the button or a hint slides that panel in. The badge follows the shared
 * unread count in DB::Window, which the panel raises and resets.
 */
#include "chat/window_chat.h"

#include "chat/window_chat_window.h"
#include "chat/window_chat_write.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Silent: the opening clicks, whichever of the two was tapped.
constexpr UI::ButtonOptions kOpenButton{
    .addScaleAni = false, .colliderSize = {70, 64, 0}, .colliderCenter = {10, 0, 0}};
constexpr UI::ButtonOptions kHintButton{.addScaleAni = false};

}  // namespace

Handle<WINDOW_Chat> WINDOW_Chat::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Chat>("ui/windows/window_chat", "WINDOW_Chat",
                                                                WINDOW_KEY::chat);
}

void WINDOW_Chat::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    WINDOW_ChatWrite::Regist();
    WINDOW_ChatWindow::Regist();

    _button_open = node()->Get("Chat/Open");
    UI::Button::Attach(_button_open, {this, &WINDOW_Chat::OnButtonDown_ChatOpen}, kOpenButton);
    _newMsgCntBG = _button_open->Get("BgChatNum");
    objChatLine = node()->Get("Chat/ChatLine");
    objChatLine_Baccarat = node()->Get("Chat/ChatLine_Baccarat");
    // The hint beside the button reads as the place to chat: it opens the panel as the button does.
    for (const Handle<Node>& hint : {objChatLine, objChatLine_Baccarat}) {
        hint->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::CHAT_LINE_TEXT));
        UI::Button::Attach(hint, {this, &WINDOW_Chat::OnButtonDown_ChatOpen}, kHintButton);
    }
}

void WINDOW_Chat::OpenWindow() {
    WINDOWBase::OpenWindow();
    auto& unread = DB::Window().chat_NewMasgCount;
    // Subscribed before the reset below, so that the handler is in place when the count changes to
    // 0.
    unread.onNotify.AddOnce(this, &WINDOW_Chat::OnEvent_GetNewChatMsgCount);
    unread.set_value(0);

    const auto gui = GUIController::instance();
    chatWindow = gui->OpenWindow(WINDOW_KEY::chatwindow).As<WINDOW_ChatWindow>();
    // While the guild_join window is registered, both the button and the Baccarat hint stay
    // hidden.
    const bool hasButton = !gui->CheckRegistWindow(WINDOW_KEY::guild_join);
    _button_open->SetActive(hasButton);
    objChatLine->SetActive(false);
    objChatLine_Baccarat->SetActive(hasButton &&
                                    DB::Scene().currSceneName() == EnumName(SCENE_NAME::BaccaratScene));
}

void WINDOW_Chat::CloseWindow() {
    // Undoes the subscription made in OpenWindow, so a closed window no longer updates its badge.
    DB::Window().chat_NewMasgCount.onNotify.Remove(this, &WINDOW_Chat::OnEvent_GetNewChatMsgCount);
    GUIController::instance()->CloseWindow(WINDOW_KEY::chatwindow);
    WINDOWBase::CloseWindow();
}

void WINDOW_Chat::OnButtonDown_ChatOpen() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_tranking);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Relies on the handle stored by OpenWindow; before that there is no panel to slide.
    chatWindow->EftChatOpen();
}

void WINDOW_Chat::OnEvent_GetNewChatMsgCount(int count) {
    // A count of 0 hides the badge; its label is written all the same.
    _newMsgCntBG->SetActive(count != 0);
    _newMsgCntBG->Get<UxLabel>("Label")->set_text(std::to_string(count));
}
