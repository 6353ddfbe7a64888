#pragma once

#include "platform/scene/node.h"
#include "platform/widgets/pivot.h"

// Places its node's children in equal cells, rightward and downward: when it starts, and when told to.
class UxGrid : public Component {
public:
    NAMED_MEMBER_ENUM(Arrangement, int, Horizontal, Vertical);

    // Those that get a cell, in order.
    std::vector<Handle<Node>> GetChildList() const;
    void Reposition();

    void Describe(Fields& fields) override;
    void OnStarted() override;

    // The direction that fills first.
    Arrangement arrangement = Arrangement::Horizontal;
    // 0 for a single line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Which of the cells' centres lies at the node's origin.
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = true;
};
