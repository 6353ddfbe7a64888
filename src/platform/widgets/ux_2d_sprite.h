#pragma once

#include "platform/widgets/ux_basic_sprite.h"

// Shows a Sprite, or without one the main texture of its material.
//
// Fields: sprite.
class Ux2DSprite : public UxBasicSprite {
public:
    Ref<Sprite> sprite2D() const { return sprite_; }
    void set_sprite2D(Ref<Sprite> sprite) { Change(sprite_, sprite); }

    void Describe(Fields& fields) override;

protected:
    Picture picture() const override;

private:
    Ref<Sprite> sprite_;
};
