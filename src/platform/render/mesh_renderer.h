#pragma once

#include "platform/render/renderer.h"

// Draws a mesh made at run time, in its material's colour and texture.
//
// While its sorting order is 0 it draws with the panel above it: over the panel's widgets, or under them if
// it lies further away than the panel.
class MeshRenderer : public Renderer {
public:
    // Shared with clones.
    Ref<Mesh> mesh;

    void Describe(Fields& fields) override;
    void Draw(std::vector<DrawItem>& items) override;
};

// A blueprint gives a mesh as "width height": a quad around the node that shows the whole texture.
void ParseField(Ref<Mesh>& value, std::string_view text, const struct FieldContext& context);

// The bones are kept for whoever binds them; the mesh is drawn as it stands.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Handle<Node>> bones;
    Handle<Node> rootBone;

    // One for each part of a model. Drawing uses `material`.
    std::vector<Ref<Material>> materials;

    void Describe(Fields& fields) override;
};
