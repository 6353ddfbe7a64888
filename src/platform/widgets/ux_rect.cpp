/*
 * Ties the sides of rectangles to lines on other rectangles, and finds the rectangle and panel
 * above each one. Active anchored rectangles enrol in a shared list that is updated in the Layout
 * phase of a frame; activation, changed fields and anchoring to a target also place a rectangle at
 * once. An update measures the areas anchored to, turns them into up to four lines, then stretches
 * and finally moves. Subclasses decide what stretching and moving mean.
 */
#include "platform/widgets/ux_rect.h"

#include "platform/core/frame.h"
#include "platform/core/immortal.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_widget.h"

namespace {

// Anchors ignore smaller differences, which are only rounding.
constexpr float kSettled = 0.01f;

// A widget passes on the alpha of the panel on its node, so it comes first.
Handle<UxRect> RectOn(const Node& node) {
    if (const Handle<UxWidget> widget = node.GetComponent<UxWidget>()) return widget;
    return node.GetComponent<UxRect>();
}

// Where one axis of a rectangle has to begin, given the lines that its two sides are tied to.
float StartOf(std::optional<float> low, std::optional<float> high, float start, float length) {
    if (low && high) return (*low + *high - length) / 2;
    return low ? *low : high ? *high - length : start;
}

}  // namespace

// The active rectangles that have anchors. No other costs anything in a frame.
class UxRect::Followers : public Object {
public:
    Followers() { Frame::At(Frame::Phase::Layout).Add(this, &Followers::Update); }

    void Add(Handle<UxRect> rect) { rects_.push_back(std::move(rect)); }

private:
    void Update() {
        std::erase_if(rects_, [](const Handle<UxRect>& rect) {
            // The flag is cleared along with the removal, so that FollowWhileActive can enrol the
            // rectangle again later.
            return !rect || !(rect->isFollowing_ = rect->isActiveAndEnabled() && rect->isAnchored());
        });
        // By index, since an update can raise onClipMove, and a handler that sets anchors may add
        // to the list.
        for (size_t i = 0; i < rects_.size(); ++i) {
            if (UxRect* rect = rects_[i].get()) Guarded("anchors", [rect] { rect->UpdateAnchors(); });
        }
    }

    std::vector<Handle<UxRect>> rects_;
};

float UxRect::finalAlpha() const {
    float product = 1;
    for (const UxRect* rect = this; rect; rect = rect->parentRect_.get()) {
        // Has to come before the step to parentRect_, which may be out of date on any rectangle of
        // the chain.
        rect->FindAncestors();
        product *= Clamp01(rect->alpha());
    }
    return product;
}

std::array<Vector3, 4> UxRect::worldCorners() const {
    return UxMath::Corners(localRect(), node()->localToWorld());
}

Handle<UxRect> UxRect::parentRect() const {
    FindAncestors();
    return parentRect_;
}

Handle<UxPanel> UxRect::panel() const {
    FindAncestors();
    return panel_;
}

void UxRect::FindAncestors() const {
    // The ancestors are kept until the hierarchy's version changes.
    if (std::exchange(ancestorsVersion_, World::hierarchyVersion()) == World::hierarchyVersion()) return;
    const bool isPanel = dynamic_cast<const UxPanel*>(this) != nullptr;
    // A widget's parent may be the panel on its own node. A panel must start one node higher, or
    // it would find itself and finalAlpha would never end.
    parentRect_ = isPanel ? nullptr : node()->GetComponent<UxPanel>();
    for (Handle<Node> above = node()->parent(); above && !parentRect_; above = above->parent())
        parentRect_ = RectOn(*above);

    panel_ = parentRect_.As<UxPanel>();
    if (parentRect_ && !panel_) panel_ = parentRect_->panel();
}

bool UxRect::isAnchored() const {
    return std::ranges::any_of(anchors_, [](const Anchor& anchor) { return static_cast<bool>(anchor); });
}

void UxRect::SetAnchor(Side side, Anchor anchor) {
    anchors_[static_cast<size_t>(side)] = std::move(anchor);
    FollowWhileActive();
}

void UxRect::SetAnchor(Handle<Node> target, float left, float bottom, float right, float top) {
    constexpr auto kTo = Anchor::To::Target;
    // In the order left, bottom, right, top, which UpdateAnchors relies on. Right and top count
    // from the target's far edges, so -10 ends 10 inside them.
    anchors_ = {
        {{kTo, target, 0, left}, {kTo, target, 0, bottom}, {kTo, target, 1, right}, {kTo, target, 1, top}}};
    FollowWhileActive();
    UpdateAnchors();
}

void UxRect::FollowWhileActive() {
    // The flag is exchanged last, so it is set only when the rectangle really enrols, and a second
    // call adds nothing.
    if (isActiveAndEnabled() && isAnchored() && !std::exchange(isFollowing_, true))
        Immortal<Followers>().Add(this);
}

