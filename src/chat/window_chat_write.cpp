/*
 * Takes a line of text in a pop-up, hands it to the listeners of onEventSendButton and closes.
 * OnButtonDown_Send first offers the text to TakeCommand, which keeps the developers' commands
 * back and, when useReporter is set, carries two of them out. The listener list is static, so
 * subscribers need no window to reach it.
 */
#include "chat/window_chat_write.h"

#include "framework/facebook/facebook_helper.h"
#include "framework/facebook/share_ui.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "platform/core/immortal.h"
#include "platform/core/text.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_input.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kShareCommand = "### jhcyy.ocedtgtpywpor";
constexpr std::string_view kLogViewerCommand = "### jeojm.ygwbusp";
constexpr std::string_view kOtherCommands = "### jncrd.";
constexpr std::string_view kLogViewerNode = "Reporter";
constexpr UI::ButtonOptions kStill{.addScaleAni = false};

struct SendListeners : ActionList<std::string> {};

void LogSwitch(std::string_view command, bool isOn) {
    Debug::LogFormat("Client CheatKey : {0} - {1}", command, isOn);
}

void ToggleShareTest() {
    const auto share = FacebookHelper::instance().pShareUI;
    share->Cheating();
    LogSwitch(kShareCommand, share->isCheating());
}

}  // namespace

void WINDOW_ChatWrite::Regist() {
    GUIController::instance()->RegistWindow<WINDOW_ChatWrite>("ui/windows/window_chatwrite",
                                                              "WINDOW_ChatWrite", WINDOW_KEY::chat_write);
}

ActionList<std::string>& WINDOW_ChatWrite::onEventSendButton() {
    return Immortal<SendListeners>();
}

void WINDOW_ChatWrite::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    using Self = WINDOW_ChatWrite;
    WINDOWBase::Init(key, parent, sortingLayerName);
    _inputField = node()->Get<UxInput>("Bg/Contents");
    UI::Button::Attach(node()->Get("Black"), {this, &Self::OnButtonDown_Close}, kStill);
    UI::Button::Attach(node()->Get("Bg/BtnRed"), {this, &Self::OnButtonDown_Close});
    UI::Button::Attach(node()->Get("Bg/BtnGreen"), {this, &Self::OnButtonDown_Send});
}

void WINDOW_ChatWrite::OpenWindow() {
    WINDOWBase::OpenWindow();
    _inputField->set_defaultText(Utils::GetTableText(Localize::INBOX_INPUTFIELD));
    // Empties the field, so a line that was closed unsent does not come back.
    _inputField->set_value("");
}

void WINDOW_ChatWrite::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_ChatWrite::OnButtonDown_Send() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const std::string text = _inputField->value();
    // Commands are matched in lower case, but listeners get the text as it was typed.
    if (!TakeCommand(ToLower(text))) onEventSendButton().Raise(text);
    CloseSelf();
}

bool WINDOW_ChatWrite::TakeCommand(const std::string& text) {
    // useReporter decides whether a command acts; the return value below does not depend on it. A
    // known command is thus kept out of the chat even where it does nothing.
    if (GameConfig::instance().useReporter) {
        if (text == kShareCommand) ToggleShareTest();
        if (text == kLogViewerCommand) ToggleLogViewer();
    }
    // The first two must match the entire text, while kOtherCommands counts wherever it appears in
    // it.
    return text == kShareCommand || text == kLogViewerCommand || Contains(text, kOtherCommands);
}

void WINDOW_ChatWrite::ToggleLogViewer() {
    for (const Handle<Node>& root : World::roots()) {
        // Searches only until the node is found; later toggles reuse the handle.
        if (!m_pReportSceneNode) m_pReportSceneNode = root->FindDescendant(kLogViewerNode);
    }
    if (!m_pReportSceneNode) return;
    m_pReportSceneNode->SetActive(!m_pReportSceneNode->activeSelf());
    LogSwitch(kLogViewerCommand, m_pReportSceneNode->activeSelf());
}
