#pragma once

#include "platform/render/drawable.h"

// A drawable that is no widget: it has a place of its own in the draw order, and joins sorting groups.
class Sortable : public Drawable {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    std::string sortingLayerName() const { return EnumName(sortingLayer); }
    void set_sortingLayerName(std::string_view name) { sortingLayer = SortingLayerNamed(name); }

    void Describe(Fields& fields) override;

protected:
    DrawItem ItemFor(const Mesh& mesh, Texture* texture = nullptr) const;
};

// What the sprite, mesh and particle renderers have in common.
class Renderer : public Sortable {
public:
    // Shared with whoever else has it. Without one, `shader` applies.
    Ref<Material> material;
    Shader shader = Shader::Normal;
    MaskInteraction maskInteraction = MaskInteraction::None;

    void Describe(Fields& fields) override;

protected:
    // Painted with the material, whose texture serves when none is given.
    DrawItem ItemFor(const Mesh& mesh, Texture* texture = nullptr) const;
};

// Makes the sortables below its node draw together, at its place; their own orders count only among
// themselves, and so do their masks. Widgets stay with their panels.
class SortingGroup final : public Sortable {
public:
    void Draw(std::vector<DrawItem>&) override {}
};
