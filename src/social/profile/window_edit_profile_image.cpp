/*
 * Lets the player choose between the rendered character and the social network's picture, and
 * saves the choice on the lobby server. Opening marks the stored choice and asks for both
 * pictures, which arrive later through callbacks. Taps only move the check mark; saving reads the
 * mark, sends the request and updates the account's wardrobe after a success. The flag isClose is
 * true while the window accepts closing or saving, and false while a save is waiting for its
 * reply.
 */
#include "social/profile/window_edit_profile_image.h"

#include "avatar/character_renderer.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/avatar.h"
#include "net/records/player_records.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

// Values of m_byPhoto, and what the equip request calls the choice.
constexpr uint8_t kCharacterPhoto = 0;
constexpr uint8_t kSocialPhoto = 1;
constexpr int kPhotoPart = 13;
// A choice takes a tap on its picture, on the box under it and on the name under that.
constexpr Vector3 kChoiceTouchSize{290, 332, 0};
// Relative to the check box, the area runs from -145 to 145 in x and, being centred at -41, from
// -207 to 125 in y.
constexpr Vector3 kChoiceTouchCenter{0, -41, 0};

// Without a wardrobe in the model the answer is the character, so callers need no check of their
// own.
uint8_t StoredPhoto() {
    const Ref<CHARACTER_INFO>& wardrobe = DB::Account().characterInfos.value();
    return wardrobe ? wardrobe->m_byPhoto : kCharacterPhoto;
}

}  // namespace

// The list is created on the first call and shared from then on, so a listener can subscribe
// before the window has been registered.
ActionList<bool>& WINDOW_EditProfileImage::onEditProfileImage() {
    static ActionList<bool> event;
    return event;
}

Handle<WINDOW_EditProfileImage> WINDOW_EditProfileImage::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_EditProfileImage>(
        "ui/windows/window_setting", "WINDOW_EditProfileImage", WINDOW_KEY::edit_profile_image);
}

void WINDOW_EditProfileImage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(bg, {this, [] {}}, {.addScaleAni = false});
    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::SETUP_POPUP_EDITPROFILEIMAGE));
    bg->Get<UxLabel>("Label_Character")->set_text(GetTableText(Localize::POPUP_EDITPROFILEIMAGE_1));
    bg->Get<UxLabel>("Label_FaceBook")->set_text(GetTableText(Localize::POPUP_EDITPROFILEIMAGE_2));
    UI::Button::Attach(bg->Get("CANCLE"), {this, &WINDOW_EditProfileImage::OnClose}, {});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_EditProfileImage::OnClose}, {});
    UI::Button::Attach(bg->Get("SAVE"), {this, &WINDOW_EditProfileImage::OnSave}, {});
    const UI::ButtonOptions choice{
        .addScaleAni = false, .colliderSize = kChoiceTouchSize, .colliderCenter = kChoiceTouchCenter};
    UI::Button::Attach(bg->Get("BgCheck1"), {this, &WINDOW_EditProfileImage::OnCharacterClick}, choice);
    UI::Button::Attach(bg->Get("BgCheck2"), {this, &WINDOW_EditProfileImage::OnFacebookClick}, choice);
    check1 = bg->Get("BgCheck1/Check");
    check2 = bg->Get("BgCheck2/Check");
    characterImg = bg->Get<UxTexture>("BgIMGCharacter/IMG");
    characterBlank = bg->Get("BgIMGCharacter/Blank");
    characterLoadingCircle = bg->Get("LoadingCircle1");
    facebookImg = bg->Get<UxTexture>("BgIMGFacebook/IMG");
    facebookBlank = bg->Get("BgIMGFacebook/Blank");
    facebookLoadingCircle = bg->Get("LoadingCircle2");
}

