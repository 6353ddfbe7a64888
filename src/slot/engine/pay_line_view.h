#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/pools/pool_element.h"
#include "slot/engine/line_mesh.h"

// What the two pooled views of a match have in common: at most one mesh. Without it they do nothing.
template <class Self>
class LineMeshView : public PoolElement<Self> {
public:
    Ref<LineMesh> lineMesh;

    Self& SetMaterial(Ref<Material> material);
    Self& SetActive(bool isActive);
    void EraseView();
    void DestroySceneNode();
    // Erases the view first.
    void Push() override;

protected:
    // Makes `mesh`, which may be empty, the view's own, under `parent`.
    void Adopt(Ref<LineMesh> mesh, Handle<Node> parent, float offsetZ);
};

// A pay line, or the pieces of it between the boxes of a match.
class PayLineView final : public LineMeshView<PayLineView> {
public:
    // The tag of the PostFX that outlines lines and boxes, when a camera has been given one.
    static constexpr std::string_view kOutlineTag = "SLOT";

    PayLineView& SetLine(Handle<Node> parent, float offsetZ, std::string name, LineType lineType,
                         const std::vector<Vector3>& positions);
};

// The box around a cell.
class PayLineRectView final : public LineMeshView<PayLineRectView> {
public:
    PayLineRectView& SetRoundedRect(Handle<Node> parent, float offsetZ, std::string name, Vector2 bottomLeft,
                                    Vector2 topRight);
};

extern template class LineMeshView<PayLineView>;
extern template class LineMeshView<PayLineRectView>;
