#pragma once

#include <string_view>

#include "platform/scene/node.h"
#include "platform/widgets/pivot.h"

class BoxCollider;
class UxRoot;
class UxScrollView;
class UxWidget;

namespace UxExtensions {

// Moves the node until all its widgets are on the screen, `margin` from its edges.
void RestrictWithinScreen(Handle<UxRoot> root, Handle<Node> node, float margin = 10);

// Likewise within the panel above, but only at the edges that `pivot` names; Center names all four.
void RestrictWithinPanel(Handle<UxWidget> widget, Pivot pivot = Pivot::Center, float margin = 10);

// Rewinds and plays every tween of the subtree, hidden ones too.
void ResetUxTweenAll(Handle<Node> node);

// Lets drags on the node move that view, beside any others that they move.
void AddUxDragScrollView(Handle<Node> node, Handle<UxScrollView> scrollView);

// Both are null when there is no node or no collider.
Handle<BoxCollider> GetWidgetCollider(Handle<Node> node);
const ComponentType* GetWidgetColliderType(Handle<Node> node);

// Moves the active panels of the subtree to a layer, keeping their order. The lowest gets `startDepth`,
// unless its depth was above 100; sorting orders are shifted by `startDepth`.
void ResetAllUxPanels(Handle<Node> node, int startDepth, std::string_view sortingLayerName,
                      bool isLogging = true);

}  // namespace UxExtensions
