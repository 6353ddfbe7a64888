#pragma once

#include <vector>

#include "platform/core/action.h"
#include "platform/scene/node.h"

namespace UI {
class Button;
}

// A pay table's pages, and the two buttons that turn them. It stays on its page while the window is closed.
class PayTablePager : public Object {
public:
    // `onTurned` hears of the page that a press has led to, counted from 0.
    static Ref<PayTablePager> Attach(Handle<Node> previous, Handle<Node> next,
                                     Action<int> onTurned = nullptr);

    // Shows the present one among them. A page may be missing.
    void SetPages(std::vector<Handle<Node>> pages);
    const std::vector<Handle<Node>>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int index() const { return index_; }

    // With the buttons' sound. It stops at either end.
    void Turn(int by);
    // Without it.
    void Show(int index);

private:
    Handle<UI::Button> previous_;
    Handle<UI::Button> next_;
    Action<int> onTurned_;
    std::vector<Handle<Node>> pages_;
    int index_ = 0;
};
