#pragma once

#include "platform/widgets/ux_basic_sprite.h"

// Shows a texture, or without one that of its material. With neither it shows nothing, unless it is solid:
// then it is a rectangle of its colour.
//
// Fields: texture, uvRect, solid.
class UxTexture : public UxBasicSprite {
public:
    Ref<Texture> mainTexture() const { return texture_ || !material() ? texture_ : material()->mainTexture; }
    void set_mainTexture(Ref<Texture> texture) { Change(texture_, texture); }

    Rect uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& uv) { Change(uvRect_, uv); }

    bool isSolid() const { return isSolid_; }
    void set_isSolid(bool isSolid) { Change(isSolid_, isSolid); }

    void Describe(Fields& fields) override;

protected:
    Picture picture() const override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{{0, 0}, {1, 1}};
    bool isSolid_ = false;
};
