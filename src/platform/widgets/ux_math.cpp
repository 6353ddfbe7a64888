/*
 * Converts rectangles between the spaces of nodes and measures how much room a tree of widgets
 * takes. Bounds are gathered by a walk that carries the transform into the target space down from
 * node to node, and widens one rectangle as it goes.
 */
#include "platform/widgets/ux_math.h"

#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"

namespace UxMath {
namespace {

Matrix4 ToParent(const Node& node) {
    return Matrix4::Compose(node.localPosition(), node.localRotation(), node.localScale());
}

Matrix4 ToAncestor(Handle<Node> node, Handle<Node> ancestor) {
    Matrix4 transform;
    // Climbs from the inside out, so each parent's transform goes on the left. The ancestor has to
    // be the node itself, a node above it, or null for the world; otherwise the climb would run
    // past the top.
    for (; node != ancestor; node = node->parent()) transform = ToParent(*node) * transform;
    return transform;
}

struct BoundsWalk {
    void Include(const Rect& rect, const Matrix4& transform) {
        const Rect area = Enclose(rect, transform);
        bounds = bounds ? bounds->Including(area.min).Including(area.max) : area;
    }

    void Visit(const Node& node, const Matrix4& transform) {
        for (const Ref<Component>& component : node.componentView()) {
            const auto* widget = dynamic_cast<const UxWidget*>(component.get());
            if (widget && widget->enabled()) Include(widget->localRect(), transform);
        }
        for (const Ref<Node>& child : node.childView()) {
            // Only children are tested, so the node the walk starts from counts even when it is
            // inactive.
            if (search == Search::Active && !child->activeSelf()) continue;
            const Matrix4 childTransform = transform * ToParent(*child);
            const Handle<UxPanel> panel = child->GetComponent<UxPanel>();
            if (panel && panel->clipping != UxPanel::Clipping::None) {
                // What lies below a clipping panel is not visited: a long scrolled list adds no
                // more than its view.
                Include(panel->localRect(), childTransform);
            } else {
                Visit(*child, childTransform);
            }
        }
    }

    Search search;
    std::optional<Rect> bounds;
};

}  // namespace

Matrix4 RelativeTransform(Handle<Node> from, Handle<Node> to) {
    // The nearest node above both, or null for the world. Only the path from there down to `to` is
    // inverted, so a scale of 0 higher up does no harm.
    Handle<Node> common = from ? to : nullptr;
    while (common && !from->IsInside(common)) common = common->parent();
    const Matrix4 up = ToAncestor(from, common);
    return common == to ? up : ToAncestor(to, common).inverse() * up;
}

std::array<Vector3, 4> Corners(const Rect& rect, const Matrix4& transform) {
    return {transform.TransformPoint({rect.min.x, rect.min.y}),
            transform.TransformPoint({rect.min.x, rect.max.y}),
            transform.TransformPoint({rect.max.x, rect.max.y}),
            transform.TransformPoint({rect.max.x, rect.min.y})};
}

Rect Enclose(const Rect& rect, const Matrix4& transform) {
    const std::array<Vector3, 4> corners = Corners(rect, transform);
    Rect area{corners[0].xy(), corners[0].xy()};
    // A rectangle 2 wide and 1 high, given a quarter turn to the left about its corner at the
    // origin, yields x from -1 to 0 and y from 0 to 2.
    for (const Vector3& corner : corners) area = area.Including(corner.xy());
    return area;
}

Rect CalculateRelativeWidgetBounds(Handle<Node> relativeTo, Handle<Node> content, Search search) {
    const Matrix4 transform = RelativeTransform(content, relativeTo);
    BoundsWalk walk{search, std::nullopt};
    walk.Visit(*content, transform);
    return walk.bounds.value_or(Enclose({}, transform));
}

Rect CalculateRelativeWidgetBounds(Handle<Node> content, Search search) {
    return CalculateRelativeWidgetBounds(content, content, search);
}

Rect CalculateAbsoluteWidgetBounds(Handle<Node> content, Search search) {
    return CalculateRelativeWidgetBounds(nullptr, content, search);
}

void MoveRect(UxRect& rect, float x, float y) {
    rect.node()->set_localPosition(rect.node()->localPosition() + Vector3{x, y});
    for (const Side side : {Side::Left, Side::Bottom, Side::Right, Side::Top}) {
        Anchor anchor = rect.anchor(side);
        anchor.absolute += side == Side::Left || side == Side::Right ? x : y;
        // The offsets move too, or the next anchor update would pull the node back.
        rect.SetAnchor(side, anchor);
    }
}

}  // namespace UxMath
