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

// One mesh to draw. What it points at must stay as it is until the frame has been drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    Texture* texture = nullptr;  // none paints the vertex colours alone
    Shader shader = Shader::Normal;
    Color tint;
    DrawOrder order;
    std::optional<Clip> clip;
    bool isInWorldSpace = false;
};

// A component that shows something. The renderer asks the active ones; game logic never does.
class Drawable : public Component {
public:
    // Appends nothing, or its items from back to front.
    virtual void Draw(std::vector<DrawItem>& items) = 0;

    Drawable* AsDrawable() final { return this; }
};
