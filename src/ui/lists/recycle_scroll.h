#pragma once

#include <deque>
#include <vector>

#include "platform/widgets/ux_scroll_view.h"
#include "ui/lists/recycle_scroll_item.h"

namespace UI {

class RecycleScroll;

// Inherited beside Component by a recycled list's source of entries.
class IRecycleScrollerDelegate {
public:
    virtual int GetNumberOfCells(Handle<RecycleScroll> scroller) = 0;
    // The entry's height.
    virtual float GetCellViewSize(Handle<RecycleScroll> scroller, int dataIndex) = 0;
    // For the source's own use: by default the cell that shows the entry, or else a free one.
    virtual Handle<RecycleScrollItem> GetCellView(Handle<RecycleScroll> scroller, int dataIndex);

protected:
    ~IRecycleScrollerDelegate() = default;
};

struct RecycleScrollOptions {
    UxScrollView::DragEffect dragEffect = UxScrollView::DragEffect::MomentumAndSpring;
    float itemSpace = 0;
    bool disableDragIfFits = false;
    bool isCenterOnChild = false;
};

// A column of entries of different heights that stands on the bottom of its view, with entry 0 lowest: a
// chat. It copies as many cells from a template as are in view. A cell that is higher than the template grows
// downward.
//
// The list's node has to lie half a template's height above its parent's origin, or entry 0 is cut off.
class RecycleScroll : public Component {
public:
    enum class ListPositionEnum { First, Last };

    // `go` carries the clipping panel. Null, with a warning, without it. The list is empty until it is
    // reloaded.
    template <std::derived_from<RecycleScrollItem> Cell>
    static Handle<RecycleScroll> AttachBase(Handle<IRecycleScrollerDelegate> source, Handle<Node> go,
                                            Handle<Node> window, Handle<Node> cellTemplate,
                                            const RecycleScrollOptions& options = {}) {
        return AttachBase(source, go, window, ComponentType::Of<Cell>(), cellTemplate, options);
    }
    static Handle<RecycleScroll> AttachBase(Handle<IRecycleScrollerDelegate> source, Handle<Node> go,
                                            Handle<Node> window, const ComponentType& cellType,
                                            Handle<Node> cellTemplate, const RecycleScrollOptions& options);

    // After the entries have changed: measures them again and goes back to entry 0.
    void ReloadCell();
    // With `keepPosition` the view goes up by `move` instead, which is how much was put in below it.
    void RefreshSlots(bool keepPosition = false, float move = 0);
    // First is the bottom edge of the view, and Last the top.
    void JumpToIndex(int index, ListPositionEnum listPosition);

    // The cell that shows the entry; else one that is no longer free, and is made if need be.
    Handle<RecycleScrollItem> GetRecycleCell(int dataIndex);
    bool Check_isCellEnterPanel(int index) const;
    int GetCellViewIndexAtPosition(float position) const;

    Handle<UxPanel> panel() const { return panel_; }
    Handle<UxScrollView> scrollView() const { return view_; }
    float itemSpace() const { return itemSpace_; }
    // From the lowest up. Without any, both indices are -1.
    const std::vector<Handle<RecycleScrollItem>>& activeCellList() const { return activeCells_; }
    int activeCellViewsStartIndex() const {
        return activeCells_.empty() ? -1 : activeCells_.front()->indexOfData();
    }
    int activeCellViewsEndIndex() const {
        return activeCells_.empty() ? -1 : activeCells_.back()->indexOfData();
    }

    void OnLayout() override;

    Handle<IRecycleScrollerDelegate> delegate;
    // The owner's node, for the cells.
    Handle<Node> ListBaseParent;
    // Raised whenever the cells in view have been bound.
    ActionList<> OnEvent_EachFrame;

private:
    void ConnectView(const RecycleScrollOptions& options);
    void FillPool();
    Handle<RecycleScrollItem> MakeCell();
    void Recycle(Handle<RecycleScrollItem> cell);
    void RecycleAll();

    void Measure();
    void BindVisibleCells();
    float offset() const;
    void ScrollTo(float offset);

    void OnDragStarted();
    void StopMoving();
    Routine EnableOffsetSpring(float target);

    Handle<UxPanel> panel_;
    Handle<UxScrollView> view_;
    Vector3 origin_;
    float itemSpace_ = 0;
    const ComponentType* cellType_ = nullptr;
    Handle<Node> template_;
    int templateHeight_ = 0;

    Handle<Node> freeCellHolder_;
    std::vector<Handle<RecycleScrollItem>> activeCells_;
    std::deque<Handle<RecycleScrollItem>> freeCells_;

    // For each entry: its height with the space, and where its cell goes.
    std::vector<float> sizes_;
    std::vector<float> positions_;
    // Between these the clip offset may rest.
    float minOffset_ = 0;
    float maxOffset_ = 0;
    bool isMoving_ = false;
    RoutineHandle spring_;
};

}  // namespace UI
