#pragma once

#include "platform/scene/node.h"

class UxDragScrollView;
class UxScrollView;

namespace UI {

// What the rows of pooled lists and the cells of recycled ones share: a node that shows one entry after
// another.
class ListItem : public Component {
public:
    // Asked for any index, also far outside the view, so it has to be cheap and safe.
    virtual bool IsInData(int index) = 0;
    // Shows the entry at indexOfData().
    virtual void OnUpdateData() = 0;
    virtual void OnUpdatePosition() {}
    // Refits the collider, after every OnUpdateData.
    virtual void UpdateColliderSize();

    // Both say whether the entry exists. With `isSetActive` the node is shown or hidden accordingly.
    bool UpdateData(bool isSetActive = false) { return Show(IsInData(indexOfData_), isSetActive); }
    bool SetIndexAndUpdateData(int index, bool isSetActive = false);

    int indexOfData() const { return indexOfData_; }
    Vector2 colliderSize() const { return colliderSize_; }

    Handle<UxDragScrollView> uxDragScrollView;

protected:
    // Gives the node a collider, and passes the drags on it to the view.
    void Join(Handle<UxScrollView> scrollView);
    bool Show(bool isInData, bool isSetActive);
    void Place(Vector3 position, bool isLocal);

    int indexOfData_ = -1;
    Vector2 colliderSize_;
};

}  // namespace UI
