#pragma once

#include <array>
#include <optional>

#include "platform/core/rect.h"
#include "platform/render/drawable.h"
#include "platform/scene/node.h"
#include "platform/widgets/anchor.h"

class UxPanel;

// What widgets and panels share: a rectangle, an alpha that all below inherit, and anchors.
//
// Two opposite anchors stretch the rectangle and a single one moves it. An active rectangle follows its
// anchors late in every frame.
//
// Fields: left, bottom, right, top (see Anchor); fill (Margins), which anchors the other sides inside the
// rectangle above.
class UxRect : public Drawable {
public:
    // Below this nothing is drawn or touched.
    static constexpr float kLeastAlpha = 0.001f;

    virtual float alpha() const = 0;
    virtual void set_alpha(float alpha) = 0;
    // Times that of every rectangle above.
    float finalAlpha() const;

    // In the node's own space.
    virtual Rect localRect() const = 0;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

    // The nearest rectangle and panel above. For a widget, a panel on its own node counts as above.
    Handle<UxRect> parentRect() const;
    Handle<UxPanel> panel() const;

    const Anchor& anchor(Side side) const { return anchors_[static_cast<size_t>(side)]; }
    bool isAnchored() const;
    void SetAnchor(Side side, Anchor anchor);
    // Ties each side to the same side of `target`, or frees them all without one. Takes effect at once.
    void SetAnchor(Handle<Node> target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Follows the anchors now, also on an inactive node.
    void UpdateAnchors();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnActivated() override;

protected:
    // Takes the size that anchors ask for; a negative length is an axis that they leave alone.
    virtual void Stretch(Vector2 size) = 0;
    // Puts the rectangle at `corner` (its bottom left, in the parent node's space) by moving the node.
    virtual void MoveTo(Vector2 corner);

private:
    class Followers;

    void FindAncestors() const;
    std::optional<Rect> AreaOf(const Anchor& anchor) const;
    void FollowWhileActive();

    std::array<Anchor, 4> anchors_{{{.relative = 0}, {.relative = 0}, {.relative = 1}, {.relative = 1}}};
    std::optional<Margins> fill_;
    bool isFollowing_ = false;
    bool isUpdatingAnchors_ = false;

    mutable std::optional<uint64_t> ancestorsVersion_;
    mutable Handle<UxRect> parentRect_;
    mutable Handle<UxPanel> panel_;
};