// In the parent node's space. None while a scale of 0 lies between the two.
std::optional<Rect> UxRect::AreaOf(const Anchor& anchor) const {
    Handle<Node> target = anchor.target;
    Handle<UxRect> rect;
    if (anchor.to == Anchor::To::Target) rect = RectOn(*target);
    if (anchor.to == Anchor::To::Parent) rect = parentRect();

    Rect area;
    if (rect) {
        // The other rectangle settles first, so the result does not depend on the order of the
        // list.
        rect->UpdateAnchors();
        target = rect->node();
        area = rect->localRect();
    } else if (anchor.to != Anchor::To::Target) {
        // With no rectangle to measure, the screen area stands in, in the root's space or else the
        // parent node's. A target without a rectangle keeps the empty area, a point at its origin.
        const Handle<UxRoot> root = node()->GetComponentInParent<UxRoot>();
        target = root ? root->node() : node()->parent();
        area = UxRoot::kScreen;
    }
    const Matrix4 toParent = UxMath::RelativeTransform(target, node()->parent());
    if (toParent.m[15] == 0) return std::nullopt;
    return UxMath::Enclose(area, toParent);
}

void UxRect::UpdateAnchors() {
    // Rectangles may be anchored to one another.
    if (!isAnchored() || std::exchange(isUpdatingAnchors_, true)) return;
    // Clears the flag on the early returns below as well; left set, it would block every later
    // update.
    const ScopeExit done([this] { isUpdatingAnchors_ = false; });

    std::array<std::optional<float>, 4> lines;
    std::optional<Rect> area;
    const Anchor* measured = nullptr;
    bool carriesTarget = false;
    for (size_t side = 0; side < anchors_.size(); ++side) {
        const Anchor& anchor = anchors_[side];
        if (!anchor) continue;
        // Neighbouring sides tied to the same thing share one measurement.
        if (!measured || measured->to != anchor.to || measured->target != anchor.target) {
            area = AreaOf(anchor);
            measured = &anchor;
            carriesTarget |= anchor.target && anchor.target->IsInside(node());
        }
        // One side that can't be measured leaves the whole rectangle as it was, since nothing has
        // been changed yet.
        if (!area) return;
        // On an area from 0 to 200, a relative 0.5 and an absolute 10 give a line at 110.
        const Vector2 point = area->min + area->size() * anchor.relative;
        lines[side] = (side % 2 == 0 ? point.x : point.y) + anchor.absolute;
    }

    const auto [left, bottom, right, top] = lines;
    // -1 tells Stretch that the axis lacks a line and keeps its length; lines that have crossed
    // give 0.
    const auto between = [](auto low, auto high) { return low && high ? std::max(*high - *low, 0.f) : -1; };
    Stretch({between(left, right), between(bottom, top)});

    // Moving after a target that moves along would never end.
    if (carriesTarget) return;
    // Read after stretching, which may have changed both the size and the lower left corner.
    const Rect rect = localRect();
    const Vector2 corner = node()->localPosition().xy() + rect.min;
    // An axis without lines gets its present corner back and so does not move.
    const Vector2 wanted{StartOf(left, right, corner.x, rect.width()),
                         StartOf(bottom, top, corner.y, rect.height())};
    if ((wanted - corner).length() > kSettled) MoveTo(wanted);
}

void UxRect::MoveTo(Vector2 corner) {
    // Depth is kept, since anchors work only in the plane.
    node()->set_localPosition(Vector3::From(corner - localRect().min, node()->localPosition().z));
}

void UxRect::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("left", anchors_[0]);
    fields.Add("bottom", anchors_[1]);
    fields.Add("right", anchors_[2]);
    fields.Add("top", anchors_[3]);
    fields.Add("fill", fill_);
}

void UxRect::OnFieldsChanged() {
    // Taken out as it is used, so the margins become anchors once and do not return at the next
    // change of fields.
    if (const std::optional<Margins> fill = std::exchange(fill_, std::nullopt)) {
        const float offsets[] = {fill->left, fill->bottom, -fill->right, -fill->top};
        for (size_t side = 0; side < anchors_.size(); ++side) {
            // A side with an anchor of its own keeps it. A right margin of 10 becomes the parent's
            // right edge with an offset of -10.
            if (!anchors_[side])
                anchors_[side] = {Anchor::To::Parent, nullptr, side < 2 ? 0.f : 1.f, offsets[side]};
        }
    }
    FollowWhileActive();
    UpdateAnchors();
}

void UxRect::OnActivated() {
    // While inactive the rectangle may have been dropped from the list, so it enrols again, and is
    // placed now instead of at the next Layout phase.
    FollowWhileActive();
    UpdateAnchors();
}
