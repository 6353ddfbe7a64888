#pragma once

#include <array>

#include "platform/core/rect.h"
#include "platform/scene/node.h"

class UxRect;

namespace UxMath {

// From the space of one node to that of another; no node stands for the world. It is exact whatever happens
// above the two, even a scale of 0.
Matrix4 RelativeTransform(Handle<Node> from, Handle<Node> to);

// Bottom left, top left, top right, bottom right.
std::array<Vector3, 4> Corners(const Rect& rect, const Matrix4& transform);
// The upright rectangle around those corners.
Rect Enclose(const Rect& rect, const Matrix4& transform);

// Around the enabled widgets of `content`, active or not, and of its descendants; a clipping panel below it
// counts as its view. Without any, it is the point where `content` is.
Rect CalculateRelativeWidgetBounds(Handle<Node> relativeTo, Handle<Node> content,
                                   Search search = Search::Active);
Rect CalculateRelativeWidgetBounds(Handle<Node> content, Search search = Search::Active);
Rect CalculateAbsoluteWidgetBounds(Handle<Node> content, Search search = Search::Active);

// Moves the node, and the offsets of the rectangle's anchors with it.
void MoveRect(UxRect& rect, float x, float y);

}  // namespace UxMath
