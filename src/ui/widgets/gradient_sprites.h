#pragma once

#include <vector>

#include "platform/widgets/ux_sprite.h"

// A sprite widget whose simple fill is cut into a grid, with a colour for every point of it. Those colours
// show as they are, whatever the widget's colour and alpha. The other fills, and a grid that does not add up,
// are plain.
//
// Fields: applyGradient; gradient_xl and gradient_yl, the cells across and down; colors, row by row from the
// top.
template <std::derived_from<UxBasicSprite> Base>
class UxBasicSprite_gradient : public Base {
public:
    bool applyGradient() const { return applyGradient_; }
    void set_applyGradient(bool isApplied) { this->Change(applyGradient_, isApplied); }

    void Describe(Fields& fields) override;

protected:
    void OnFill() override;
    void SimpleFill(Mesh& mesh, const Rect& area, const Rect& uv) override;
    void Submit(DrawItem item, std::vector<DrawItem>& items) override;

private:
    bool applyGradient_ = false;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Color> colors_;
    bool showsGrid_ = false;
};

extern template class UxBasicSprite_gradient<UxSprite>;
extern template class UxBasicSprite_gradient<Ux2DSprite>;

// Without a sprite name it shows the first sprite of its atlas.
//
// Fields: fillCenter, which older blueprints set to false for a sliced frame without its middle.
class UxSprite_gradient : public UxBasicSprite_gradient<UxSprite> {
public:
    bool fillCenter() const { return centerType() != AdvancedType::Invisible; }
    void set_fillCenter(bool isFilled) {
        set_centerType(isFilled ? AdvancedType::Sliced : AdvancedType::Invisible);
    }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    bool mFillCenter = true;
};

// Fields: nextSprite; border, which replaces the sprite's own.
class Ux2DSprite_gradient : public UxBasicSprite_gradient<Ux2DSprite> {
public:
    // Also forgets the next sprite.
    void set_sprite2D(Ref<Sprite> sprite);
    Sprite::Border border() const { return picture().border; }
    void set_border(Sprite::Border border) { Change(border_, std::optional(border)); }

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    // Becomes the sprite late in the frame.
    Ref<Sprite> nextSprite;

protected:
    Picture picture() const override;

private:
    std::optional<Sprite::Border> border_;
};
