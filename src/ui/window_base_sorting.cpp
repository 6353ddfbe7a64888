/*
 * Collects the panels and renderers below a window into `sortChilds` and keeps their layers and
 * draw orders in step with the window's own depth. FindSortChild or ChangeSortChild has to fill
 * the list first. SetDepth then numbers the entries upward from the window's depth by their place
 * in the list, while AddDepth and SetDepthOrderFree add to the orders that the entries already
 * have, so the gaps between them stay.
 */
#include "framework/log/debug.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/ux_panel.h"
#include "ui/do_not_sort.h"
#include "ui/gui_controller.h"
#include "ui/window_base.h"

REGISTER_COMPONENT(DoNotSort);

namespace {

// Particles, sprites, meshes and masks. A sorting group keeps the order that its owner gives it.
std::vector<Handle<Sortable>> RenderersOn(const Node& node) {
    auto renderers = node.GetComponents<Sortable>();
    std::erase_if(renderers,
                  [](const Handle<Sortable>& renderer) { return renderer.As<SortingGroup>() != nullptr; });
    return renderers;
}

void PlaceAt(UxPanel& panel, int depth) {
    panel.set_depth(depth);
    panel.set_sortingOrder(depth);
}

void MoveToLayer(Handle<Sortable> renderer, std::string_view layerName) {
    renderer->set_sortingLayerName(layerName);
    // The layer is set first, because the mask's front and back layers are copied from it.
    if (const auto mask = renderer.As<SpriteMask>())
        mask->frontSortingLayer = mask->backSortingLayer = mask->sortingLayer;
}

}  // namespace

// A node with a panel is handed over for the panel alone; DoNotSort is looked for only where there
// is no panel.
void WINDOWBase::FindSortChild(Handle<Node> parent) {
    parent->Visit(Search::All, [this](Node& node) {
        if (const auto panel = node.GetComponent<UxPanel>()) {
            if (!SortingLayerName.empty()) panel->set_sortingLayerName(SortingLayerName);
            AddSortChild(&node);
        } else if (!node.GetComponent<DoNotSort>()) {
            for (const Handle<Sortable>& renderer : RenderersOn(node)) {
                if (!SortingLayerName.empty()) MoveToLayer(renderer, SortingLayerName);
                AddSortChild(&node);
            }
        }
    });
}

// Unlike FindSortChild, this takes no notice of DoNotSort. Masks keep their old layer and do not
// get a node into the list.
void WINDOWBase::ChangeSortChild(Handle<Node> parent, std::string_view layerName) {
    parent->Visit(Search::All, [&](Node& node) {
        if (const auto panel = node.GetComponent<UxPanel>()) {
            panel->set_sortingLayerName(layerName);
            sortChilds.emplace_back(&node);
            return;
        }
        for (const Handle<Sortable>& renderer : RenderersOn(node)) {
            if (renderer.As<SpriteMask>()) continue;
            MoveToLayer(renderer, layerName);
            sortChilds.emplace_back(&node);
        }
    });
}

void WINDOWBase::PlaceOwnPanel() {
    if (const auto panel = node()->GetComponent<UxPanel>()) PlaceAt(*panel, currDepth_);
}

void WINDOWBase::SetDepth(int depth) {
    Debug::LogFormat("SetDepth - {0}, depth - {1}", node()->name, depth);
    currDepth_ = depth;
    PlaceOwnPanel();
    // At depth 100 the third entry gets 102. A node that is gone keeps its number, so those after
    // it do not move.
    for (int i = 0; i < std::ssize(sortChilds); ++i) {
        if (const Handle<Node> child = sortChilds[i]) PlaceSortChild(*child, depth, depth + i);
    }
}

// A mask spans the window's whole band.
void WINDOWBase::PlaceSortChild(Node& child, int windowDepth, int depth) {
    if (const auto panel = child.GetComponent<UxPanel>()) PlaceAt(*panel, depth);
    for (const Handle<Sortable>& renderer : RenderersOn(child)) {
        if (const auto mask = renderer.As<SpriteMask>()) {
            mask->frontSortingOrder = windowDepth + GUIController::AddDepth;
            mask->backSortingOrder = windowDepth;
        } else {
            renderer->sortingOrder = depth;
        }
    }
}

void WINDOWBase::AddDepth(int add) {
    currDepth_ += add;
    PlaceOwnPanel();
    ShiftSortChilds(add);
}

// Suits orders that still count from zero: for a depth of 100 an entry at 3 goes to 103, and a
// second call adds its depth on top of that.
void WINDOWBase::SetDepthOrderFree(int depth) {
    currDepth_ = depth;
    ShiftSortChilds(depth);
    PlaceOwnPanel();
}

// Inner panels first: one without a depth of its own reads that of the panel above.
void WINDOWBase::ShiftSortChilds(int by) {
    // Walking backwards gives this order as long as the list has outer nodes before those they
    // contain.
    for (auto child = sortChilds.rbegin(); child != sortChilds.rend(); ++child) {
        if (*child) ShiftSortChild(**child, by);
    }
}

void WINDOWBase::ShiftSortChild(Node& child, int by) {
    if (const auto panel = child.GetComponent<UxPanel>()) {
        panel->set_depth(panel->depth() + by);
        panel->set_sortingOrder(panel->sortingOrder() + by);
    }
    for (const Handle<Sortable>& renderer : RenderersOn(child)) {
        if (const auto mask = renderer.As<SpriteMask>()) {
            mask->frontSortingOrder += by;
            mask->backSortingOrder += by;
        } else {
            renderer->sortingOrder += by;
        }
    }
}

// `depth` counts from the window's panel: 5 over a panel at depth 40 gives 45. A child without a
// panel is attached but not listed, so later depth changes pass it by.
void WINDOWBase::AddChild(Handle<Node> child, int depth) {
    if (!child) return;
    child->SetParent(node());
    const auto panel = child->GetComponent<UxPanel>();
    if (!panel) return;
    const DrawOrder own = node()->GetComponent<UxPanel>()->drawOrder();
    panel->set_sortingLayer(own.layer);
    panel->set_depth(own.panelDepth + depth);
    panel->set_sortingOrder(own.order + depth);
    sortChilds.push_back(child);
}
