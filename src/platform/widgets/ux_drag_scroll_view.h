#pragma once

#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/ux_widget_container.h"

// Passes the presses, drags and wheel turns on its node to a scroll view.
class UxDragScrollView : public UxWidgetContainer {
public:
    void Describe(Fields& fields) override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float notches) override;

    // The nearest one above unless set.
    Handle<UxScrollView> scrollView;

private:
    Handle<UxScrollView> Target() const;
};
