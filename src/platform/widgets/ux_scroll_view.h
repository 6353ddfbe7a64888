#pragma once

#include <optional>

#include "platform/core/action_list.h"
#include "platform/core/rect.h"
#include "platform/scene/node.h"
#include "platform/widgets/pivot.h"

class UxCenterOnChild;
class UxPanel;
class UxProgressBar;

// Scrolls the widgets under a clipping panel on the same node: a step s moves the node by +s and the clip
// offset by -s. Touches come from a UxDragScrollView. Distances are in the node's own units. A disabled view
// cannot be dragged, but code can still move it.
class UxScrollView : public Component {
public:
    NAMED_MEMBER_ENUM(Movement, int, Horizontal, Vertical, Unrestricted);
    // Only with the spring can the content be pulled past its ends.
    NAMED_MEMBER_ENUM(DragEffect, int, None, Momentum, MomentumAndSpring);

    Handle<UxPanel> panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    bool isDragging() const { return isDragging_; }

    // Around the active widgets, measured afresh.
    Rect bounds() const;
    // The step that would bring the content back within its ends, were it first moved by `step`.
    Vector2 ConstrainOffset(Vector2 step = {}) const;

    void MoveRelative(Vector2 step);
    // Shows the part of the content that `contentPivot` names, at once.
    void ResetPosition();
    // From (0, 0) for the top left to (1, 1) for the bottom right.
    void SetDragAmount(Vector2 amount);
    // Says whether the content was out of bounds.
    bool RestrictWithinBounds(bool isInstant);
    void DisableSpring();
    // Ends whatever the spring, a flick or the wheel has left to do.
    void StopMoving();

    // A bar's value is the drag amount along its axis; setting it scrolls the view.
    Handle<UxProgressBar> horizontalScrollBar() const { return horizontalBar_; }
    Handle<UxProgressBar> verticalScrollBar() const { return verticalBar_; }
    void set_horizontalScrollBar(Handle<UxProgressBar> bar);
    void set_verticalScrollBar(Handle<UxProgressBar> bar);
    // For when the content has changed.
    void UpdateScrollbars();

    // Press and Drag act on UxCamera's current touch.
    void Press(bool isPressed);
    void Drag();
    void Scroll(float notches);

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // Also where content that is smaller than the view comes to rest.
    Pivot contentPivot = Pivot::TopLeft;
    // Kept free between the content's ends and the view's edges, beside the panel's soft edge.
    Vector2 padding;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // How far a flick carries: it would take `momentumAmount` / 200 seconds at its first speed.
    float momentumAmount = 70;
    // Units a second.
    Vector2 currentMomentum;

    // For a list that has widgets for only a part of its content: widens their bounds to take in the rest.
    Callback<Rect(Rect)> extendBounds;

    // The player set the content moving, by a drag or by the wheel.
    ActionList<> onDragStarted;
    ActionList<> onDragFinished;
    // It has come to rest after that.
    ActionList<> onStoppedMoving;

private:
    friend class UxCenterOnChild;

    Rect View() const;
    // The steps that keep the content within its ends.
    Rect StepRange() const;
    Vector2 AlongAxes(Vector2 step) const;
    bool CanScroll() const;
    bool IsSpringing() const;
    bool IsOtherTouch() const;
    float GlideSeconds() const;

    void BeginMoving();
    void Release();
    void FollowFinger();
    void FollowWheel();
    // Says whether the content is still under way.
    bool Glide();

    void Connect(Handle<UxProgressBar>& slot, Handle<UxProgressBar> bar);
    void OnBarChanged();

    Handle<UxProgressBar> horizontalBar_;
    Handle<UxProgressBar> verticalBar_;
    Handle<UxCenterOnChild> centering_;
    // The id of the touch that holds the view.
    std::optional<int> heldBy_;
    Vector2 frameDrag_;
    Vector2 wholeDrag_;
    Vector2 wheelLeft_;
    bool isDragging_ = false;
    bool isMoving_ = false;
    bool needsCentering_ = false;
    bool isUpdatingBars_ = false;
};