// Needs the player's profile to be in the model already, because the platform ID and the character
// are read from it. Both pictures go back to blank with a loading circle, so nothing from an
// earlier opening stays in view.
void WINDOW_EditProfileImage::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Any stored value other than kSocialPhoto marks the character.
    ShowCheck(StoredPhoto() != kSocialPhoto);
    const Ref<USER_PROFILE_INFO> profile = DB::Server().userProfileInfo.value();

    facebookImg->set_mainTexture(nullptr);
    facebookImg->node()->SetActive(false);
    facebookBlank->SetActive(true);
    facebookLoadingCircle->SetActive(true);
    // The ID is kept, and the picture cleared, before the request goes out. A callback that came
    // at once would otherwise be dropped by the ID check or have its picture wiped.
    askedPlatformID_ = profile->m_szPlatformID;
    FacebookHelper::instance().RequestPicture(askedPlatformID_, false, false,
                                              {this, &WINDOW_EditProfileImage::OnFacebookPicture});

    characterImg->set_mainTexture(nullptr);
    characterImg->node()->SetActive(false);
    characterBlank->SetActive(true);
    characterLoadingCircle->SetActive(true);
    // A character whose gender is 0 is not rendered, and the blank stays in place of the portrait.
    if (profile->m_CharacterInfo.m_byGender != 0) {
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            profile->m_CharacterInfo, {this, [this](const Ref<RenderTexture>& portrait) {
                                           characterImg->set_mainTexture(portrait);
                                           characterImg->node()->SetActive(true);
                                           characterBlank->SetActive(false);
                                           characterLoadingCircle->SetActive(false);
                                       }});
    }
}

void WINDOW_EditProfileImage::OnFacebookPicture(std::string id, Ref<Texture> picture) {
    // A picture asked for under another ID is ignored, so a late answer cannot replace the one now
    // wanted.
    if (id != askedPlatformID_) return;
    if (picture) {
        facebookImg->set_mainTexture(picture);
        facebookImg->node()->SetActive(true);
        facebookBlank->SetActive(false);
    }
    // The circle stops even when no picture came; in that case the blank stays visible.
    facebookLoadingCircle->SetActive(false);
}

void WINDOW_EditProfileImage::CloseWindow() {
    WINDOWBase::CloseWindow();
    isClose = true;
}

// Exactly one mark is active at a time. The active state of check1 is also the only record of the
// unsaved choice: OnSave and EditProfileImage both read it back from there.
void WINDOW_EditProfileImage::ShowCheck(bool isCharacter) {
    check1->SetActive(isCharacter);
    check2->SetActive(!isCharacter);
}

void WINDOW_EditProfileImage::OnCharacterClick() {
    ShowCheck(true);
}

void WINDOW_EditProfileImage::OnFacebookClick() {
    ShowCheck(false);
}

void WINDOW_EditProfileImage::OnClose() {
    if (!isClose) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_EditProfileImage::OnSave() {
    if (!isClose) return;
    // Set before the request starts, so a second tap on save, or a tap on a close button, does
    // nothing until the reply is in.
    isClose = false;
    const uint8_t chosen = check1->activeSelf() ? kCharacterPhoto : kSocialPhoto;
    // Saving the choice that is already stored sends nothing, yet closes the window with the same
    // message as a real save.
    if (chosen == StoredPhoto()) {
        GUIController::instance()->CloseWindow(key());
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::POPUP_EDITPROFILEIMAGE_3));
        isClose = true;
        return;
    }
    StartRoutine(EditProfileImage());
}

Routine WINDOW_EditProfileImage::EditProfileImage() {
    // Read before the wait, so a tap on the other picture while the request is under way cannot
    // change what is stored afterwards.
    const uint8_t chosen = check1->activeSelf() ? kCharacterPhoto : kSocialPhoto;
    const auto reply = New<CLLSCharacterEquipItemAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSCharacterEquipItemReq>(false, kPhotoPart, chosen), reply);
    // Comes ahead of the result check, so that after a refusal or silence the player can try again
    // or close the window.
    isClose = true;
    // Only a save that the server took counts: silence or a refusal leaves the choice marked and unsaved.
    if (!reply->answered() || reply->m_Result != CLLSCharacterEquipItemAck::ResultType::SUCCESS) co_return;

    MainScene::instance()->ShowMessageBox(GetTableText(Localize::POPUP_EDITPROFILEIMAGE_3));
    if (const Ref<CHARACTER_INFO>& wardrobe = DB::Account().characterInfos.value())
        wardrobe->m_byPhoto = chosen;
    // Raised after the wardrobe is updated, so a listener that reads m_byPhoto finds the new
    // choice.
    onEditProfileImage().Raise(true);
    GUIController::instance()->CloseWindow(WINDOW_KEY::edit_profile_image);
}
