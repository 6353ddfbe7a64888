#pragma once

#include "platform/widgets/ux_center_on_child.h"
#include "platform/widgets/ux_wrap_content.h"

// An endless list that reports its moves. Its node also has a UxCenterOnChild.
class EndlessWrapContents : public UxWrapContent {
public:
    // Called with the index of each child that is given a new place.
    void SetEventWhenMove(Action<int> onEvent) { onEvent_ = std::move(onEvent); }
    Handle<Node> GetCenterItem() const { return node()->GetComponent<UxCenterOnChild>()->centeredObject(); }

protected:
    void UpdateItem(Handle<Node> item, int index) override;

private:
    Action<int> onEvent_;
};
