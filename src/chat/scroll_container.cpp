/*
 * Keeps a scrolled stack of nodes with the newest at the bottom and limits their number. Calls
 * from outside queue items or note a change; Process then, late in the frame, takes in the queue,
 * resizes the container, drops the surplus from the top, lays out the rest and parks what is far
 * from the view. `height` is a running sum, so code that adds, resizes or erases an entry of
 * lst_item has to adjust it too. Without a suitable parent OnCreated leaves sv_parent null, and
 * Process does nothing.
 */
#include "chat/scroll_container.h"

#include <ranges>

#include "framework/log/debug.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_progress_bar.h"
#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/widget_collider.h"
#include "ui/toolkit/ux_extensions.h"

REGISTER_COMPONENT(ScrollContainer);

namespace {

constexpr float kAutoScrollSeconds = 3;
// In heights of the view, from its middle: how far off an item may be before it is parked.
constexpr float kNearReach = 0.75f;

// Shared by all containers. It is inactive, so items parked under it are inactive as well, and it
// is made again if it has been destroyed.
Handle<Node> ParkingNode() {
    static Handle<Node> tf_hide;
    if (!tf_hide) {
        tf_hide = Node::Create("ObjectHide");
        tf_hide->SurviveSceneLoads();
        tf_hide->SetActive(false);
    }
    return tf_hide;
}

}  // namespace

void ScrollContainer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("MaximumItem", MaximumItem);
    fields.Add("is_auto_scroll", is_auto_scroll);
    fields.Add("is_hiding", is_hiding);
}

void ScrollContainer::OnCreated() {
    const Handle<Node> parent = node()->parent();
    if (!parent || !parent->GetComponent<UxPanel>() || !parent->GetComponent<UxScrollView>())
        return Debug::LogError("The parent of a ScrollContainer needs a panel and a scroll view");
    ParkingNode();
    pn_parent = parent->GetComponent<UxPanel>();
    sv_parent = parent->GetComponent<UxScrollView>();
    sv_height = pn_parent->height();

    prog_vert_parent = sv_parent->verticalScrollBar();
    // ToBottom and GetProgress work through the bar, so a scroll view that lacks one is given one.
    if (!prog_vert_parent) {
        prog_vert_parent = parent->GetOrAddComponent<UxProgressBar>();
        prog_vert_parent->fillDirection = UxProgressBar::FillDirection::TopToBottom;
        sv_parent->set_verticalScrollBar(prog_vert_parent);
    }

    spr_self = node()->GetOrAddComponent<Ux2DSprite>();
    spr_self->set_size(pn_parent->viewSize());
    MakeDraggable(node());
}

void ScrollContainer::MakeDraggable(Handle<Node> target) const {
    UxTools::AddWidgetCollider(target);
    UxExtensions::AddUxDragScrollView(target, sv_parent);
    target->set_localPosition({});
    target->set_localScale(Vector3::All(1));
}

// Only queues the item; Process gives it a parent and a place. With a MaximumItem of 10, an
// eleventh waiting item pushes out the first, which the removal callback hears of.
void ScrollContainer::Insert(Handle<Node> item) {
    lst_insert_items.push_back(item);
    // A hidden list has no frames, and would queue without end.
    if (std::ssize(lst_insert_items) <= MaximumItem) return;
    Drop(lst_insert_items.front());
    lst_insert_items.pop_front();
}

void ScrollContainer::Change(Handle<Node> item) {
    // An item that is still queued is not found here, and need not be: its height is read when it
    // is taken in.
    const auto found = std::ranges::find(lst_item, item, &info_item::go);
    if (found == lst_item.end()) return;
    const float grown = item->GetComponent<Ux2DSprite>()->height();
    // Stores the new height and adds only the difference, so growing from 40 to 60 adds 20 to the
    // sum.
    height += grown - std::exchange(found->height, grown);
    is_change_item = true;
    Debug::Log("Change");
}

// Looks in the stack first and then in the queue. Only stacked items count in `height`, and an
// item found in neither is left alone.
void ScrollContainer::Remove(Handle<Node> item) {
    if (const auto found = std::ranges::find(lst_item, item, &info_item::go); found != lst_item.end()) {
        height -= found->height;
        lst_item.erase(found);
        is_change_item = true;
    } else if (std::erase(lst_insert_items, item) == 0) {
        return;
    }
    item->SetActive(false);
    item->Destroy();
}

void ScrollContainer::RemoveFrontItems() {
    for (int i = 0; i < num_remove_item && !lst_item.empty(); ++i) {
        height -= lst_item.front().height;
        Drop(lst_item.front().go);
        lst_item.pop_front();
    }
}

// Hidden at once, or the scroll view would count it as content until the frame ends.
void ScrollContainer::Drop(Handle<Node> item) {
    // Told first, while the item still exists.
    callback_remove(item);
    item->SetActive(false);
    item->Destroy();
}

void ScrollContainer::DestroyItems() {
    for (const info_item& item : lst_item) lst_insert_items.push_back(item.go);
    lst_item.clear();
    // The queue is emptied before the first item is destroyed. Handles may already be dead at
    // teardown, hence the test.
    for (const Handle<Node>& item : std::exchange(lst_insert_items, {})) {
        if (!item) continue;
        item->SetActive(false);
        item->Destroy();
    }
}

