#include "slot/room/window_social_free_spin.h"

#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/account.h"
#include "platform/core/incidents.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

void WINDOW_SocialFreeSpin::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _labelBy = node()->Get<UxLabel>("Bg/Label_By");
}

void WINDOW_SocialFreeSpin::SetUserInfo(std::string_view userName, const CHARACTER_INFO& character,
                                        Action<> callback) {
    _labelBy->set_text("By " +
                       (userName == DB::Account().nickname.value() ? "You" : UxText::Escape(userName)));
    _char_info = character;
    callback();
}

void WINDOW_SocialFreeSpin::OpenWindow() {
    WINDOWBase::OpenWindow();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (std::exchange(isCharacter, true)) return;
    NotBuilt(
        "CharacterRenderer::Capture");  // and render to "ProfileCharacterRT", for "Bg/Portrait/Character"
    // The giver before background 3, or nobody before background 0.
    NotBuilt(_char_info.m_byGender != 0 ? "CharacterRenderer::MakeCharacter"
                                        : "CharacterRenderer::SetCharacter");
}

void WINDOW_SocialFreeSpin::CloseWindow() {
    _char_info = {};
    _labelBy->set_text("");
    if (std::exchange(isCharacter, false)) NotBuilt("CharacterRenderer::Apply");  // and destroy the avatar
    WINDOWBase::CloseWindow();
}
