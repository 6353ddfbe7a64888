/*
 * Forwards input on its node to a scroll view that is looked up anew for each event; without one,
 * the event is dropped.
 */
#include "platform/widgets/ux_drag_scroll_view.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxDragScrollView);

void UxDragScrollView::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("scrollView", scrollView);
}

void UxDragScrollView::OnPress(bool isPressed) {
    if (const auto view = Target()) view->Press(isPressed);
}

void UxDragScrollView::OnDrag(Vector2) {
    // The delta is not passed on: Drag takes no argument.
    if (const auto view = Target()) view->Drag();
}

void UxDragScrollView::OnScroll(float notches) {
    if (const auto view = Target()) view->Scroll(notches);
}

Handle<UxScrollView> UxDragScrollView::Target() const {
    return scrollView ? scrollView : node()->GetComponentInParent<UxScrollView>();
}
