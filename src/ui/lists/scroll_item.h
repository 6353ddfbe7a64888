#pragma once

#include "ui/lists/list_item.h"

namespace UI {

class Scroll;

// The base of a pooled list's rows.
class ScrollItem : public ListItem {
public:
    // The row component that the node has, or else a new one of that type. Null without a node.
    static Handle<ScrollItem> Spawn(const ComponentType& type, Handle<Node> target);

    void Init(Handle<Scroll> scroll, Handle<UxScrollView> scrollView, int index);
    // Finds the row's widgets and attaches its buttons. `index` is the entry that it shows first.
    virtual void Init(int index) = 0;

    // As SetIndexAndUpdateData, except that the row keeps its entry when there is none at `index`.
    bool CheckIndexAndUpdateData(int index, bool isSetActive = false);
    // As IsInData, but a row that remembers its entry there goes on remembering its own.
    bool Probe(int index);

    // Keeps the node's z.
    void SetPosition(Vector2 position, bool isLocal = false);

protected:
    Handle<Scroll> scroll_;
};

}  // namespace UI
