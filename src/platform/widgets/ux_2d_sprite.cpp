/*
 * Supplies the picture that the base class fills and draws: a sprite's region, size and borders,
 * or else a whole texture without borders.
 */
#include "platform/widgets/ux_2d_sprite.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(Ux2DSprite);

UxBasicSprite::Picture Ux2DSprite::picture() const {
    if (const Sprite* sprite = sprite_.get())
        return {sprite->texture.get(), sprite->uv, sprite->size, sprite->border};
    return Picture::Of(material() ? material()->mainTexture.get() : nullptr);
}

void Ux2DSprite::Describe(Fields& fields) {
    UxBasicSprite::Describe(fields);
    fields.Add("sprite", sprite_);
}
