#pragma once

#include "platform/widgets/ux_scroll_view.h"

// Makes the scroll view on or above its node come to rest with one of this node's children in the middle.
class UxCenterOnChild : public Component {
public:
    Handle<Node> centeredObject() const { return centered_; }

    void CenterOn(Handle<Node> child);
    // On the child that the view's momentum would bring nearest to the middle.
    void Recenter();

    void Describe(Fields& fields) override;
    void OnStarted() override;

    float springStrength = 8;
    // A drag longer than this turns to the next child, though the present one is still nearer. 0 for never.
    float nextPageThreshold = 0;

    // A child was chosen; the move is only beginning.
    ActionList<Handle<Node>> onCenter;
    ActionList<> onFinished;

private:
    friend class UxScrollView;

    void SettleAfterDrag(Vector2 drag);
    // To the next child that a step in that direction brings to the middle.
    void TurnPage(Vector2 direction);
    Handle<Node> Nearest() const;
    Vector2 StepToCenter(const Node& child) const;
    bool FindScrollView();

    Handle<UxScrollView> view_;
    Handle<Node> centered_;
};
