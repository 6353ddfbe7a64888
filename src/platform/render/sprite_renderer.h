#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

// The picture of a component that shows one sprite around its node. Outside the interface's root a design
// pixel is a world unit, unless `size` or the node's scale says otherwise.
class SpriteQuad {
public:
    Ref<Sprite> sprite;
    std::optional<Vector2> size;  // none for the sprite's own
    bool flipX = false;
    bool flipY = false;

protected:
    void DescribeQuad(Fields& fields);

    // There has to be a sprite.
    const Mesh& quad();

private:
    Mesh mesh_;
    Rect meshArea_;
    Rect meshUv_;
};

class SpriteRenderer : public Renderer, public SpriteQuad {
public:
    Color color;

    void Describe(Fields& fields) override;
    void Draw(std::vector<DrawItem>& items) override;
};

// A part of a skeletal 2D figure. It moves with its node as a whole.
class SpriteMeshInstance : public Sortable, public SpriteQuad {
public:
    Color color;

    void Describe(Fields& fields) override;
    void Draw(std::vector<DrawItem>& items) override;
};

// Shows or hides, where its sprite is opaque, the renderers that ask for it by their `maskInteraction` and
// lie in front of its back order and no further than its front order. While the two are equal it takes them
// all.
class SpriteMask final : public Sortable, public SpriteQuad {
public:
    SortingLayer frontSortingLayer = SortingLayer::Default;
    int frontSortingOrder = 0;
    SortingLayer backSortingLayer = SortingLayer::Default;
    int backSortingOrder = 0;

    bool Covers(const DrawOrder& order) const;

    void Describe(Fields& fields) override;
    void Draw(std::vector<DrawItem>& items) override;
};
