/*
 * Refreshes a node from the entry at its index. The subclass decides whether the entry exists;
 * only then are its contents drawn and the collider refitted, in that order, since the contents
 * may change the widget's size.
 */
#include "ui/lists/list_item.h"

#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/widget_collider.h"

namespace UI {

void ListItem::UpdateColliderSize() {
    colliderSize_ = UxTools::AddWidgetCollider(node())->size().xy();
}

bool ListItem::SetIndexAndUpdateData(int index, bool isSetActive) {
    indexOfData_ = index;
    return UpdateData(isSetActive);
}

void ListItem::Join(Handle<UxScrollView> scrollView) {
    uxDragScrollView = node()->GetOrAddComponent<UxDragScrollView>();
    uxDragScrollView->scrollView = scrollView;
    UxTools::AddWidgetCollider(node());
}

bool ListItem::Show(bool isInData, bool isSetActive) {
    if (isInData) {
        OnUpdateData();
        UpdateColliderSize();
    }
    // Without `isSetActive`, a node whose entry is gone keeps its old contents and visibility.
    if (isSetActive) node()->SetActive(isInData);
    return isInData;
}

void ListItem::Place(Vector3 position, bool isLocal) {
    if (isLocal) {
        node()->set_localPosition(position);
    } else {
        node()->set_position(position);
    }
    OnUpdatePosition();
}

}  // namespace UI
