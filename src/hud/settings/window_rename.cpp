/*
 * Lets the player send a new nickname to the lobby server and holds the window open until there is
 * an outcome. OnSave checks the name, clears isClose, sends the request and starts a timed wait.
 * Either OnReply or the end of that wait sets isClose again, and only a successful reply changes
 * the account and closes the window.
 */
#include "hud/settings/window_rename.h"

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/window_my_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

constexpr int kBoxFontSize = 36;
constexpr float kReplySeconds = 30;

void Tell(Localize text) {
    MainScene::instance()->ShowMessageBox(GetTableText(text), nullptr, kBoxFontSize);
}

}  // namespace

void WINDOW_Rename::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Rename::OnClose}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("CANCLE"), {this, &WINDOW_Rename::OnClose});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Rename::OnClose});
    UI::Button::Attach(bg->Get("SAVE"), {this, &WINDOW_Rename::OnSave});

    rename_Text = bg->Get<UxInput>("Rename/Label");
    rename_Text->onSubmit.Add(this, &WINDOW_Rename::OnChangeName);
    rename_Text->set_defaultText(GetTableText(Localize::PROFILE_CHANGENAME_NEWNAME));
    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::PROFILE_CHANGENAME_TITLE));
    bg->Get<UxLabel>("Tip1")->set_text("[626262]" + GetTableText(Localize::PROFILE_CHANGENAME_CONTENTS1));
    bg->Get<UxLabel>("Tip2")->set_text("[626262]" + GetTableText(Localize::PROFILE_CHANGENAME_CONTENTS2));
    // OnSave only sends; the answer arrives through this handler.
    LobbyServer::instance()->AddPacketEvent<CLLSChangeNameAck>(this, &WINDOW_Rename::OnReply);
}

void WINDOW_Rename::CloseWindow() {
    WINDOWBase::CloseWindow();
    rename_Text->onSubmit.Remove(this, &WINDOW_Rename::OnChangeName);
}

// One such character anywhere is enough: a'b is refused before anything is sent.
bool WINDOW_Rename::CheckingSpecialText(std::string_view text) {
    return text.find_first_of(";\"'") != std::string_view::npos;
}

// Submitting an empty field brings the hint text back.
void WINDOW_Rename::OnChangeName(const std::string& name) {
    if (name.empty()) rename_Text->set_defaultText(GetTableText(Localize::PROFILE_CHANGENAME_NEWNAME));
}

void WINDOW_Rename::OnSave() {
    const std::string name = rename_Text->value();
    // Both checks come before isClose is cleared, as a return after that would leave the window
    // locked with no wait to unlock it.
    if (name.empty()) return;
    if (CheckingSpecialText(name)) return Tell(Localize::PROFILE_CHANGENAME_FAIL);

    isClose = false;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    LobbyServer::instance()->Send(New<CLLSChangeNameReq>(name));
    // Saving again during a wait starts the 30 seconds afresh. Without the stop, the older wait
    // would unlock the window and report a failure while the newer request is still open.
    patience_.Stop();
    patience_ = StartRoutine(GiveUpWaiting());
}

// A reply that comes later still counts.
Routine WINDOW_Rename::GiveUpWaiting() {
    co_yield Seconds(kReplySeconds);
    // The window is unlocked in either case, but the failure is told only if HadBeenConnected says
    // so.
    isClose = true;
    if (LobbyServer::instance()->HadBeenConnected()) Tell(Localize::PROFILE_CHANGENAME_FAIL);
}

void WINDOW_Rename::OnClose() {
    // While a request is pending, a tap on any of the closing buttons does nothing, not even a
    // sound.
    if (!isClose) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Rename::OnReply(const Ref<CLLSChangeNameAck>& reply) {
    // Stopped first, so that no failure message follows an answer that has come.
    patience_.Stop();
    isClose = true;
    // After a refusal the window stays open and unlocked, so the player can try another name.
    if (reply->m_Result != CLLSChangeNameAck::ResultType::SUCCESS)
        return Tell(Localize::PROFILE_CHANGENAME_FAIL);

    // The name is taken from the reply, not from the input field, which may have been edited
    // since.
    DB::Account().nickname.set_value(reply->m_szCharName);
    // The profile window is refreshed only if there is one now.
    if (const auto card = GUIController::instance()->GetWindow<WINDOW_MyProfile>(WINDOW_KEY::myprofile))
        card->RefreshUI();
    CloseSelf();
    Tell(Localize::PROFILE_CHANGENAME_SUCCESS);
}
