/*
 * Moves the children of its node by whole laps so that they stay around the view's centre.
 * OnStarted lays them out in a row, and OnLayout wraps them when the centre or the number of
 * children has changed. MoveItem ends in UpdateItem, which tells the listeners the item's new
 * place. Along, ViewCenter and MoveItem use view_ unchecked, so FindScrollView has to succeed
 * first.
 */
#include "platform/widgets/ux_wrap_content.h"

#include <cmath>

#include "platform/scene/fields.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(UxWrapContent);

void UxWrapContent::ResetChildPositions() {
    if (!FindScrollView()) return;
    const std::vector<Handle<Node>> items = node()->children();
    for (int i = 0; i < std::ssize(items); ++i) MoveItem(items[i], i, static_cast<float>(i * itemSize));
    // An empty wrappedAt_ equals no centre, so the next OnLayout wraps.
    wrappedAt_.reset();
}

void UxWrapContent::WrapContent() {
    if (!FindScrollView() || itemSize <= 0) return;
    const std::vector<Handle<Node>> items = node()->children();
    const float lap = static_cast<float>(itemSize * std::ssize(items));
    const float center = ViewCenter();
    wrappedAt_ = center;
    for (int i = 0; i < std::ssize(items); ++i) {
        // With five items 100 apart a lap is 500. For a centre of 270, an item at 0 is more than
        // 251 away, 270 / 500 rounds to 1, and it moves to 500.
        const float place = Along(items[i]->localPosition());
        // The margin keeps an item that is just half a lap away from changing sides with every tremor.
        if (std::abs(center - place) > lap / 2 + 1)
            MoveItem(items[i], i, place + lap * std::round((center - place) / lap));
    }
}

void UxWrapContent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("itemSize", itemSize);
}

void UxWrapContent::OnStarted() {
    ResetChildPositions();
}

void UxWrapContent::OnLayout() {
    if (!FindScrollView()) return;
    if (std::exchange(itemCount_, node()->childCount()) != node()->childCount() || wrappedAt_ != ViewCenter())
        WrapContent();
}

void UxWrapContent::UpdateItem(Handle<Node> item, int index) {
    const int place =
        itemSize > 0 ? static_cast<int>(std::lround(Along(item->localPosition()) / itemSize)) : 0;
    onInitializeItem.Raise(item, index, place);
}

bool UxWrapContent::FindScrollView() {
    if (!view_) view_ = node()->GetComponentInParent<UxScrollView>();
    if (view_) view_->restrictWithinPanel = false;
    return static_cast<bool>(view_);
}

float UxWrapContent::Along(Vector3 position) const {
    // Places grow downward while y grows upward, so place 300 in a vertical view is y -300.
    return view_->canMoveHorizontally() ? position.x : -position.y;
}

float UxWrapContent::ViewCenter() const {
    const Vector3 center = Vector3::From(view_->panel()->localRect().center());
    // The children's positions are in this node's space, so the centre is brought there before the
    // two are compared.
    return Along(UxMath::RelativeTransform(view_->node(), node()).TransformPoint(center));
}

void UxWrapContent::MoveItem(Handle<Node> item, int index, float place) {
    const Vector3 present = item->localPosition();
    item->set_localPosition(view_->canMoveHorizontally() ? present.WithX(place) : present.WithY(-place));
    UpdateItem(item, index);
}
