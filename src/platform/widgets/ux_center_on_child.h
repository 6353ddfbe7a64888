#pragma once

#include <utility>
#include <vector>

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
    // A drag longer than this turns to the next child, though the present one is still nearer; and no drag
    // or flick turns further than that child. 0 for a free list, which comes to rest on the nearest child.
    float nextPageThreshold = 0;

    // A child was chosen; the move is only beginning.
    ActionList<Handle<Node>> onCenter;
    ActionList<> onFinished;

private:
    friend class UxScrollView;

    void NoteDragStart();
    void SettleAfterDrag(Vector2 drag);
    // To the next child that a step in that direction brings to the middle.
    void TurnPage(Vector2 direction);
    // Of those steps to the middle, the least beyond the present child's in that direction.
    static Handle<Node> PageAhead(const std::vector<std::pair<Handle<Node>, Vector2>>& steps, Vector2 present,
                                  Vector2 direction);
    std::vector<std::pair<Handle<Node>, Vector2>> StepsToCenter() const;
    Handle<Node> Nearest() const;
    Vector2 StepToCenter(const Node& child) const;
    bool FindScrollView();

    Handle<UxScrollView> view_;
    Handle<Node> centered_;
    // Where the children stood as the last drag began: the wrapping list may have moved them round since.
    std::vector<std::pair<Handle<Node>, Vector2>> stepsAtDragStart_;
    Vector2 presentStepAtDragStart_;
};
