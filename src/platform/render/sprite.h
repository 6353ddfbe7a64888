#pragma once

#include "platform/core/rect.h"
#include "platform/render/texture.h"

// A part of a texture, usually of an atlas page.
class Sprite : public Asset {
public:
    // The margins that keep their size when the sprite is sliced, in design pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    // The whole of a texture, at its size.
    static Ref<Sprite> Of(Ref<Texture> texture) {
        auto sprite = New<Sprite>();
        sprite->name = texture->name;
        sprite->size = texture->size();
        sprite->texture = std::move(texture);
        return sprite;
    }

    Ref<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    Vector2 size;  // natural size in design pixels, which need not be the number of texels
    Vector2 pivot{0.5f, 0.5f};
    Border border;
};
