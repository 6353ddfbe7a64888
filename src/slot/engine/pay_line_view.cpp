/*
 * Gives pooled views their line meshes and keeps the outline effect informed about them. SetLine
 * and SetRoundedRect build a mesh and pass it to Adopt, which drops the previous one, hangs the
 * new one under the parent and registers it. Material and visibility act on the current mesh, so
 * they have to be set after it is built.
 */
#include "slot/engine/pay_line_view.h"

#include "slot/engine/post_fx.h"

namespace {

constexpr float kHalfWidth = 3;
constexpr float kCornerRadius = 12;
constexpr int kCornerSegments = 10;

// Looked up at each use, since there may be no effect under this tag.
Handle<PostFX> Outline() {
    return PostFX::Find(PayLineView::kOutlineTag);
}

}  // namespace

template <class Self>
Self& LineMeshView<Self>::SetMaterial(Ref<Material> material) {
    if (lineMesh) lineMesh->SetMaterial(std::move(material));
    return static_cast<Self&>(*this);
}

template <class Self>
Self& LineMeshView<Self>::SetActive(bool isActive) {
    if (lineMesh && lineMesh->node) lineMesh->node->SetActive(isActive);
    return static_cast<Self&>(*this);
}

template <class Self>
void LineMeshView<Self>::EraseView() {
    const Ref<LineMesh> erased = std::exchange(lineMesh, nullptr);
    if (!erased || !erased->node) return;
    // The node leaves the outline's targets while it still exists, and is destroyed after that.
    if (Outline()) Outline()->RemoveTarget(erased->node);
    erased->node->Destroy();
}

template <class Self>
void LineMeshView<Self>::DestroySceneNode() {
    if (lineMesh) std::exchange(lineMesh, nullptr)->DestroySceneNode();
}

template <class Self>
void LineMeshView<Self>::Push() {
    EraseView();
    PoolElement<Self>::Push();
}

template <class Self>
void LineMeshView<Self>::Adopt(Ref<LineMesh> mesh, Handle<Node> parent, float offsetZ) {
    EraseView();
    lineMesh = mesh;
    if (!mesh) return;
    // The layer has to be set before AddTarget, which remembers it as the one to restore after
    // each outline pass.
    mesh->node->layer = parent->layer;
    mesh->node->SetParent(parent);
    mesh->node->set_localPosition({0, 0, offsetZ});
    if (Outline()) Outline()->AddTarget(mesh->node);
}

// The member templates are defined here, so both views have to be instantiated here for other
// sources to link.
template class LineMeshView<PayLineView>;
template class LineMeshView<PayLineRectView>;

PayLineView& PayLineView::SetLine(Handle<Node> parent, float offsetZ, std::string name, LineType lineType,
                                  const std::vector<Vector3>& positions) {
    // Without a parent or a name the view keeps the mesh it has, whereas an empty list of points
    // clears it.
    if (!parent || name.empty()) return *this;
    Adopt(positions.empty() ? nullptr : New<LineMesh>(std::move(name), lineType, kHalfWidth, positions),
          parent, offsetZ);
    return *this;
}

PayLineRectView& PayLineRectView::SetRoundedRect(Handle<Node> parent, float offsetZ, std::string name,
                                                 Vector2 bottomLeft, Vector2 topRight) {
    if (!parent || name.empty()) return *this;
    Adopt(MeshMaker::RoundedRectLineMesh(std::move(name), bottomLeft, topRight, kCornerRadius,
                                         kCornerSegments, kHalfWidth),
          parent, offsetZ);
    return *this;
}
