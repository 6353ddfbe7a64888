#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/vector.h"

NAMED_ENUM(Pivot, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// From (0, 0) for the bottom left to (1, 1) for the top right.
constexpr Vector2 PivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {column / 2.f, 1 - row / 2.f};
}
