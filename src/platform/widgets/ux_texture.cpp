/*
 * Combines the texture, the part of it to show and the solid flag into the picture for the base
 * sprite.
 */
#include "platform/widgets/ux_texture.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxTexture);

namespace {

constexpr Vector2 kSolidSize{100, 100};

}  // namespace

UxBasicSprite::Picture UxTexture::picture() const {
    Picture shown = Picture::Of(mainTexture().get());
    shown.uv = uvRect_;
    // A mirrored uvRect has negative lengths, which must not reach the size: 64 wide at uv width
    // -2 gives 128.
    shown.size = shown.size * Vector2{std::abs(uvRect_.width()), std::abs(uvRect_.height())};
    if (!shown.texture && isSolid_) shown.size = kSolidSize;
    return shown;
}

void UxTexture::Describe(Fields& fields) {
    UxBasicSprite::Describe(fields);
    fields.Add("texture", texture_);
    fields.Add("uvRect", uvRect_);
    fields.Add("solid", isSolid_);
}
