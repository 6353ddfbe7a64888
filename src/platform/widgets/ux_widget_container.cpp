/*
 * Makes sure that a control has a collider, keeping one already there.
 */
#include "platform/widgets/ux_widget_container.h"

#include "platform/widgets/widget_collider.h"

void UxWidgetContainer::OnCreated() {
    if (!node()->GetComponent<BoxCollider>()) UxTools::AddWidgetCollider(node());
}
