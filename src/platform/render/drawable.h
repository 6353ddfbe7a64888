#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sorting.h"
#include "platform/scene/component.h"

// An upright rectangle in world x and y, outside which nothing is drawn.
struct Clip {
    Rect area;
    Vector2 softness;  // the width, inside the edges, over which things fade out

    bool operator==(const Clip&) const = default;
};

NAMED_ENUM(MaskInteraction, uint8_t, None, VisibleInsideMask, VisibleOutsideMask);

// One mesh to draw. What it points at must stay as it is until the frame has been drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    Texture* texture = nullptr;  // none paints the vertex colours alone
    Shader shader = Shader::Normal;
    Color tint;
    DrawOrder order;
    std::optional<Clip> clip;
    bool isInWorldSpace = false;
    bool joinsGroup = false;  // whether a SortingGroup above it takes it in
    MaskInteraction maskInteraction = MaskInteraction::None;
    const Material* material = nullptr;  // for the properties that some shaders read

    // Takes the material's shader and colour, and its texture unless the item has one.
    void PaintWith(const Material& paint) {
        material = &paint;
        shader = paint.shader;
        tint = tint * paint.color;
        if (!texture) texture = paint.mainTexture.get();
    }
};

// A component that shows something. The renderer asks the active ones; game logic never does.
class Drawable : public Component {
public:
    // Appends nothing, or its items from back to front.
    virtual void Draw(std::vector<DrawItem>& items) = 0;

    Drawable* AsDrawable() final { return this; }
};
