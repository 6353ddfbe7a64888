#pragma once

#include "platform/render/sprite.h"
#include "platform/widgets/ux_widget.h"

// A widget that shows a picture. Given only a width or only a height, it keeps the picture's proportions,
// unless the picture has borders.
//
// Fields: type, flip, fillDirection, fillAmount, invert, fixedAspect, pixelSize, shader, material, and for
// the advanced type centerType, leftType, rightType, bottomType, topType.
// "left bottom right top".
void ParseField(Sprite::Border& value, std::string_view text, const FieldContext& context);

class UxBasicSprite : public UxWidget {
public:
    NAMED_MEMBER_ENUM(Type, uint8_t, Simple, Sliced, Tiled, Filled, Advanced);
    // From the left; from the bottom; and clockwise around the bottom left corner, the middle of the bottom
    // edge, or the centre from twelve o'clock.
    NAMED_MEMBER_ENUM(FillDirection, uint8_t, Horizontal, Vertical, Radial90, Radial180, Radial360);
    NAMED_MEMBER_ENUM(Flip, uint8_t, Nothing, Horizontally, Vertically, Both);
    NAMED_MEMBER_ENUM(AdvancedType, uint8_t, Invisible, Sliced, Tiled);

    // Unless told otherwise, sliced when the picture has borders and simple when not.
    Type type() const;
    void set_type(Type type) { Change(type_, std::optional(type)); }
    Flip flip() const { return flip_; }
    void set_flip(Flip flip) { Change(flip_, flip); }

    // These three are for the filled type. A bar whose picture has borders is sliced first.
    FillDirection fillDirection() const { return fillDirection_; }
    void set_fillDirection(FillDirection direction) { Change(fillDirection_, direction); }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }
    bool invert() const { return invert_; }
    void set_invert(bool invert) { Change(invert_, invert); }

    // Fits the picture into the rectangle without distorting it.
    bool fixedAspect() const { return fixedAspect_; }
    void set_fixedAspect(bool isFixed) { Change(fixedAspect_, isFixed); }

    // A material's shader goes before the widget's own, and its colour tints the widget.
    Shader shader() const { return material_ ? material_->shader : shader_; }
    void set_shader(Shader shader) { shader_ = shader; }
    Ref<Material> material() const { return material_; }
    void set_material(Ref<Material> material) { Change(material_, material); }

    // Whether the middle of a sliced or advanced picture shows, and how.
    AdvancedType centerType() const { return centerType_; }
    void set_centerType(AdvancedType type) { Change(centerType_, type); }

    bool hasBorder() const { return picture().border != Sprite::Border(); }
    void MakePixelPerfect() override;

    void Describe(Fields& fields) override;

protected:
    struct Picture {
        // The whole of a texture, or nothing.
        static Picture Of(Texture* texture);

        Texture* texture = nullptr;
        Rect uv{{0, 0}, {1, 1}};
        // In design pixels. Zero when there is nothing to show.
        Vector2 size;
        Sprite::Border border;
    };

    virtual Picture picture() const = 0;

    // The whole picture over `area`. `uv` is already flipped.
    virtual void SimpleFill(Mesh& mesh, const Rect& area, const Rect& uv) { mesh.AddRect(area, uv); }

    Vector2 Measure(Vector2 given) override;
    void OnFill() override;
    bool IsFillStale() const override { return picture().size != filledSize_; }
    void Submit(DrawItem item, std::vector<DrawItem>& items) override;

private:
    Picture FlippedPicture() const;
    void Fill(const Picture& shown, const Rect& area);
    void FilledFill(const Picture& shown, const Rect& area);

    std::optional<Type> type_;
    Flip flip_ = Flip::Nothing;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
    bool fixedAspect_ = false;
    // Design pixels for each of the picture's: scales its natural size, borders and tiles.
    float pixelSize_ = 1;
    AdvancedType centerType_ = AdvancedType::Sliced;
    AdvancedType leftType_ = AdvancedType::Sliced;
    AdvancedType rightType_ = AdvancedType::Sliced;
    AdvancedType bottomType_ = AdvancedType::Sliced;
    AdvancedType topType_ = AdvancedType::Sliced;
    Shader shader_ = Shader::Normal;
    Ref<Material> material_;

    Mesh mesh_;
    Vector2 filledSize_;
};
