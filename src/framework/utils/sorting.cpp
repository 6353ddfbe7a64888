/*
 * Moves a subtree to a sorting layer and sets its drawing order in one of two ways. SetDepth
 * collects the sortable nodes and overwrites their orders with rising numbers, whereas SetDepth2
 * adds an offset to the orders it finds. Calling SetDepth2 twice therefore shifts panels and
 * renderers twice.
 */
#include "framework/utils/sorting.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_panel.h"

namespace {

constexpr int kMaskRange = 100;

std::vector<Handle<Sortable>> RenderersOf(const Node& node) {
    std::vector<Handle<Sortable>> renderers;
    if (const auto particles = node.GetComponent<ParticleSystem>()) renderers.push_back(particles);
    if (const auto sprite = node.GetComponent<SpriteRenderer>()) renderers.push_back(sprite);
    return renderers;
}

void Place(UxPanel& panel, int depth) {
    panel.set_depth(depth);
    panel.set_sortingOrder(depth);
}

void ShiftRenderers(const Node& node, int depth, SortingLayer layer) {
    auto renderers = RenderersOf(node);
    if (const auto mesh = node.GetComponent<SpriteMeshInstance>()) renderers.push_back(mesh);
    for (const auto& renderer : renderers) {
        renderer->sortingLayer = layer;
        // Added rather than set: with a depth of 10, orders 1 and 3 become 11 and 13.
        renderer->sortingOrder += depth;
    }
    if (const auto mask = node.GetComponent<SpriteMask>()) {
        mask->sortingLayer = mask->frontSortingLayer = mask->backSortingLayer = layer;
        // A mask's range is replaced, not shifted: a depth of 10 gives 10 to 110, whatever stood
        // there before.
        mask->frontSortingOrder = depth + kMaskRange;
        mask->backSortingOrder = depth;
    }
}

}  // namespace

namespace Utils {

void FindSortChild(Handle<Node> parent, std::vector<Handle<Node>>& sortables, std::string_view sortLayer) {
    if (!parent) return;
    const SortingLayer layer = SortingLayerNamed(sortLayer);
    parent->Visit(Search::All, [&](Node& node) {
        if (const auto panel = node.GetComponent<UxPanel>()) {
            panel->set_sortingLayer(layer);
            sortables.push_back(&node);
            // Leaves only this node's callback, so the visit goes on. The node is listed once, for
            // its panel, and its renderers keep their layer.
            return;
        }
        for (const auto& renderer : RenderersOf(node)) {
            renderer->sortingLayer = layer;
            // A node with both particles and a sprite is listed twice and takes two numbers in
            // SetDepth: from 5, both renderers end at 6.
            sortables.push_back(&node);
        }
    });
}

void SetDepth(Handle<Node> node, int depth, std::string_view sortLayer) {
    std::vector<Handle<Node>> sortables;
    FindSortChild(node, sortables, sortLayer);
    for (const Handle<Node>& sortable : sortables) {
        if (const auto panel = sortable->GetComponent<UxPanel>()) Place(*panel, depth);
        for (const auto& renderer : RenderersOf(*sortable)) renderer->sortingOrder = depth;
        ++depth;
    }
}

void SetDepth2(Handle<Node> node, int depth, std::string_view sortLayer) {
    if (!node) return;
    const SortingLayer layer = SortingLayerNamed(sortLayer);
    // A panel may read its depth from the one above, so all are read before any is set.
    std::vector<std::pair<Handle<UxPanel>, int>> shifted;
    node->Visit(Search::Active, [&](Node& child) {
        // The visit includes the starting node, which must not be shifted with the others, since
        // its panel gets a fixed depth below.
        if (child.name == node->name) return;
        if (const auto panel = child.GetComponent<UxPanel>())
            shifted.emplace_back(panel, depth + panel->depth());
        ShiftRenderers(child, depth, layer);
    });
    // Set only after the visit has read the depths. Unlike Place, this sets no sorting order.
    if (const auto own = node->GetComponent<UxPanel>()) own->set_depth(depth);
    for (const auto& [panel, newDepth] : shifted) {
        panel->set_sortingLayer(layer);
        Place(*panel, newDepth);
    }
}

}  // namespace Utils
