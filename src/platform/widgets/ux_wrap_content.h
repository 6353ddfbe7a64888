#pragma once

#include <optional>

#include "platform/widgets/ux_scroll_view.h"

// Makes the scroll view above its node endless: a child that falls too far behind the middle of the view goes
// round to the other end. Children lie `itemSize` apart, from the origin rightward or downward.
class UxWrapContent : public Component {
public:
    void ResetChildPositions();
    // Runs by itself whenever the view has moved.
    void WrapContent();

    void Describe(Fields& fields) override;
    // Frees the view from its bounds before a centring that starts first could obey them.
    void OnCreated() override { FindScrollView(); }
    void OnStarted() override;
    void OnLayout() override;

    int itemSize = 100;
    // The item, its index among the children, and its place in the endless row, which may be negative.
    ActionList<Handle<Node>, int, int> onInitializeItem;

protected:
    // An item has been given a new place.
    virtual void UpdateItem(Handle<Node> item, int index);

private:
    bool FindScrollView();
    float Along(Vector3 position) const;
    float ViewCenter() const;
    void MoveItem(Handle<Node> item, int index, float place);

    Handle<UxScrollView> view_;
    std::optional<float> wrappedAt_;
    int itemCount_ = 0;
};
