/*
 * Helpers that act on a node and what hangs below it: keeping widgets inside the screen or a
 * panel, replaying tweens, passing drags on, finding colliders and renumbering panels. Both
 * Restrict functions get the needed shifts from ShiftsInto in world units and add them to the
 * node's world position, so the node moves as a whole and nothing is resized.
 */
#include "ui/toolkit/ux_extensions.h"

#include "framework/utils/scene_tree.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_widget.h"

namespace UxExtensions {
namespace {

constexpr int kHighestBaseDepth = 100;

// How far a node's widgets have to move, in the world, to come inside each edge of an area: `min` for the
// left and bottom ones, `max` for the right and top. Zero for an edge that they do not cross.
Rect ShiftsInto(const Node& areaNode, Vector2 areaSize, float margin, Handle<Node> node) {
    // The area is centred on its node, so its corners lie half its size from the origin, less the
    // margin.
    const Vector3 corner = Vector3::From(areaSize / 2 - Vector2{margin, margin});
    const Rect bounds = UxMath::CalculateAbsoluteWidgetBounds(node);
    const Vector2 low = areaNode.TransformPoint(-corner).xy() - bounds.min;
    const Vector2 high = areaNode.TransformPoint(corner).xy() - bounds.max;
    // With the left edge at -100, widgets that start at -130 get 30, and widgets that start at -90
    // would get -10, which is cut to 0.
    return {{std::max(low.x, 0.f), std::max(low.y, 0.f)}, {std::min(high.x, 0.f), std::min(high.y, 0.f)}};
}

}  // namespace

void RestrictWithinScreen(Handle<UxRoot> root, Handle<Node> node, float margin) {
    const auto [low, high] = ShiftsInto(*root->node(), UxRoot::kScreen.size(), margin, node);
    // If both opposite edges are crossed, the left and bottom ones win.
    node->set_position(node->position() + Vector3{low.x > 0 ? low.x : high.x, low.y > 0 ? low.y : high.y});
}

void RestrictWithinPanel(Handle<UxWidget> widget, Pivot pivot, float margin) {
    const Handle<UxPanel> panel = widget->panel();
    if (!panel) return;
    const Handle<Node> node = widget->node();
    const Rect shifts = ShiftsInto(*panel->node(), panel->viewSize(), margin, node);

    const Vector2 side = PivotOffset(pivot);
    Vector2 shift;
    for (const auto axis : {&Vector2::x, &Vector2::y}) {
        // `side` is 0 at the left or bottom and 1 at the right or top, so an axis on which the
        // pivot is in the middle gets no shift. For Center both shifts are added; one of them is 0
        // unless the widgets are larger than the area.
        if (pivot == Pivot::Center || side.*axis == 0) shift.*axis += shifts.min.*axis;
        if (pivot == Pivot::Center || side.*axis == 1) shift.*axis += shifts.max.*axis;
    }
    node->set_position(node->position() + Vector3::From(shift));
}

void ResetUxTweenAll(Handle<Node> node) {
    for (const Handle<UxTween>& tween : node->GetComponentsInChildren<UxTween>(Search::All)) tween->Replay();
}

void AddUxDragScrollView(Handle<Node> node, Handle<UxScrollView> scrollView) {
    for (const Handle<UxDragScrollView>& drag : node->GetComponents<UxDragScrollView>()) {
        // Keeps a repeated call from adding a second component for the same view.
        if (drag->scrollView == scrollView) return;
    }
    node->AddComponent<UxDragScrollView>()->scrollView = scrollView;
}

Handle<BoxCollider> GetWidgetCollider(Handle<Node> node) {
    return node ? node->GetComponent<BoxCollider>() : nullptr;
}

const ComponentType* GetWidgetColliderType(Handle<Node> node) {
    const Handle<BoxCollider> collider = GetWidgetCollider(node);
    return collider ? &collider->type() : nullptr;
}

void ResetAllUxPanels(Handle<Node> node, int startDepth, std::string_view sortingLayerName, bool isLogging) {
    const auto panels = Utils::GetComponentsInChildren<UxPanel>(node, isLogging);

    // All are read before any is set, since a panel may have its values from the one above.
    std::vector<DrawOrder> orders;
    // Starting from the cap, depths of 120 and 130 count from 100, so a `startDepth` of 50 turns
    // them into 70 and 80.
    int lowest = kHighestBaseDepth;
    for (const Handle<UxPanel>& panel : panels)
        lowest = std::min(lowest, orders.emplace_back(panel->drawOrder()).panelDepth);

    for (size_t i = 0; i < panels.size(); ++i) {
        // Depths of 5 and 8 with a `startDepth` of 50 become 50 and 53. Sorting orders are not
        // brought down to their lowest first: 2 becomes 52.
        panels[i]->set_depth(startDepth + orders[i].panelDepth - lowest);
        panels[i]->set_sortingOrder(startDepth + orders[i].order);
        panels[i]->set_sortingLayerName(sortingLayerName);
    }
}

}  // namespace UxExtensions
