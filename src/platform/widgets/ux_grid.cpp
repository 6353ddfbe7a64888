/*
 * Computes a cell for each listed child from its index and moves the child there, keeping its z. A
 * pivot-dependent origin is subtracted from all cells alike, so the block as a whole shifts.
 */
#include "platform/widgets/ux_grid.h"

#include <algorithm>

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxGrid);

std::vector<Handle<Node>> UxGrid::GetChildList() const {
    std::vector<Handle<Node>> children = node()->children();
    if (hideInactive) std::erase_if(children, [](const Handle<Node>& child) { return !child->activeSelf(); });
    return children;
}

void UxGrid::Reposition() {
    const std::vector<Handle<Node>> children = GetChildList();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    // Capped at the count, so that a line which is not full is aligned by the cells it has.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto cellAt = [&](int inLine, int line) {
        return arrangement == Arrangement::Horizontal ? Vector2{inLine * cellWidth, -line * cellHeight}
                                                      : Vector2{line * cellWidth, -inLine * cellHeight};
    };
    const Vector2 anchor = PivotOffset(pivot);
    // Five children, three to a line, in cells of 200: the far corner is (400, -200), and a centre
    // pivot makes the origin (200, -100). The last child, in cell (200, -200), lands at (0, -100).
    const Vector2 origin = cellAt(perLine - 1, (count - 1) / perLine) * Vector2{anchor.x, 1 - anchor.y};
    for (int i = 0; i < count; ++i) {
        const Vector2 place = cellAt(i % perLine, i / perLine) - origin;
        children[i]->set_localPosition(Vector3::From(place, children[i]->localPosition().z));
    }
}

void UxGrid::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("arrangement", arrangement);
    fields.Add("maxPerLine", maxPerLine);
    fields.Add("cellWidth", cellWidth);
    fields.Add("cellHeight", cellHeight);
    fields.Add("pivot", pivot);
    fields.Add("hideInactive", hideInactive);
}

void UxGrid::OnStarted() {
    Reposition();
}
