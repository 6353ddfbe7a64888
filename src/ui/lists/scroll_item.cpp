/*
 * Sets up pooled list rows and moves them between entries, leaving the lookup and the drawing to
 * the base class. Init(index) runs before the first update because it finds the widgets that the
 * update needs.
 */
#include "ui/lists/scroll_item.h"

#include "ui/lists/scroll.h"

namespace UI {

Handle<ScrollItem> ScrollItem::Spawn(const ComponentType& type, Handle<Node> target) {
    if (!target) return nullptr;
    const auto existing = target->GetComponent<ScrollItem>();
    return existing ? existing : target->AddComponent(type).As<ScrollItem>();
}

void ScrollItem::Init(Handle<Scroll> scroll, Handle<UxScrollView> scrollView, int index) {
    scroll_ = scroll;
    Join(scrollView);
    Init(index);
    SetIndexAndUpdateData(index, true);
}

bool ScrollItem::CheckIndexAndUpdateData(int index, bool isSetActive) {
    return Probe(index) ? SetIndexAndUpdateData(index, isSetActive) : Show(false, isSetActive);
}

bool ScrollItem::Probe(int index) {
    const bool isInData = IsInData(index);
    // IsInData may leave the row remembering the probed entry, so a second call puts its own back.
    // The answer is saved first.
    if (indexOfData_ >= 0 && indexOfData_ != index) IsInData(indexOfData_);
    return isInData;
}

void ScrollItem::SetPosition(Vector2 position, bool isLocal) {
    Place(Vector3::From(position, isLocal ? node()->localPosition().z : node()->position().z), isLocal);
}

}  // namespace UI
