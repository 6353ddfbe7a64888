#pragma once

#include <string_view>

#include "platform/core/handle.h"

class CloneMap;
class Node;
struct FieldContext;

enum class Side { Left, Bottom, Right, Top };

// Ties one side of a rectangle to a line across another.
//
// In a blueprint: "[target] [line] [offset]", as in left="../Amount right 8" or top="-20". The target is a
// path or "screen", and otherwise the rectangle above; the line is left, bottom, center, right or top, and
// otherwise the side itself.
struct Anchor {
    enum class To { Nothing, Target, Parent, Screen };

    To to = To::Nothing;
    // A node without a widget or panel counts as a point.
    Handle<Node> target;
    // From 0 at the target's left or bottom to 1 at its right or top.
    float relative = 0;
    // Added to that, rightward or upward.
    float absolute = 0;

    explicit operator bool() const {
        return to == To::Target ? static_cast<bool>(target) : to != To::Nothing;
    }
};

// In a blueprint: one number for all sides, "x y", or "left bottom right top".
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

void ParseField(Anchor& value, std::string_view text, const FieldContext& context);
void ParseField(Margins& value, std::string_view text, const FieldContext& context);
void RemapField(Anchor& value, const CloneMap& map);
