/*
 * Builds draw items in two steps: the sortable base gives mesh, texture and place in the order,
 * and the renderer then adds shader, masking and material.
 */
#include "platform/render/renderer.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(SortingGroup);

void Sortable::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("sortingOrder", sortingOrder);
}

DrawItem Sortable::ItemFor(const Mesh& mesh, Texture* texture) const {
    return {.mesh = &mesh, .texture = texture, .order = {sortingLayer, sortingOrder}, .joinsGroup = true};
}

void Renderer::Describe(Fields& fields) {
    Sortable::Describe(fields);
    fields.Add("material", material);
    fields.Add("shader", shader);
    fields.Add("maskInteraction", maskInteraction);
}

DrawItem Renderer::ItemFor(const Mesh& mesh, Texture* texture) const {
    DrawItem item = Sortable::ItemFor(mesh, texture);
    item.shader = shader;
    item.maskInteraction = maskInteraction;
    // Comes after the plain `shader` is set, because a material takes precedence over it.
    if (material) item.PaintWith(*material);
    return item;
}
