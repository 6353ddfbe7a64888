/*
 * Shows the winner's name and avatar when free spins are won for the room. SetUserInfo stores both
 * and then calls back, so that the window opens with them in place. Opening borrows the shared
 * character renderer to draw the avatar into a texture; closing gives it back and clears the
 * stored user.
 */
#include "slot/room/window_social_free_spin.h"

#include "avatar/character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/account.h"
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
    // Comes last, because the callback may open the window, and OpenWindow reads _char_info.
    callback();
}

void WINDOW_SocialFreeSpin::TestSetUserInfo() {
    const Ref<CHARACTER_INFO> own = DB::Account().characterInfos.value();
    // Without stored character data, an empty record takes its place.
    _char_info = own ? *own : CHARACTER_INFO();
    _labelBy->set_text("!! Test !!");
}

void WINDOW_SocialFreeSpin::OpenWindow() {
    WINDOWBase::OpenWindow();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Opening again while open must not capture the renderer a second time: CloseWindow gives it
    // back only once.
    if (std::exchange(isCharacter, true)) return;

    const auto stage = CharacterRenderer::instance();
    stage->Capture();
    stage->SetEnabled(true);
    stage->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>("resources/common", "ProfileCharacterRT"));
    // Gender 0 marks a user without an avatar: the portrait node is hidden and the stage emptied,
    // so that no earlier character stays on it.
    const bool hasAvatar = _char_info.m_byGender != 0;
    node()->Get("Bg/Portrait/Character")->SetActive(hasAvatar);
    stage->SetCharacterBG(hasAvatar ? CharacterRenderer::kNeutralBG : 0);
    if (hasAvatar) {
        character = stage->ShowCharacter(_char_info);
    } else {
        stage->SetCharacter(nullptr);
    }
}

void WINDOW_SocialFreeSpin::CloseWindow() {
    _char_info = {};
    _labelBy->set_text("");
    // Given back only if it was borrowed, so closing a window that never opened leaves the
    // renderer alone.
    if (std::exchange(isCharacter, false)) CharacterRenderer::instance()->Apply(false);
    if (character) character->Destroy();
    WINDOWBase::CloseWindow();
}
