/*
 * Draws sprites as a grid of quads whose corners have their own colours. OnFill clears showsGrid_,
 * SimpleFill sets it if it lays out the grid, and Submit reads it to choose the tint, so the three
 * have to run in that order. The two concrete sprites add their own fields and picture rules on
 * top.
 */
#include "ui/widgets/gradient_sprites.h"

#include "platform/scene/fields.h"

template <std::derived_from<UxBasicSprite> Base>
void UxBasicSprite_gradient<Base>::OnFill() {
    // A fill that does not go through SimpleFill must not keep the answer of an earlier one.
    showsGrid_ = false;
    Base::OnFill();
}

template <std::derived_from<UxBasicSprite> Base>
void UxBasicSprite_gradient<Base>::SimpleFill(Mesh& mesh, const Rect& area, const Rect& uv) {
    // The colours belong to corners, not cells: 2 columns and 3 rows need 3 * 4 = 12. Any other
    // count falls back to the plain fill. The sums are done in 64 bits so that large field values
    // cannot overflow.
    showsGrid_ = applyGradient_ && columns_ > 0 && rows_ > 0 &&
                 std::ssize(colors_) == (columns_ + int64_t{1}) * (rows_ + int64_t{1});
    if (!showsGrid_) return Base::SimpleFill(mesh, area, uv);

    // `y` counts from the bottom.
    const auto point = [&](int x, int y) {
        const Vector2 share{static_cast<float>(x) / columns_, static_cast<float>(y) / rows_};
        // Colours are listed from the top row down. With 2 columns and 1 row, the top corners take
        // 0 to 2 and the bottom ones 3 to 5.
        return Vertex{Vector3::From(area.min + area.size() * share), uv.min + uv.size() * share,
                      colors_[(rows_ - y) * (columns_ + 1) + x]};
    };
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x)
            mesh.AddQuad(point(x, y), point(x, y + 1), point(x + 1, y + 1), point(x + 1, y));
    }
}

template <std::derived_from<UxBasicSprite> Base>
void UxBasicSprite_gradient<Base>::Submit(DrawItem item, std::vector<DrawItem>& items) {
    // The corners already have their colours, and white leaves them as they are.
    if (showsGrid_) item.tint = Color::White();
    Base::Submit(item, items);
}

template <std::derived_from<UxBasicSprite> Base>
void UxBasicSprite_gradient<Base>::Describe(Fields& fields) {
    Base::Describe(fields);
    fields.Add("applyGradient", applyGradient_);
    fields.Add("gradient_xl", columns_);
    fields.Add("gradient_yl", rows_);
    fields.Add("colors", colors_);
}

// The members are defined only here, so both bases are instantiated here for other sources to link
// to.
template class UxBasicSprite_gradient<UxSprite>;
template class UxBasicSprite_gradient<Ux2DSprite>;

REGISTER_COMPONENT(UxSprite_gradient);
REGISTER_COMPONENT(Ux2DSprite_gradient);

void UxSprite_gradient::Describe(Fields& fields) {
    UxBasicSprite_gradient::Describe(fields);
    fields.Add("fillCenter", mFillCenter);
}

void UxSprite_gradient::OnFieldsChanged() {
    UxBasicSprite_gradient::OnFieldsChanged();
    // The field is used up when read: it goes back to true, so a false is applied once and not
    // again at the next change.
    if (!std::exchange(mFillCenter, true)) set_fillCenter(false);
    if (atlas() && spriteName().empty() && !atlas()->sprites.empty())
        set_spriteName(atlas()->sprites.front()->name);
}

void Ux2DSprite_gradient::set_sprite2D(Ref<Sprite> sprite) {
    // Drops a waiting sprite, which would otherwise replace this one at the next late frame.
    nextSprite = nullptr;
    UxBasicSprite_gradient::set_sprite2D(std::move(sprite));
}

UxBasicSprite::Picture Ux2DSprite_gradient::picture() const {
    Picture shown = UxBasicSprite_gradient::picture();
    // Without a border of its own, the sprite keeps the one from its picture.
    if (border_) shown.border = *border_;
    return shown;
}

void Ux2DSprite_gradient::Describe(Fields& fields) {
    UxBasicSprite_gradient::Describe(fields);
    fields.Add("nextSprite", nextSprite);
    fields.Add("border", border_);
}

void Ux2DSprite_gradient::OnLateFrame() {
    // Taken out before the call, so each waiting sprite is applied once.
    if (nextSprite) set_sprite2D(std::exchange(nextSprite, nullptr));
}
