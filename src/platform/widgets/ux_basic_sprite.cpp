/*
 * Turns a picture into a mesh by one of five fill types. OnFill flips and scales the picture that
 * a subclass supplies, fits it into the widget's rectangle and hands it to Fill, which chooses a
 * simple, tiled, nine-patch or partial fill. The mesh stays in the widget, and Submit queues a
 * draw item that points to it. The picture's size at the last fill is kept, so that a later change
 * of size marks the mesh as stale.
 */
#include "platform/widgets/ux_basic_sprite.h"

#include "platform/scene/fields.h"
#include "platform/widgets/sprite_fill.h"

namespace {

constexpr float kLeastFill = 0.001f;
constexpr int kCenterPatch = 4;

struct Sweep {
    Vector2 center;
    float from;
    float to;
};

// Centres are fractions of the rectangle, and angles are degrees clockwise from straight up:
// Radial180 runs from the left (-90) over the top to the right (90).
Sweep SweepOf(UxBasicSprite::FillDirection direction) {
    if (direction == UxBasicSprite::FillDirection::Radial90) return {{0, 0}, 0, 90};
    if (direction == UxBasicSprite::FillDirection::Radial180) return {{0.5f, 0}, -90, 90};
    return {{0.5f, 0.5f}, 0, 360};
}

}  // namespace

void ParseField(Sprite::Border& value, std::string_view text, const FieldContext& context) {
    Vector4 sides;
    ParseField(sides, text, context);
    value = {sides.x, sides.y, sides.z, sides.w};
}

UxBasicSprite::Picture UxBasicSprite::Picture::Of(Texture* texture) {
    if (!texture) return {};
    return {.texture = texture, .size = texture->size()};
}

UxBasicSprite::Type UxBasicSprite::type() const {
    return type_.value_or(hasBorder() ? Type::Sliced : Type::Simple);
}

void UxBasicSprite::MakePixelPerfect() {
    // With nothing to show the size is zero, and the widget keeps the one it has.
    if (const Vector2 natural = picture().size; natural != Vector2()) set_size(natural * pixelSize_);
}

Vector2 UxBasicSprite::Measure(Vector2 given) {
    Vector2 natural = picture().size * pixelSize_;
    if (natural.x <= 0 || natural.y <= 0) return UxWidget::Measure(given);
    if (!hasBorder() && type() != Type::Tiled) {
        // A negative side is one to be worked out. The given side scales both, width first: a 200
        // by 100 picture given (50, -1) measures 50 by 25. Bordered and tiled pictures skip this
        // and take their natural size on the open side.
        natural *= given.x >= 0 ? given.x / natural.x : given.y >= 0 ? given.y / natural.y : 1;
    }
    return {given.x < 0 ? natural.x : given.x, given.y < 0 ? natural.y : given.y};
}

UxBasicSprite::Picture UxBasicSprite::FlippedPicture() const {
    Picture shown = picture();
    Sprite::Border& border = shown.border;
    shown.size *= pixelSize_;
    for (float* side : {&border.left, &border.bottom, &border.right, &border.top}) *side *= pixelSize_;
    if (flip_ == Flip::Horizontally || flip_ == Flip::Both) {
        // Exchanging the ends of the range mirrors the picture. The borders change places too,
        // since the left edge now shows what was the right one.
        std::swap(shown.uv.min.x, shown.uv.max.x);
        std::swap(border.left, border.right);
    }
    if (flip_ == Flip::Vertically || flip_ == Flip::Both) {
        std::swap(shown.uv.min.y, shown.uv.max.y);
        std::swap(border.bottom, border.top);
    }
    return shown;
}

void UxBasicSprite::OnFill() {
    mesh_.Clear();
    // Recorded before the early return, and unscaled as IsFillStale compares it; otherwise a
    // widget whose picture has become empty would stay stale.
    filledSize_ = picture().size;
    const Picture shown = FlippedPicture();
    Rect area = localRect();
    if (area.isEmpty() || shown.size.x <= 0 || shown.size.y <= 0) return;
    if (fixedAspect_) {
        // The tighter side decides: a 200 by 100 picture in a 100 by 100 area gets min(0.5, 1) and
        // covers 100 by 50 about the centre.
        const float scale = std::min(area.width() / shown.size.x, area.height() / shown.size.y);
        area = Rect::Around(area.center(), shown.size * scale);
    }
    Fill(shown, area);
}

