/*
 * Picks the picture for a list row: a rendered avatar, a social picture, or just the placeholder.
 * Show skips a repeated request and Load always starts one; the answer comes later through a
 * callback that checks waitingFor_.
 */
#include "avatar/row_picture.h"

#include "avatar/character_renderer.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/utils/avatar_items.h"
#include "platform/render/render_texture.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_texture.h"

namespace {

constexpr uint8_t kAvatarPhoto = 0;
constexpr uint8_t kSocialPhoto = 1;

}  // namespace

void RowPicture::Bind(Handle<Node> blank, Handle<Node> picture, std::string key) {
    blank_ = blank;
    picture_ = picture;
    texture_ = picture->GetComponent<UxTexture>();
    key_ = std::move(key);
}

void RowPicture::Show(const CHARACTER_INFO& info, int64_t usn) {
    if (shown_ && *waitingFor_ == usn && Utils::EqualsCharacterInfo(*shown_, info)) return;
    Load(info, usn);
}

void RowPicture::Load(const CHARACTER_INFO& info, int64_t usn) {
    shown_ = info;
    *waitingFor_ = usn;
    // The placeholder goes up before any request, so a picture that arrives at once is not covered
    // again.
    picture_->SetActive(false);
    blank_->SetActive(true);
    // Captures copies and the shared counter rather than this, so a late callback does not reach
    // into the row object.
    const auto show = [waitingFor = waitingFor_, usn, blank = blank_, picture = picture_,
                       texture = texture_](const Ref<Texture>& image) {
        if (!image || *waitingFor != usn) return;
        texture->set_mainTexture(image);
        blank->SetActive(false);
        picture->SetActive(true);
    };

    const auto renderer = CharacterRenderer::instance();
    if (info.m_byGender != 0 && info.m_byPhoto == kAvatarPhoto) {
        const auto onPortrait = [show](const Ref<RenderTexture>& portrait, int64_t) { show(portrait); };
        return renderer->MakeCharacterThumbnail(usn, info, {texture_.get(), onPortrait}, key_);
    }
    // No new thumbnail request will replace the pending one here, so it is stopped, or it could
    // overwrite the social picture.
    renderer->StopLoadThumbnail(key_);
    if (info.m_byPhoto != kSocialPhoto) return;
    FacebookHelper::instance().RequestPicture(
        info.m_szPlatformID, false,
        {texture_.get(), [show](const std::string&, const Ref<Texture>& image) { show(image); }});
}
