/*
 * Shifts the sorting orders of what lies under its node by the depth, after emptying sortChilds
 * and calling the base class's SetDepth.
 */
#include "slot/bonus/effects/window_rio_carnival_effect.h"

#include "platform/render/sprite_renderer.h"

void WINDOW_RioCarnival_Effect::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
}

void WINDOW_RioCarnival_Effect::SetDepth(int depth) {
    sortChilds.clear();
    WINDOWBase::SetDepth(depth);
    for (const Handle<Sortable>& renderer : node()->GetComponentsInChildren<Sortable>(Search::All)) {
        if (const auto mask = renderer.As<SpriteMask>()) {
            mask->frontSortingOrder += depth;
            // A SortingGroup is left at its own order; masks and the other sortables are moved.
            mask->backSortingOrder += depth;
        } else if (!renderer.As<SortingGroup>()) {
            renderer->sortingOrder += depth;
        }
    }
}