void ScrollContainer::ReInit() {
    DestroyItems();
    num_remove_item = idx = 0;
    time_auto_scroll = height = 0;
    if (!sv_parent) return;
    // With `height` at 0 the container shrinks back to the height of the view, the least that
    // contentHeight gives.
    CalcContainer(false);
    ApplyItems();
}

void ScrollContainer::ToBottom() {
    if (!sv_parent) return;
    // The bar alone would not do: it keeps its value while the content fits.
    sv_parent->SetDragAmount({0, 1});
    prog_vert_parent->set_value(1);
}

float ScrollContainer::GetProgress() const {
    return prog_vert_parent ? prog_vert_parent->value() : 0;
}

// True once the view has come down to the newest item's share of the progress: with 400 in all and
// a last item of 100, from 0.75 on. An empty list, or one shorter than the view, counts as showing
// it.
bool ScrollContainer::is_show_last_item() const {
    return lst_item.empty() || height < sv_height ||
           GetProgress() >= (height - lst_item.back().height) / height;
}

void ScrollContainer::Process() {
    if (!sv_parent) return;
    if (is_auto_scroll) ReturnWhenLeftAlone();

    const bool hasChanged = std::exchange(is_change_item, false) || !lst_insert_items.empty();
    for (; !lst_insert_items.empty(); lst_insert_items.pop_front()) ItemInsert(lst_insert_items.front());
    // New items come in at the bottom, so the top edge is kept and the items already there do not
    // jump.
    if (hasChanged) CalcContainer(true);

    // Thirteen items with a maximum of 10 give 3 to remove, in place of any count asked for
    // through RemoveFrontItem. Within the maximum, that count stands.
    if (std::ssize(lst_item) > MaximumItem) num_remove_item = static_cast<int>(lst_item.size()) - MaximumItem;
    const bool hasSurplus = num_remove_item > 0;
    if (hasSurplus) {
        RemoveFrontItems();
        num_remove_item = 0;
        // Items have gone from the top, so this time the bottom edge is kept.
        CalcContainer(false);
    }
    // Waits until both passes are done, since either may change the content height from which the
    // positions are worked out.
    if (hasChanged || hasSurplus) ApplyItems();

    // Comes after the layout, so that it goes to the new bottom. Parking is last because it
    // depends on where the container and its items now are.
    if (std::exchange(is_next_bottom, false)) ToBottom();
    ApplyShowReal();
}

void ScrollContainer::ReturnWhenLeftAlone() {
    time_auto_scroll = sv_parent->isDragging() ? 0 : time_auto_scroll + Clock::deltaTime();
    if (time_auto_scroll < kAutoScrollSeconds) return;
    time_auto_scroll = 0;
    ToBottom();
}

void ScrollContainer::ItemInsert(Handle<Node> item) {
    const auto sprite = item->GetComponent<Ux2DSprite>();
    // Without a sprite the item has no height to stack by, so it is reported and not taken in.
    if (!sprite) return Debug::LogErrorFormat("The list item {0} has no 2D sprite", item->name);
    item->SetParent(node());
    item->name = Format("Item {0}", ++idx);
    item->SetActive(true);
    MakeDraggable(item);
    lst_item.push_back({.go = item, .height = static_cast<float>(sprite->height())});
    height += lst_item.back().height;
    // Makes the wait count as over, so the next frame scrolls to this item unless the user is
    // dragging.
    if (is_auto_scroll) time_auto_scroll = kAutoScrollSeconds;
}

void ScrollContainer::CalcContainer(bool keepsTop) {
    if (!spr_self) return;
    const int before = spr_self->height();
    spr_self->set_height(static_cast<int>(contentHeight()));
    // The position is that of the container's middle, so it moves by half the change. Growing from
    // 300 to 400 with the top kept moves it down by 50.
    const float half = (spr_self->height() - before) / 2.f;
    node()->set_localPosition(node()->localPosition() + Vector3{0, keepsTop ? -half : half, 0});
}

// Works upward from the bottom edge. In a content height of 300, a newest item of 60 has its
// middle at -120 and an older one of 40 above it at -70. Items that do not fill the view therefore
// sit at its bottom.
void ScrollContainer::ApplyItems() {
    float bottom = -contentHeight() / 2;
    for (info_item& item : lst_item | std::views::reverse) {
        item.pos = bottom + item.height / 2;
        item.go->set_localPosition(item.go->localPosition().WithY(item.pos));
        bottom += item.height;
    }
    sv_parent->UpdateScrollbars();
}

void ScrollContainer::ApplyShowReal() {
    const float viewMiddle = pn_parent->localRect().center().y - node()->localPosition().y;
    for (info_item& item : lst_item) {
        // Measured from the middle of the view to the item's nearer edge. In a view 400 high the
        // reach is 300, so items are kept up to 100 beyond its edge.
        const float distance = std::abs(item.pos - viewMiddle) - item.height / 2;
        const bool isNear = !is_hiding || distance <= sv_height * kNearReach;
        // Changes the parent only when the state flips, not in every frame.
        if (std::exchange(item.is_show, isNear) != isNear)
            item.go->SetParent(isNear ? node() : ParkingNode());
    }
}
