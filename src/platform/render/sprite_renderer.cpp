/*
 * Turns sprites into draw items for three components that share one way of building a quad. The
 * quad is kept between frames and rebuilt only when its area or its part of the texture changes.
 * Building it reads the sprite, so each Draw first checks that there is one.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SpriteMeshInstance);
REGISTER_COMPONENT(SpriteMask);

void SpriteQuad::DescribeQuad(Fields& fields) {
    fields.Add("sprite", sprite);
    fields.Add("size", size);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
}

const Mesh& SpriteQuad::quad() {
    const Vector2 extent = size.value_or(sprite->size) * Vector2{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
    // A flip makes the extent negative, which mirrors the quad about its pivot. With a width of
    // 100 and a pivot of 0.25, x runs from -25 to 75, or flipped from 25 to -75.
    const Rect area{-sprite->pivot * extent, extent - sprite->pivot * extent};
    if (area != meshArea_ || sprite->uv != meshUv_) {
        meshArea_ = area;
        meshUv_ = sprite->uv;
        mesh_.Clear();
        mesh_.AddRect(area, sprite->uv);
    }
    return mesh_;
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeQuad(fields);
    fields.Add("color", color);
}

void SpriteRenderer::Draw(std::vector<DrawItem>& items) {
    if (!sprite) return;
    DrawItem& item = items.emplace_back(ItemFor(quad(), sprite->texture.get()));
    item.tint = item.tint * color;
}

void SpriteMeshInstance::Describe(Fields& fields) {
    Sortable::Describe(fields);
    DescribeQuad(fields);
    fields.Add("color", color);
}

void SpriteMeshInstance::Draw(std::vector<DrawItem>& items) {
    if (sprite) items.emplace_back(ItemFor(quad(), sprite->texture.get())).tint = color;
}

bool SpriteMask::Covers(const DrawOrder& order) const {
    const DrawOrder back{backSortingLayer, backSortingOrder};
    const DrawOrder front{frontSortingLayer, frontSortingOrder};
    // Leaves the panel and widget depths at 0, as in both bounds, so that they cannot decide. With
    // orders 0 and 5 in one layer, the mask covers 1 to 5.
    const DrawOrder place{order.layer, order.order};
    return back == front || (back < place && place <= front);
}

void SpriteMask::Describe(Fields& fields) {
    Sortable::Describe(fields);
    DescribeQuad(fields);
    fields.Add("frontSortingLayer", frontSortingLayer);
    fields.Add("frontSortingOrder", frontSortingOrder);
    fields.Add("backSortingLayer", backSortingLayer);
    fields.Add("backSortingOrder", backSortingOrder);
}

void SpriteMask::Draw(std::vector<DrawItem>& items) {
    if (sprite) items.push_back(ItemFor(quad(), sprite->texture.get()));
}
