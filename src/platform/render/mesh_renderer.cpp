/*
 * Turns a mesh into one draw item, and reads a mesh from a blueprint's text. The item is ordered
 * as ItemFor made it, unless the sorting order is 0 and a panel is found, whose order then
 * replaces it.
 */
#include "platform/render/mesh_renderer.h"

#include <limits>

#include "platform/scene/fields.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void ParseField(Ref<Mesh>& value, std::string_view text, const FieldContext& context) {
    Vector2 size;
    ParseField(size, text, context);
    // A new mesh is made, so whoever shares the old one keeps it unchanged. The text "4 2" gives
    // corners from (-2, -1) to (2, 1).
    value = New<Mesh>();
    value->AddRect(Rect::Around({}, size), {{0, 0}, {1, 1}});
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
}

void MeshRenderer::Draw(std::vector<DrawItem>& items) {
    if (!mesh) return;
    DrawItem& item = items.emplace_back(ItemFor(*mesh));
    const Handle<UxPanel> panel = sortingOrder == 0 ? node()->GetComponentInParent<UxPanel>() : nullptr;
    if (!panel) return;
    const bool isBehind = node()->position().z > panel->node()->position().z;
    item.order = panel->drawOrder();
    // The extreme depths place the mesh beyond the panel's widgets on either side. At equal z it
    // counts as in front.
    item.order.widgetDepth = isBehind ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    item.joinsGroup = false;
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Add("bones", bones);
    fields.Add("rootBone", rootBone);
    fields.Add("materials", materials);
}
