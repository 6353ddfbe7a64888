/*
 * Works out a panel's drawing order and its clip, both by asking the panel above and so on up the
 * tree. Changes to the clip region, whether from setters, fields or anchors, end in NoteClipMove,
 * which raises onClipMove when the region at its offset differs from the one last announced.
 */
#include "platform/widgets/ux_panel.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_math.h"

REGISTER_COMPONENT(UxPanel);

namespace {

// Along each axis, the inner fade stays as long as one of the inner edges does.
Clip Nest(const Clip& inner, const Clip& outer) {
    const Rect area = inner.area.Intersection(outer.area);
    // If inner spans 0 to 100 and outer 50 to 200, the result is 50 to 100; its end is still
    // inner's, so inner's softness holds. With outer 20 to 80, outer's does.
    const bool keepsSide = area.min.x == inner.area.min.x || area.max.x == inner.area.max.x;
    const bool keepsEnd = area.min.y == inner.area.min.y || area.max.y == inner.area.max.y;
    return {area, {(keepsSide ? inner : outer).softness.x, (keepsEnd ? inner : outer).softness.y}};
}

}  // namespace

DrawOrder UxPanel::drawOrder() const {
    const Handle<UxPanel> above = sortingLayer_ && sortingOrder_ && depth_ ? nullptr : panel();
    const DrawOrder inherited = above ? above->drawOrder() : DrawOrder();
    return {sortingLayer_.value_or(inherited.layer), sortingOrder_.value_or(inherited.order),
            depth_.value_or(inherited.panelDepth)};
}

void UxPanel::set_clipRegion(const Rect& region) {
    center_ = region.center();
    size_ = region.size();
    NoteClipMove();
}

void UxPanel::set_clipOffset(Vector2 offset) {
    clipOffset_ = offset;
    NoteClipMove();
}

void UxPanel::NoteClipMove() {
    // The new region is stored before the event, so a handler that sets the same region again
    // raises nothing.
    if (std::exchange(announced_, localRect()) != localRect()) onClipMove.Raise();
}

std::optional<Clip> UxPanel::worldClip() const {
    const Handle<UxPanel> above = panel();
    const std::optional<Clip> outer = above ? above->worldClip() : std::nullopt;
    if (clipping == Clipping::None) return outer;

    const Matrix4& toWorld = node()->localToWorld();
    Clip clip{UxMath::Enclose(localRect(), toWorld), {}};
    // The softness is measured as a rectangle to take on the node's scale: 8 becomes 16 at a scale
    // of 2.
    if (clipping == Clipping::Soft) clip.softness = UxMath::Enclose({{}, clipSoftness}, toWorld).size();
    return outer ? Nest(clip, *outer) : clip;
}

bool UxPanel::IsVisible(Vector3 worldPoint) const {
    const std::optional<Clip> clip = worldClip();
    return !clip || clip->area.Contains(worldPoint.xy());
}

void UxPanel::Stretch(Vector2 size) {
    // A negative length leaves that axis as it is.
    size_ = {size.x < 0 ? size_.x : size.x, size.y < 0 ? size_.y : size.y};
    NoteClipMove();
}

// The node's position belongs to scrolling, so anchors move the region.
void UxPanel::MoveTo(Vector2 corner) {
    // With corner 10, size 100, offset 5 and the node at 20, the centre becomes 35; the region
    // then begins at -10 in the node's space, which is 10 in the parent's.
    center_ = corner + size_ / 2 - clipOffset_ - node()->localPosition().xy();
    NoteClipMove();
}

void UxPanel::Describe(Fields& fields) {
    UxRect::Describe(fields);
    fields.Add("alpha", alpha_);
    fields.Add("depth", depth_);
    fields.Add("sortingLayer", sortingLayer_);
    fields.Add("sortingOrder", sortingOrder_);
    fields.Add("clip", clipping);
    fields.Add("size", size_);
    fields.Add("center", center_);
    fields.Add("clipOffset", clipOffset_);
    fields.Add("softness", clipSoftness);
}

void UxPanel::OnFieldsChanged() {
    UxRect::OnFieldsChanged();
    NoteClipMove();
}
