/*
 * Fills one picture frame from either of two sources, the character renderer or the social
 * network. Load blanks the frame and notes whom it is for, and the callbacks compare their result
 * with usn_ or platformId_ before they show it.
 */
#include "slot/features/tournament/player_picture.h"

#include "avatar/character_renderer.h"
#include "framework/facebook/facebook_helper.h"
#include "net/records/slot_records.h"
#include "platform/widgets/ux_texture.h"

namespace {

constexpr uint8_t kAvatarPhoto = 0;
constexpr uint8_t kSocialPhoto = 1;

}  // namespace

PlayerPicture::PlayerPicture(Handle<Node> frame, std::string thumbnailKey)
    : _utImg(frame->Get<UxTexture>("IMG")),
      _goImgBlank(frame->Get("IMG_Blank")),
      _slotName(std::move(thumbnailKey)) {
    Show(nullptr);
}

void PlayerPicture::Load(int64_t usn, const CHARACTER_INFO& info) {
    Show(nullptr);
    usn_ = usn;
    platformId_ = info.m_byPhoto == kSocialPhoto ? info.m_szPlatformID : "";

    const auto renderer = CharacterRenderer::instance();
    // A character with gender 0 gets no portrait and ends with the blank, as platformId_ is empty
    // for it.
    if (info.m_byGender != 0 && info.m_byPhoto == kAvatarPhoto) {
        const auto onPortrait = [this](const Ref<RenderTexture>& portrait, int64_t owner) {
            if (owner == usn_) Show(portrait);
        };
        return renderer->MakeCharacterThumbnail(usn, info, {this, onPortrait}, _slotName);
    }
    // The check of usn_ alone would let through a portrait still pending for the same player, who
    // now has another kind of picture.
    renderer->StopLoadThumbnail(_slotName);
    if (platformId_.empty()) return;
    const auto onPicture = [this](const std::string& id, const Ref<Texture>& picture) {
        if (id == platformId_) Show(picture);
    };
    FacebookHelper::instance().RequestPicture(platformId_, false, {this, onPicture});
}

void PlayerPicture::Show(const Ref<Texture>& picture) {
    if (!_utImg) return;
    _utImg->set_mainTexture(picture);
    _utImg->node()->SetActive(static_cast<bool>(picture));
    _goImgBlank->SetActive(!picture);
}
