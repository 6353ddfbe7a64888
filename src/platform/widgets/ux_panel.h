#pragma once

#include "platform/core/action_list.h"
#include "platform/render/screen.h"
#include "platform/widgets/ux_rect.h"

// Gives the widgets below it their place in the drawing order, and may clip them.
//
// Until it is given a layer, an order or a depth, a panel has that of the panel above, and reads it back as
// its own: whoever shifts a family of panels reads them all before setting any.
//
// Fields: alpha, depth, sortingLayer, sortingOrder, clip, size, center, clipOffset, softness.
class UxPanel : public UxRect {
public:
    NAMED_MEMBER_ENUM(Clipping, uint8_t, None, Hard, Soft);

    float alpha() const override { return alpha_; }
    void set_alpha(float alpha) override { alpha_ = Clamp01(alpha); }

    int depth() const { return drawOrder().panelDepth; }
    void set_depth(int depth) { depth_ = depth; }
    int sortingOrder() const { return drawOrder().order; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    SortingLayer sortingLayer() const { return drawOrder().layer; }
    void set_sortingLayer(SortingLayer layer) { sortingLayer_ = layer; }
    std::string sortingLayerName() const { return EnumName(sortingLayer()); }
    void set_sortingLayerName(std::string_view name) { sortingLayer_ = SortingLayerNamed(name); }
    DrawOrder drawOrder() const;

    Clipping clipping = Clipping::None;
    // How far inside the edges soft clipping fades out.
    Vector2 clipSoftness{8, 8};

    // Before the offset. It is as large as the screen unless told otherwise.
    Rect clipRegion() const { return Rect::Around(center_, size_); }
    void set_clipRegion(const Rect& region);
    // Scrolling moves the node one way and this the other, so that the view stays where it is.
    Vector2 clipOffset() const { return clipOffset_; }
    void set_clipOffset(Vector2 offset);
    ActionList<> onClipMove;

    // The region at its offset.
    Rect localRect() const override { return Rect::Around(center_ + clipOffset_, size_); }
    Vector2 viewSize() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }

    // What this panel and those above it leave visible. None when nothing clips.
    std::optional<Clip> worldClip() const;
    bool IsVisible(Vector3 worldPoint) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Draw(std::vector<DrawItem>&) override {}

protected:
    void Stretch(Vector2 size) override;
    void MoveTo(Vector2 corner) override;

private:
    void NoteClipMove();

    float alpha_ = 1;
    std::optional<int> depth_;
    std::optional<int> sortingOrder_;
    std::optional<SortingLayer> sortingLayer_;
    Vector2 center_;
    Vector2 size_ = Screen::kSize;
    Vector2 clipOffset_;
    Rect announced_ = Rect::Around({}, size_);
};
