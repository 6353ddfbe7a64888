#pragma once

#include "ui/lists/list_item.h"

namespace UI {

class RecycleScroll;

// The base of a recycled list's cells. A free cell has the index -1.
class RecycleScrollItem : public ListItem {
public:
    // A copy of a template that has the component already keeps that one.
    static Handle<RecycleScrollItem> Spawn(const ComponentType& type, Handle<Node> target);

    void Init(Handle<RecycleScroll> scroll, Handle<UxScrollView> scrollView);
    // Finds the cell's widgets.
    virtual void Init() = 0;

    void UpdateColliderSize() override;
    void SetPosition(Vector2 position, bool isLocal = false) { Place(Vector3::From(position), isLocal); }

protected:
    Handle<RecycleScroll> scroll_;
    // The size of the cell's widget in the template.
    Vector2 originViewSize_;

private:
    friend class RecycleScroll;
};

}  // namespace UI