void UxBasicSprite::Fill(const Picture& shown, const Rect& area) {
    const Type fillType = type();
    if (fillType == Type::Filled) return FilledFill(shown, area);
    // Sliced and advanced fills need borders to cut along; without them they come down to a simple
    // fill.
    if (fillType == Type::Simple || (fillType != Type::Tiled && !hasBorder()))
        return SimpleFill(mesh_, area, shown.uv);

    auto patches = SpriteFill::Slice({area, shown.uv, shown.size}, shown.border);
    if (fillType == Type::Tiled) {
        // The centre patch is spread over the whole area, and the eight around it are not drawn.
        patches[kCenterPatch].area = area;
        return SpriteFill::AddTiled(mesh_, patches[kCenterPatch], true, true);
    }

    const AdvancedType rows[] = {bottomType_, centerType_, topType_};
    const AdvancedType columns[] = {leftType_, centerType_, rightType_};
    // Patches run from left to right and then upward: 0 is the bottom left corner, 4 the centre, 8
    // the top right corner.
    for (int i = 0; i < 9; ++i) {
        const int x = i % 3;
        const int y = i / 3;
        // A corner belongs to two sides and goes when either is invisible; an edge patch depends
        // on its own side alone.
        const bool isHidden = (x != 1 && columns[x] == AdvancedType::Invisible) ||
                              (y != 1 && rows[y] == AdvancedType::Invisible) ||
                              (i == kCenterPatch && centerType_ == AdvancedType::Invisible);
        if (isHidden) continue;
        // The centre repeats both ways and an edge only along its length. A corner may take Tiled
        // from its column, but both flags below are then false.
        const bool isTiled =
            fillType == Type::Advanced && (x == 1 ? rows[y] : columns[x]) == AdvancedType::Tiled;
        SpriteFill::AddTiled(mesh_, patches[i], isTiled && x == 1, isTiled && y == 1);
    }
}

void UxBasicSprite::FilledFill(const Picture& shown, const Rect& area) {
    const float amount = Clamp01(fillAmount_);
    // Leaves the mesh empty, so that Submit adds nothing.
    if (amount < kLeastFill) return;
    const SpriteFill::Patch whole{area, shown.uv, shown.size};
    // Keeps the given share of the span from its start, or from its end when inverted: 0 to 90 at
    // 0.25 becomes 0 to 22.5, or 67.5 to 90.
    const auto shorten = [&](float& from, float& to) {
        (invert_ ? from : to) = invert_ ? Lerp(to, from, amount) : Lerp(from, to, amount);
    };

    if (fillDirection_ == FillDirection::Horizontal || fillDirection_ == FillDirection::Vertical) {
        Rect visible = area;
        const auto axis = fillDirection_ == FillDirection::Horizontal ? &Vector2::x : &Vector2::y;
        shorten(visible.min.*axis, visible.max.*axis);
        // Slicing at full size and cropping afterwards keeps the borders from being squeezed as
        // the bar gets shorter.
        for (const SpriteFill::Patch& patch : SpriteFill::Slice(whole, shown.border))
            SpriteFill::AddCropped(mesh_, patch, visible);
    } else {
        Sweep sweep = SweepOf(fillDirection_);
        shorten(sweep.from, sweep.to);
        SpriteFill::AddSector(mesh_, whole, sweep.center, sweep.from, sweep.to);
    }
}

void UxBasicSprite::Submit(DrawItem item, std::vector<DrawItem>& items) {
    if (mesh_.indices.empty()) return;
    // The item refers to this widget's own mesh, so the widget must still exist when the item is
    // drawn.
    item.mesh = &mesh_;
    item.texture = picture().texture;
    item.shader = shader_;
    if (material_) item.PaintWith(*material_);
    items.push_back(item);
}

void UxBasicSprite::Describe(Fields& fields) {
    UxWidget::Describe(fields);
    fields.Add("type", type_);
    fields.Add("flip", flip_);
    fields.Add("fillDirection", fillDirection_);
    fields.Add("fillAmount", fillAmount_);
    fields.Add("invert", invert_);
    fields.Add("fixedAspect", fixedAspect_);
    fields.Add("pixelSize", pixelSize_);
    fields.Add("centerType", centerType_);
    fields.Add("leftType", leftType_);
    fields.Add("rightType", rightType_);
    fields.Add("bottomType", bottomType_);
    fields.Add("topType", topType_);
    fields.Add("shader", shader_);
    fields.Add("material", material_);
}
