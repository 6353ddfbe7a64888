/*
 * Scrolls a bottom-up column by moving its node against the panel's clip offset, while a small
 * pool of cells is rebound to the entries in view. Measure turns the delegate's sizes into one
 * position per entry; BindVisibleCells looks up the range in view there, frees the cells outside
 * it and fills the gaps from the pool. Reloads and jumps free all cells first, because a cell is
 * placed only when its index changes. During a drag OnLayout rebinds in each frame, and past a
 * limit it starts a spring routine.
 */
#include "ui/lists/recycle_scroll.h"

#include "framework/log/debug.h"
#include "framework/utils/scene_tree.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_center_on_child.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"

namespace UI {
namespace {

constexpr float kCenterSpringStrength = 3;
constexpr float kSpringSeconds = 0.1f;
// The spring ends this far inside the limit, so that the next drag does not begin beyond it.
constexpr float kSpringInset = 1;
constexpr float kSpaceBelowOldest = 10;
constexpr float kCellZ = -1;

}  // namespace

Handle<RecycleScrollItem> IRecycleScrollerDelegate::GetCellView(Handle<RecycleScroll> scroller,
                                                                int dataIndex) {
    return scroller->GetRecycleCell(dataIndex);
}

Handle<RecycleScroll> RecycleScroll::AttachBase(Handle<IRecycleScrollerDelegate> source, Handle<Node> go,
                                                Handle<Node> window, const ComponentType& cellType,
                                                Handle<Node> cellTemplate,
                                                const RecycleScrollOptions& options) {
    if (!go) {
        Debug::LogWarning("-> UI.RecycleScroll.AttachBase : sceneNode is null.");
        return nullptr;
    }
    const auto list = go->AddComponent<RecycleScroll>();
    list->delegate = source;
    list->ListBaseParent = window;
    list->cellType_ = &cellType;
    list->template_ = cellTemplate;
    list->itemSpace_ = options.itemSpace;
    list->ConnectView(options);
    list->FillPool();
    return list;
}

void RecycleScroll::ConnectView(const RecycleScrollOptions& options) {
    panel_ = Utils::GetComponent<UxPanel>(node());
    origin_ = node()->localPosition();
    // The node's origin_ and this clip offset belong together: ScrollTo works out later positions
    // from the pair, so both are read before any scrolling.
    minOffset_ = maxOffset_ = offset();

    view_ = node()->GetOrAddComponent<UxScrollView>();
    view_->contentPivot = Pivot::Bottom;
    view_->movement = UxScrollView::Movement::Vertical;
    view_->dragEffect = options.dragEffect;
    view_->disableDragIfFits = options.disableDragIfFits;
    // The view sees only the cells that there are, so the list minds the ends itself.
    view_->restrictWithinPanel = false;
    view_->onDragStarted.Add(this, &RecycleScroll::OnDragStarted);
    if (!options.isCenterOnChild) return view_->onStoppedMoving.Add(this, &RecycleScroll::StopMoving);

    // With centring, StopMoving is not hooked up, so isMoving_ outlasts the drag and cells go on
    // being bound while the view glides to a child.
    view_->onStoppedMoving.Clear();
    node()->AddComponent<UxCenterOnChild>()->springStrength = kCenterSpringStrength;
}

void RecycleScroll::FillPool() {
    freeCellHolder_ = Node::Create("RecycleParent", node());
    freeCellHolder_->SetActive(false);
    templateHeight_ = std::max(1, template_->GetComponent<UxWidget>()->height());
    // A panel of 400, a template of 40 and a space of 5 want 480 at 45 a cell, which makes 11
    // cells.
    const float wanted = panel_->height() + 2 * templateHeight_;
    for (float covered = 0; covered < wanted; covered += templateHeight_ + itemSpace_) Recycle(MakeCell());
    template_->SetActive(false);
}

Handle<RecycleScrollItem> RecycleScroll::MakeCell() {
    const Handle<Node> copy = template_->Clone(node());
    copy->set_localPosition({});
    const Handle<RecycleScrollItem> cell = RecycleScrollItem::Spawn(*cellType_, copy);
    cell->Init(this, view_);
    copy->SetActive(true);
    return cell;
}

void RecycleScroll::Recycle(Handle<RecycleScrollItem> cell) {
    std::erase(activeCells_, cell);
    freeCells_.push_back(cell);
    cell->node()->SetParent(freeCellHolder_);
    // The -1 makes BindVisibleCells attach and place the cell at its next use, even if that is for
    // the same entry.
    cell->indexOfData_ = -1;
}

void RecycleScroll::RecycleAll() {
    while (!activeCells_.empty()) Recycle(activeCells_.front());
}

Handle<RecycleScrollItem> RecycleScroll::GetRecycleCell(int dataIndex) {
    for (const Handle<RecycleScrollItem>& cell : activeCells_) {
        if (cell->indexOfData() == dataIndex) return cell;
    }
    if (freeCells_.empty()) {
        Debug::Log("정말 모자를때 여기서 만들어 씀");
        return MakeCell();
    }
    const Handle<RecycleScrollItem> cell = freeCells_.front();
    freeCells_.pop_front();
    return cell;
}

void RecycleScroll::ReloadCell() {
    if (!delegate) return;
    spring_.Stop();
    RecycleAll();
    Measure();
    ScrollTo(minOffset_);
    BindVisibleCells();
}

void RecycleScroll::RefreshSlots(bool keepPosition, float move) {
    StopMoving();
    spring_.Stop();
    Debug::LogFormat("keepPosition : {0}   _activeCellViewsStartIndex : {1}   move : {2}", keepPosition,
                     activeCellViewsStartIndex(), move);
    RecycleAll();
    Measure();
    // An entry of 45 put in at the bottom raises the others by 45, so a `move` of 45 takes the
    // view from 300 to 345 with the same entries in it.
    ScrollTo(keepPosition ? offset() + move : minOffset_);
    BindVisibleCells();
}

void RecycleScroll::JumpToIndex(int index, ListPositionEnum listPosition) {
    if (index < 0 || index >= std::ssize(sizes_)) {
        Debug::LogWarning("index is too small");
        index = 0;
    }
    spring_.Stop();
    RecycleAll();
    if (index == 0) {
        Measure();
        ScrollTo(minOffset_);
    } else {
        // The clip offset is the middle of the view. With a panel of 400, a size of 45, a space of
        // 5 and a position of 500, First gives 682.5 and Last 317.5.
        const float toEdge = (panel_->height() - sizes_[index]) / 2 + itemSpace_;
        ScrollTo(positions_[index] + (listPosition == ListPositionEnum::First ? toEdge : -toEdge));
    }
    Debug::LogFormat("[Jump]Result :: offset : {0}   panel : {1}", offset(), node()->localPosition().y);
    BindVisibleCells();
}

bool RecycleScroll::Check_isCellEnterPanel(int index) const {
    const auto isInView = [this](float y) { return std::abs(y - offset()) < panel_->height() / 2; };
    const float half = (sizes_.at(index) - itemSpace_) / 2;
    return isInView(positions_[index] + half) || isInView(positions_[index] - half);
}

int RecycleScroll::GetCellViewIndexAtPosition(float position) const {
    if (positions_.empty()) return 0;
    // Leaving the last position out of the search makes that entry the answer for anything higher.
    // Positions must ascend, so sizes must not be negative.
    const auto found = std::lower_bound(positions_.begin(), positions_.end() - 1, position - itemSpace_);
    return static_cast<int>(found - positions_.begin());
}

void RecycleScroll::Measure() {
    const int count = delegate->GetNumberOfCells(this);
    Debug::LogFormat("dataSize : {0}", count);
    sizes_.clear();
    positions_.clear();
    // With an origin of 20, a panel of 400, a template of 40 and a space of 5 this starts at -220,
    // and heights of 40, 100 and 40 give positions of -175, -70 and -20. The integer division
    // rounds an odd template height down to an even one.
    float position = origin_.y - panel_->height() / 2 - templateHeight_ / 2 * 2;
    for (int i = 0; i < count; ++i) {
        const bool isOldest = i == count - 1;
        const float size = delegate->GetCellViewSize(this, i) + (isOldest ? 0 : itemSpace_);
        position += size + (isOldest ? kSpaceBelowOldest : 0);
        sizes_.push_back(size);
        positions_.push_back(position);
    }
    // In the same example this is -20 + (40 - 400) / 2 = -200. That is below a minOffset_ of 0, so
    // a list shorter than its view gets two equal limits.
    const float top = count > 0 ? position + (sizes_.back() - panel_->height()) / 2 : minOffset_;
    maxOffset_ = std::max(minOffset_, top);
}

void RecycleScroll::BindVisibleCells() {
    if (positions_.empty()) return;
    const int start = GetCellViewIndexAtPosition(offset() - panel_->height() / 2);
    const int end = GetCellViewIndexAtPosition(offset() + panel_->height() / 2);
    for (const Handle<RecycleScrollItem>& cell : std::vector(activeCells_)) {
        if (cell->indexOfData() < start || cell->indexOfData() > end) Recycle(cell);
    }

    // GetRecycleCell still searches activeCells_ for the cells that stay, so the new list is built
    // apart, in index order, and swapped in at the end.
    std::vector<Handle<RecycleScrollItem>> shown;
    for (int index = start; index <= end; ++index) {
        const Handle<RecycleScrollItem> cell = shown.emplace_back(GetRecycleCell(index));
        if (std::exchange(cell->indexOfData_, index) != index) {
            const Handle<Node> cellNode = cell->node();
            cellNode->name = Format("Cell_{0}", index);
            cellNode->SetParent(node());
            cellNode->set_localScale(Vector3::All(1));
            cellNode->set_localPosition({0, positions_[index], kCellZ});
        }
        cell->UpdateData();
    }
    activeCells_ = std::move(shown);
    OnEvent_EachFrame.Raise();
}

float RecycleScroll::offset() const {
    return panel_->clipOffset().y;
}

void RecycleScroll::ScrollTo(float offset) {
    node()->set_localPosition(origin_.WithY(origin_.y + minOffset_ - offset));
    panel_->set_clipOffset({panel_->clipOffset().x, offset});
}

void RecycleScroll::OnLayout() {
    if (!isMoving_) return;
    spring_.Stop();
    if (offset() >= minOffset_ && offset() <= maxOffset_) return BindVisibleCells();

    Debug::Log("Line over");
    // The press is let go before StopMoving reads isDragging: were isMoving_ still true, the next
    // OnLayout would stop the spring begun below.
    view_->Press(false);
    StopMoving();
    const float target = offset() < minOffset_ ? minOffset_ + kSpringInset : maxOffset_ - kSpringInset;
    // When both limits are 0, the inset alone would give a target of 1 or -1; the clamp brings it
    // back to 0.
    spring_ = StartRoutine(EnableOffsetSpring(std::clamp(target, minOffset_, maxOffset_)));
}

void RecycleScroll::OnDragStarted() {
    if (!std::exchange(isMoving_, true)) view_->currentMomentum = {};
}

void RecycleScroll::StopMoving() {
    view_->StopMoving();
    // A finger that is still down goes on moving the view.
    isMoving_ = view_->isDragging();
}

Routine RecycleScroll::EnableOffsetSpring(float target) {
    const float start = offset();
    // A frame of 0.1 seconds or more skips the loop and lands on the target at once.
    for (float elapsed = Clock::deltaTime(); elapsed < kSpringSeconds; elapsed += Clock::deltaTime()) {
        ScrollTo(Lerp(start, target, elapsed / kSpringSeconds));
        co_yield NextFrame;
    }
    ScrollTo(target);
    view_->DisableSpring();
    // OnLayout binds only while isMoving_ is set, so the cells at the final offset are bound here.
    BindVisibleCells();
}

}  // namespace UI
