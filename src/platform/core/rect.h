/*
 * An axis-aligned rectangle held as its two corners, with value semantics: the operations return
 * new rectangles. Nothing forces `min` below `max`; an inverted rectangle counts as empty.
 */
#pragma once

#include <algorithm>

#include "platform/core/vector.h"

struct Rect {
    Vector2 min;
    Vector2 max;

    static constexpr Rect Around(Vector2 center, Vector2 size) {
        return {center - size / 2, center + size / 2};
    }

    constexpr Vector2 size() const { return max - min; }
    constexpr Vector2 center() const { return (min + max) / 2; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /* All four edges belong to the rectangle, so neighbours share their border points, and one of
       zero size still contains its corner although isEmpty() is true. */
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    constexpr Rect Including(Vector2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }

    /* Rectangles that do not meet give an inverted result: x from 0 to 2 and from 5 to 7 gives min
       5, max 2 and width -3. Check isEmpty() before using the size. */
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};
