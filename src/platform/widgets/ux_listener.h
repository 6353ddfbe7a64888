#pragma once

#include "platform/core/vector.h"

// Inherited beside Component by whatever wants the input events of its node's collider. They reach the node's
// enabled components; during one, UxCamera::currentTouch() tells more.
//
// A gesture stays with the node on which it began, even if that node is hidden meanwhile: every press is
// followed by a release, and every drag start by a drag end.
class UxListener {
public:
    virtual void OnPress(bool /*isPressed*/) {}
    // After the release, if the touch stayed in place and the node can still be touched.
    virtual void OnClick() {}

    virtual void OnDragStart() {}
    // In screen pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}

    virtual void OnScroll(float /*notches*/) {}
    virtual void OnHover(bool /*isOver*/) {}
    // A node is selected from a press on it until a press elsewhere.
    virtual void OnSelect(bool /*isSelected*/) {}
    // Return went down while the node was selected and could be touched.
    virtual void OnConfirmKey() {}

protected:
    ~UxListener() = default;
};
