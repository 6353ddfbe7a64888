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

class UxSprite_gradient : public UxBasicSprite_gradient<UxSprite> {};

// Fields: nextSprite.
class Ux2DSprite_gradient : public UxBasicSprite_gradient<Ux2DSprite> {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    // Becomes the sprite late in the frame.
    Ref<Sprite> nextSprite;
};
