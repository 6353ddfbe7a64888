/*
 * Sizes a node's box collider to its own widget or, failing that, to those below it.
 */
#include "platform/widgets/widget_collider.h"

#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"

Handle<BoxCollider> UxTools::AddWidgetCollider(Handle<Node> node, Search search) {
    const auto collider = node->GetOrAddComponent<BoxCollider>();
    if (node->GetComponent<UxWidget>()) {
        collider->FitWidget();
    } else if (const Rect bounds = UxMath::CalculateRelativeWidgetBounds(node, search); !bounds.isEmpty()) {
        // Empty bounds never get here, so the collider then keeps the size it had.
        collider->set_size(Vector3::From(bounds.size()));
        collider->set_center(Vector3::From(bounds.center()));
    }
    return collider;
}
