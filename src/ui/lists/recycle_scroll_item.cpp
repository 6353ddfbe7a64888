/*
 * Sets a copied cell up in a fixed order: its template size is noted, it joins the view's drags,
 * and the subclass's Init runs last, when both are done.
 */
#include "ui/lists/recycle_scroll_item.h"

#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_widget.h"
#include "ui/lists/recycle_scroll.h"

namespace UI {

Handle<RecycleScrollItem> RecycleScrollItem::Spawn(const ComponentType& type, Handle<Node> target) {
    const auto existing = target->GetComponent<RecycleScrollItem>();
    return existing ? existing : target->AddComponent(type).As<RecycleScrollItem>();
}

void RecycleScrollItem::Init(Handle<RecycleScroll> scroll, Handle<UxScrollView> scrollView) {
    scroll_ = scroll;
    originViewSize_ = node()->GetComponent<UxWidget>()->size();
    Join(scrollView);
    Init();
}

void RecycleScrollItem::UpdateColliderSize() {
    ListItem::UpdateColliderSize();
    // The base call comes first, as it adds the collider that is moved here.
    node()->GetComponent<BoxCollider>()->set_center({0, 0, -1});
}

}  // namespace UI
