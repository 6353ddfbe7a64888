#pragma once

#include "platform/core/action_list.h"
#include "platform/widgets/pivot.h"
#include "platform/widgets/ux_rect.h"

// A rectangle of the interface, with its pivot on the node. By itself it shows nothing, and serves to group,
// fade and anchor. Within a panel the greater depth is in front, and among equals the later in the tree.
//
// A width or height that was never given follows what the widget shows.
//
// Fields: size (or width, height), pivot, depth, color, alpha, keepAspectRatio, aspectRatio.
class UxWidget : public UxRect {
public:
    using Pivot = ::Pivot;
    NAMED_MEMBER_ENUM(AspectRatioSource, uint8_t, Free, BasedOnWidth, BasedOnHeight);

    Vector2 size() const { return size_; }
    void set_size(Vector2 size);
    int width() const { return static_cast<int>(std::lround(size_.x)); }
    int height() const { return static_cast<int>(std::lround(size_.y)); }
    void set_width(int width);
    void set_height(int height);
    // Takes the natural size of what it shows.
    virtual void MakePixelPerfect() {}

    AspectRatioSource keepAspectRatio() const { return keepAspectRatio_; }

    // The node stays where it is, so the rectangle moves.
    Pivot pivot() const { return pivot_; }
    void set_pivot(Pivot pivot) { Change(pivot_, pivot); }
    Rect localRect() const override;

    // Raised when localRect has changed.
    ActionList<> onChange;

    int depth() const { return depth_; }
    void set_depth(int depth) { depth_ = depth; }
    DrawOrder drawOrder() const;

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float alpha() const override { return color_.a; }
    void set_alpha(float alpha) override { color_.a = Clamp01(alpha); }

    // Active, not transparent and not wholly clipped away.
    bool isVisible() const;

    // Measures the widget again now, and has its mesh rebuilt when it is next drawn.
    void MarkAsChanged();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Draw(std::vector<DrawItem>& items) final;

protected:
    static constexpr float kNotGiven = -1;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkAsChanged();
    }

    // The size to have, when `given` was asked for. Either of its lengths may be kNotGiven.
    virtual Vector2 Measure(Vector2 given);
    // Rebuilds the meshes. They leave out the widget's colour and alpha, so that fading rebuilds nothing.
    virtual void OnFill() {}
    // Whether the meshes have gone out of date though nothing was set.
    virtual bool IsFillStale() const { return false; }
    // Appends the meshes as copies of `item`, which has the order, the clip and the tint.
    virtual void Submit(DrawItem /*item*/, std::vector<DrawItem>& /*items*/) {}

    void Stretch(Vector2 size) override;

private:
    Vector2 given_{kNotGiven, kNotGiven};
    Vector2 size_{100, 100};
    Pivot pivot_ = Pivot::Center;
    AspectRatioSource keepAspectRatio_ = AspectRatioSource::Free;
    float aspectRatio_ = 1;
    int depth_ = 0;
    Color color_;
    Rect announced_ = Rect::Around({}, size_);
    bool needsFill_ = true;
};
