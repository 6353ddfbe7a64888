#pragma once

#include <string_view>
#include <vector>

#include "framework/observables/subject.h"
#include "platform/widgets/ux_scroll_view.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {

struct ScrollOptions {
    // The grid of row nodes. With both 0 the list stays empty and leaves its node alone.
    int rowCount = 0;
    int columnCount = 1;
    Pivot pivot = Pivot::Top;
    UxScrollView::Movement movement = UxScrollView::Movement::Vertical;
    UxScrollView::DragEffect dragEffect = UxScrollView::DragEffect::MomentumAndSpring;
    Handle<WINDOWBase> listParent;
    bool disableDragIfFits = true;
    bool isCenterOnChild = false;
    // The row nodes are named this and a number from 1, level by level.
    std::string_view itemName = "Object";
    // A sprite outside the list on which drags move it too.
    Handle<Node> addDragArea;
    // Called when the list comes to rest after it has met the end of the data.
    Action<> scrollEnd;
};

// Shows any number of entries with the few row nodes of a blueprint: those that scroll out of view come back
// in at the other end. The rows are evenly spaced and cover the view plus one level. A level is a row of the
// grid when the list is vertical and a column when it is horizontal; entries are numbered level by level.
//
//     list_ = UI::Scroll::AttachBase<RankRow>(node()->Get("Bg/List/View"), {.rowCount = 7, .listParent =
//     this});
class Scroll : public Component {
public:
    // `go` carries the clipping panel. Null, with a warning, without it.
    template <std::derived_from<ScrollItem> Row>
    static Handle<Scroll> AttachBase(Handle<Node> go, const ScrollOptions& options) {
        return AttachBase(go, ComponentType::Of<Row>(), options);
    }
    static Handle<Scroll> AttachBase(Handle<Node> go, const ComponentType& rowType,
                                     const ScrollOptions& options);

    // Back to the first entry. Without `isUpdateData` the rows are only moved.
    void Reset(bool isUpdateData = true, bool isCancleTouch = true);
    // These then bring an entry to the start of the view, as far as the data allow, or to its end.
    void ResetWithDataStartIndex(int dataStartIndex = 0, bool isUpdateData = true);
    void ResetWithDataEndIndex(int dataEndIndex = 0, bool isUpdateData = true);

    // Refresh rows where they are. With `isSetActive`, those whose entries have gone or come are hidden or
    // shown.
    void UpdateAllScrollItemsData(bool isSetActive = true);
    void UpdateScrollItemData(int index, bool isSetActive = true);

    // Allows dragging only if there are more entries than rows fit the view.
    void IsScrollLock();
    void CancleTouch();

    // Catch up with the view's position now. The list does so by itself in every frame.
    void UpdateItemsVertical() { UpdateItems(); }
    void UpdateItemsHorizontal() { UpdateItems(); }

    Handle<UxPanel> panel() const { return panel_; }
    Handle<UxScrollView> scrollView() const { return view_; }
    Vector3 defaultLocalPosition() const { return origin_; }

    // By row and then column. A row whose node is missing is null.
    const std::vector<std::vector<Handle<ScrollItem>>>& Items() const { return items_; }
    // All the rows there are, hidden ones too. Sets `itemCount`.
    std::vector<Handle<ScrollItem>> ActiveItems();

    template <class Window = WINDOWBase>
    Handle<Window> listParent() const {
        return listParent_.As<Window>();
    }

    // From the start of a drag until the list has stopped.
    bool isDragUpdate() const { return isDragUpdate_; }

    void OnActivated() override { isEndItem_ = false; }
    void OnLayout() override;
    void OnDeactivated() override;

    int itemCount = 0;
    Subject<Handle<Scroll>> onDragBeforeFirstData;
    Subject<Handle<Scroll>> onDragAfterLastData;
    // With the panel's clip offset, in every frame while the player has the list moving.
    Subject<Vector2> onUpdatePosition;
    Action<> OnEndScrollCallBack;

private:
    void InitBase(const ComponentType& rowType, const ScrollOptions& options);
    void ConnectView(const ScrollOptions& options);
    void BuildGrid(const ComponentType& rowType, std::string_view itemName);

    bool isVertical() const { return view_->movement == UxScrollView::Movement::Vertical; }
    int levelCount() const { return isVertical() ? rowCount_ : columnCount_; }
    int slotsPerLevel() const { return isVertical() ? columnCount_ : rowCount_; }
    float Along(Vector2 vector) const { return isVertical() ? vector.y : vector.x; }
    // The rows form a ring, so that a level always has the same ones.
    Handle<ScrollItem> SlotFor(int level, int place) const;
    Vector2 PositionOf(int level, int place) const;
    std::vector<Handle<ScrollItem>> Slots() const;

    bool HasEntry(int index) const;
    int CountEntries() const;
    void CountLevels();
    Rect ExtendBounds(Rect bounds) const;

    void ScrollTo(float clipOffset);
    void UpdateItems();
    // Says which way the list has moved since the last time: 1 towards later entries, -1 back, 0 not at all.
    int FollowView();
    // Says how many of the level's entries exist.
    int Bind(int level);

    void OnDragStarted();
    void OnStoppedMoving();

    Handle<UxPanel> panel_;
    Handle<UxScrollView> view_;
    Handle<WINDOWBase> listParent_;
    Vector3 origin_;
    int rowCount_ = 0;
    int columnCount_ = 0;
    std::vector<std::vector<Handle<ScrollItem>>> items_;
    Vector2 firstPosition_;
    // From one column to the next, and from one row to the next.
    Vector2 displacement_;

    int beginLevel_ = 0;
    int dataLevelCount_ = 0;  // as of the last reset
    float scrolledLevels_ = 0;
    bool isMoving_ = false;
    bool isDragUpdate_ = false;
    bool isEndItem_ = false;
};

}  // namespace UI
