#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/scene/node.h"

// The desktop store's payment sheet, which slides over the bottom of the window above everything else. Buy
// pays; Cancel, the back key or a press above the sheet backs out. For a moment after it appears it takes no
// tap.
//
// It closes when the last Ref to it goes.
class StoreSheet : public Object {
public:
    static Ref<StoreSheet> Open(std::string_view title, float priceUsd, Action<bool> onDone);
    ~StoreSheet() override;

    bool isOpen() const { return static_cast<bool>(root_); }

private:
    void Build(std::string_view title, float priceUsd);
    void Finish(bool isPaid);

    Action<bool> onDone_;
    Handle<Node> root_;
};
