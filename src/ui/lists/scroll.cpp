/*
 * Shows a long list with a fixed grid of rows used as a ring: a level takes the grid line given by
 * its number modulo the level count, and its place follows from the spacing of the first rows. The
 * view moves the node; FollowView measures that in levels, shifts beginLevel_ to match and binds
 * each level that comes in. UpdateItems adds the notices for passing either end. The jumps go
 * through Reset, which puts level 0 back first. A list without a grid may have no view either, so
 * items_ or view_ is tested before the direction is asked for.
 */
#include "ui/lists/scroll.h"

#include "framework/log/debug.h"
#include "framework/utils/scene_tree.h"
#include "platform/widgets/ux_basic_sprite.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_center_on_child.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/widget_collider.h"

namespace UI {
namespace {

constexpr float kMomentumAmount = 80;
constexpr float kScrollCenterSpringStrength = 3;
// This near to its start, a list that moves back counts as dragged before the first entry.
constexpr float kFirstDataMargin = 5;

void ConnectDragArea(Handle<Node> area, Handle<UxScrollView> view) {
    if (!area || !area->GetComponent<UxBasicSprite>()) return;
    if (!area->GetComponent<BoxCollider>()) UxTools::AddWidgetCollider(area, Search::All);
    area->GetOrAddComponent<UxDragScrollView>()->scrollView = view;
}

}  // namespace

Handle<Scroll> Scroll::AttachBase(Handle<Node> go, const ComponentType& rowType,
                                  const ScrollOptions& options) {
    if (!go) {
        Debug::LogWarning("-> UI.Scroll.AttachBase : sceneNode is null.");
        return nullptr;
    }
    const auto scroll = go->AddComponent<Scroll>();
    scroll->InitBase(rowType, options);
    return scroll;
}

void Scroll::InitBase(const ComponentType& rowType, const ScrollOptions& options) {
    OnEndScrollCallBack = options.scrollEnd;
    panel_ = Utils::GetComponent<UxPanel>(node());
    listParent_ = options.listParent;
    // Returns before view_ is set, so the list then has neither view nor rows, and isVertical()
    // must not be called.
    if (options.rowCount <= 0 || options.columnCount <= 0) return;

    origin_ = node()->localPosition();
    rowCount_ = options.rowCount;
    columnCount_ = options.columnCount;
    ConnectView(options);
    if (options.movement != UxScrollView::Movement::Unrestricted) BuildGrid(rowType, options.itemName);
    ConnectDragArea(options.addDragArea, view_);
}

void Scroll::ConnectView(const ScrollOptions& options) {
    view_ = node()->GetOrAddComponent<UxScrollView>();
    view_->contentPivot = options.pivot;
    view_->movement = options.movement;
    view_->dragEffect = options.dragEffect;
    view_->momentumAmount = kMomentumAmount;
    view_->disableDragIfFits = options.disableDragIfFits;
    view_->extendBounds = {this, &Scroll::ExtendBounds};
    view_->onDragStarted.Add(this, &Scroll::OnDragStarted);
    if (!options.isCenterOnChild) return view_->onStoppedMoving.Add(this, &Scroll::OnStoppedMoving);

    view_->onStoppedMoving.Clear();
    const auto centering = node()->AddComponent<UxCenterOnChild>();
    centering->springStrength = kScrollCenterSpringStrength;
    centering->onFinished.Add(this, [this] { isMoving_ = false; });
}

void Scroll::BuildGrid(const ComponentType& rowType, std::string_view itemName) {
    items_.assign(rowCount_, std::vector<Handle<ScrollItem>>(columnCount_));
    for (int row = 0; row < rowCount_; ++row) {
        for (int column = 0; column < columnCount_; ++column) {
            // In a vertical list with 3 columns, row 2 and column 1 hold entry 7, whose node is
            // `Object8` by default. In a horizontal one with 2 rows, entry 7 is at row 1 and
            // column 3.
            const int index = isVertical() ? row * columnCount_ + column : column * rowCount_ + row;
            const Handle<Node> child =
                Utils::FindChildByTreePath(node(), {Format("{0}{1}", itemName, index + 1)});
            const Handle<ScrollItem> slot = items_[row][column] = ScrollItem::Spawn(rowType, child);
            if (slot) slot->Init(this, view_, index);
        }
    }

    const auto positionOf = [this](int row, int column) {
        const bool exists = row < rowCount_ && column < columnCount_ && items_[row][column];
        return exists ? items_[row][column]->node()->localPosition().xy() : firstPosition_;
    };
    // Set before displacement_, because positionOf falls back to it: a missing neighbour then
    // gives a displacement of 0 on that axis.
    firstPosition_ = positionOf(0, 0);
    displacement_ = Vector2{positionOf(0, 1).x, positionOf(1, 0).y} - firstPosition_;
    CountLevels();
}

void Scroll::Reset(bool isUpdateData, bool isCancleTouch) {
    if (!view_) return;
    if (isCancleTouch) CancleTouch();
    for (int level = 0; level < levelCount(); ++level) {
        for (int place = 0; place < slotsPerLevel(); ++place) {
            const Handle<ScrollItem> slot = SlotFor(level, place);
            if (!slot) continue;
            // A hidden row goes home too, or a later refresh would show it at its old entry.
            const int index = level * slotsPerLevel() + place;
            if (isUpdateData) slot->SetIndexAndUpdateData(index, true);
            if (isUpdateData || slot->Probe(index)) slot->SetPosition(PositionOf(level, place), true);
        }
    }
    // These match the ScrollTo(0) below. With an old scrolledLevels_, FollowView would take the
    // reset for a move back.
    beginLevel_ = 0;
    scrolledLevels_ = 0;
    CountLevels();
    ScrollTo(0);
}

void Scroll::ResetWithDataStartIndex(int dataStartIndex, bool isUpdateData) {
    Reset(isUpdateData, true);
    if (dataStartIndex < 0 || items_.empty()) return;
    // Index 7 in 3 columns is on level 2; with a step of -60 that is a clip offset of -120.
    ScrollTo(Along(displacement_) * (dataStartIndex / slotsPerLevel()));
    // The rows are brought along before the view is held to its bounds, which depend on
    // beginLevel_. A far index passes through each level on the way.
    UpdateItems();
    view_->RestrictWithinBounds(false);
}

void Scroll::ResetWithDataEndIndex(int dataEndIndex, bool isUpdateData) {
    Reset(isUpdateData, true);
    if (dataEndIndex < 0 || items_.empty() || Along(displacement_) == 0) return;
    const float step = Along(displacement_);
    // Lines the end of the entry's level up with the end of the view. Index 9 with one entry per
    // level, a step of -60 and a view of 200 gives -600 + 200 = -400.
    ScrollTo(step * (dataEndIndex / slotsPerLevel() + 1) - std::copysign(Along(panel_->viewSize()), step));
    UpdateItems();
}

void Scroll::UpdateAllScrollItemsData(bool isSetActive) {
    for (const Handle<ScrollItem>& slot : Slots()) slot->UpdateData(isSetActive);
    if (!items_.empty()) view_->RestrictWithinBounds(false);
}

void Scroll::UpdateScrollItemData(int index, bool isSetActive) {
    for (const Handle<ScrollItem>& slot : Slots()) {
        if (slot->indexOfData() == index) slot->UpdateData(isSetActive);
    }
    if (!items_.empty()) view_->RestrictWithinBounds(false);
}

void Scroll::IsScrollLock() {
    if (items_.empty()) return;
    // A panel of 200 with rows 60 apart holds 3 whole rows, so 3 entries lock the list and 4 free
    // it.
    view_->set_enabled(CountEntries() > std::trunc(panel_->height() / std::abs(displacement_.y)));
}

void Scroll::CancleTouch() {
    if (!view_) return;
    if (UxCamera::isTouchInProgress()) {
        UxCamera::ReleaseTouches();
        view_->Press(false);
    }
    view_->StopMoving();
}

std::vector<Handle<ScrollItem>> Scroll::ActiveItems() {
    // Counts the places in the grid, so it exceeds the number of rows returned when a node is
    // missing.
    itemCount = rowCount_ * columnCount_;
    return Slots();
}

void Scroll::OnLayout() {
    if (!isMoving_) {
        // A spring, a scroll bar or the window may be moving the view.
        FollowView();
        return;
    }
    UpdateItems();
    for (const Handle<ScrollItem>& slot : Slots()) slot->OnUpdatePosition();
    onUpdatePosition.Notify(panel_->clipOffset());
}

void Scroll::OnDeactivated() {
    isMoving_ = isDragUpdate_ = false;
    if (view_) view_->StopMoving();
}

Handle<ScrollItem> Scroll::SlotFor(int level, int place) const {
    if (items_.empty()) return nullptr;
    // With 7 rows, level 9 is row 2. Levels must not be negative, as the remainder would be too;
    // FollowView keeps its target at 0 or more for this.
    return isVertical() ? items_[level % rowCount_][place] : items_[place][level % columnCount_];
}

Vector2 Scroll::PositionOf(int level, int place) const {
    return firstPosition_ + displacement_ * (isVertical() ? Vector2(place, level) : Vector2(level, place));
}

std::vector<Handle<ScrollItem>> Scroll::Slots() const {
    std::vector<Handle<ScrollItem>> slots;
    for (const auto& row : items_) {
        for (const Handle<ScrollItem>& slot : row) {
            if (slot) slots.push_back(slot);
        }
    }
    return slots;
}

bool Scroll::HasEntry(int index) const {
    // The first row answers for the whole list, whatever the index. If its node is missing, the
    // list counts as empty.
    const Handle<ScrollItem> first = SlotFor(0, 0);
    return first && first->Probe(index);
}

int Scroll::CountEntries() const {
    // Stops at the first index without an entry, so entries must be numbered without gaps, and the
    // row's test must turn false somewhere or this never ends.
    int count = 0;
    while (HasEntry(count)) ++count;
    return count;
}

void Scroll::CountLevels() {
    dataLevelCount_ = (CountEntries() + slotsPerLevel() - 1) / slotsPerLevel();
}

// Without this the view would take the last row that it has for the end of the list, and brake there.
Rect Scroll::ExtendBounds(Rect bounds) const {
    if (beginLevel_ > 0) bounds = bounds.Including(PositionOf(0, 0));
    const int nextLevel = beginLevel_ + levelCount();
    if (!HasEntry(nextLevel * slotsPerLevel())) return bounds;
    // With rows up to level 11 and 30 levels counted, this reaches level 29. If only 10 were
    // counted and the data have grown since, it reaches level 12.
    return bounds.Including(PositionOf(std::max(nextLevel, dataLevelCount_ - 1), 0));
}

void Scroll::ScrollTo(float clipOffset) {
    const Vector2 offset = isVertical() ? Vector2{0, clipOffset} : Vector2{clipOffset, 0};
    node()->set_localPosition(origin_ - Vector3::From(offset));
    panel_->set_clipOffset(offset);
}

void Scroll::UpdateItems() {
    const int direction = FollowView();
    if (direction == 0) return;
    const float step = Along(displacement_);
    // Turned so that it grows towards later entries: with a step of -60, a clip offset of -120
    // becomes 120.
    const float passed = std::copysign(1.f, step) * Along(panel_->clipOffset());
    if (direction < 0 && passed < kFirstDataMargin) onDragBeforeFirstData.Notify(this);
    if (direction > 0 && passed + Along(panel_->viewSize()) > std::abs(step) * dataLevelCount_)
        onDragAfterLastData.Notify(this);
}

int Scroll::FollowView() {
    if (items_.empty() || Along(displacement_) == 0) return 0;
    const float step = Along(displacement_);
    const float scrolled = Along((origin_ - node()->localPosition()).xy()) / step;
    const float moved = scrolled - std::exchange(scrolledLevels_, scrolled);
    if (moved == 0) return 0;

    // The spare levels lie ahead, whichever way the list is going.
    const float levelsInView = Along(panel_->viewSize()) / std::abs(step);
    // Going forward, the rows begin at the view's first level; going back, they end at its last.
    // With 5 rows, 3.33 levels in view and a scroll of 4.3, that is 4 going forward and 7 + 1 - 5
    // = 3 going back.
    const float wanted =
        moved > 0 ? std::ceil(scrolled) - 1 : std::floor(scrolled + levelsInView) + 1 - levelCount();
    const int target = std::max(0, static_cast<int>(wanted));
    while (beginLevel_ > target) Bind(--beginLevel_);
    // The level after the last takes over the rows of beginLevel_. If it has no entries,
    // beginLevel_ stays, since those rows still show their own.
    for (; beginLevel_ < target; ++beginLevel_) {
        const int bound = Bind(beginLevel_ + levelCount());
        // A level that is not full marks the end of the data. When the last one is full, the empty
        // level after it does so.
        if (bound < slotsPerLevel() && isVertical()) isEndItem_ = true;
        if (bound == 0) break;
    }
    return moved > 0 ? 1 : -1;
}

int Scroll::Bind(int level) {
    int bound = 0;
    for (int place = 0; place < slotsPerLevel(); ++place) {
        const Handle<ScrollItem> slot = SlotFor(level, place);
        if (!slot || !slot->CheckIndexAndUpdateData(level * slotsPerLevel() + place)) continue;
        // A refresh may have hidden it, when its earlier entry was removed.
        slot->node()->SetActive(true);
        slot->SetPosition(PositionOf(level, place), true);
        ++bound;
    }
    return bound;
}

void Scroll::OnDragStarted() {
    isMoving_ = isDragUpdate_ = true;
    // Each drag has to meet the end anew before OnStoppedMoving calls back.
    isEndItem_ = false;
}

void Scroll::OnStoppedMoving() {
    isMoving_ = isDragUpdate_ = false;
    if (isEndItem_) OnEndScrollCallBack();
}

}  // namespace UI
