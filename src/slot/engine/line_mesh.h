#pragma once

#include <string>

#include "platform/scene/node.h"
#include "slot/engine/line_geometry.h"

class Camera;
class Material;
class MeshRenderer;

// A new root node with a mesh renderer. All start with the same white material.
class BaseMesh {
public:
    explicit BaseMesh(std::string name);
    virtual ~BaseMesh() = default;

    Handle<Node> node;
    Handle<MeshRenderer> renderer;

    BaseMesh& SetMaterial(Ref<Material> material);
    // Of its material, and so of every mesh that shares it.
    BaseMesh& SetColor(Color color);
    BaseMesh& SetBillboardOnce(Handle<Camera> camera);

    // Meshes made after this start with a fresh white material.
    virtual void DestroySceneNode();
};

class LineMesh final : public BaseMesh {
public:
    // The band is twice `width` across.
    LineMesh(std::string name, LineType lineType, float width, const std::vector<Vector3>& points);
};

// Each gives nothing for a shape that cannot be made.
namespace MeshMaker {

Ref<LineMesh> RoundedRectLineMesh(std::string name, Vector2 bottomLeft, Vector2 topRight, float cornerRadius,
                                  int cornerSegments, float width);
// Filled.
Ref<LineMesh> RectMesh(std::string name, Vector2 bottomLeft, Vector2 topRight);

}  // namespace MeshMaker
