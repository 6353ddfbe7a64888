/*
 * Puts generated line meshes on scene nodes of their own. BaseMesh creates the node and its
 * renderer, LineMesh fills in the band geometry once, and MeshMaker checks a shape's measurements
 * before it builds one. New meshes take one shared default material, so recolouring one recolours
 * the others until SetMaterial gives it its own.
 */
#include "slot/engine/line_mesh.h"

#include <numbers>

#include "platform/core/immortal.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {

// Returned by reference, so that the constructor can fill the slot and DestroySceneNode can empty
// it.
Ref<Material>& DefaultMaterial() {
    struct Shared {
        Ref<Material> material;
    };
    return Immortal<Shared>().material;
}

// Clockwise from the foot of the left edge, and along that edge once more so that it closes with a join.
std::vector<Vector3> RoundedRectPoints(Vector2 bottomLeft, Vector2 topRight, float radius, int segments) {
    const Vector2 min = bottomLeft + Vector2{radius, radius};
    const Vector2 max = topRight - Vector2{radius, radius};
    const Vector3 centres[] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const Vector3 outwards[] = {{-radius, 0}, {0, radius}, {radius, 0}, {0, -radius}};

    std::vector<Vector3> points;
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        points.push_back(centres[side] + outwards[side]);
        for (int k = 0; k < segments; ++k) {
            const float angle = std::numbers::pi_v<float> / 2 * k / segments;
            points.push_back(centres[next] + outwards[side] * std::cos(angle) +
                             outwards[next] * std::sin(angle));
        }
    }
    points.insert(points.end(), {points[0], points[1]});
    return points;
}

}  // namespace

BaseMesh::BaseMesh(std::string name)
    : node(Node::Create(std::move(name))), renderer(node->AddComponent<MeshRenderer>()) {
    if (!DefaultMaterial()) DefaultMaterial() = New<Material>("Unlit/Color");
    renderer->material = DefaultMaterial();
}

BaseMesh& BaseMesh::SetMaterial(Ref<Material> material) {
    if (renderer) renderer->material = std::move(material);
    return *this;
}

BaseMesh& BaseMesh::SetColor(Color color) {
    if (renderer && renderer->material) renderer->material->color = color;
    return *this;
}

BaseMesh& BaseMesh::SetBillboardOnce(Handle<Camera> camera) {
    // Set from the camera's heading at this moment; later camera turns are not followed.
    if (node) node->set_rotation(Quaternion::LookRotation(-camera->forward()));
    return *this;
}

void BaseMesh::DestroySceneNode() {
    // Empties only the shared slot and leaves the other renderers alone. With the handles cleared
    // below, the setters do nothing from then on.
    DefaultMaterial() = nullptr;
    if (node) node->Destroy();
    node = nullptr;
    renderer = nullptr;
}

LineMesh::LineMesh(std::string name, LineType lineType, float width, const std::vector<Vector3>& points)
    : BaseMesh(std::move(name)) {
    renderer->mesh = New<Mesh>(Util::CreateLineMesh(lineType, width, points));
}

Ref<LineMesh> MeshMaker::RoundedRectLineMesh(std::string name, Vector2 bottomLeft, Vector2 topRight,
                                             float cornerRadius, int cornerSegments, float width) {
    const Vector2 size = topRight - bottomLeft;
    if (cornerSegments < 1 || cornerRadius <= 0 || width <= 0) return nullptr;
    // A side of exactly twice the radius is refused too, since its straight edge would have no
    // length.
    if (size.x <= 2 * cornerRadius || size.y <= 2 * cornerRadius) return nullptr;
    return New<LineMesh>(std::move(name), LineType::Continuous, width,
                         RoundedRectPoints(bottomLeft, topRight, cornerRadius, cornerSegments));
}

Ref<LineMesh> MeshMaker::RectMesh(std::string name, Vector2 bottomLeft, Vector2 topRight) {
    if (bottomLeft.x >= topRight.x || bottomLeft.y >= topRight.y) return nullptr;
    // A filled rectangle is one upright line whose band reaches both sides: (0,0) to (100,60)
    // becomes a line at x = 50 with width 50.
    const float halfWidth = (topRight.x - bottomLeft.x) / 2;
    const float middle = bottomLeft.x + halfWidth;
    return New<LineMesh>(std::move(name), LineType::Continuous, halfWidth,
                         std::vector<Vector3>{{middle, bottomLeft.y}, {middle, topRight.y}});
}
