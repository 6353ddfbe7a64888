#include "ui/widgets/ux_label_gradient.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxLabel_gradient);

namespace {

constexpr Vector2 kBoldOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

void UxLabel_gradient::PrintQuad(Mesh& mesh, const UxText::Quad& quad) const {
    if (!applyGradient_) return UxLabel::PrintQuad(mesh, quad);
    UxText::Quad copy = quad;
    if (quad.followsTag) copy.color = quad.color * filledTint_;
    if (!quad.isBold) return copy.AddTo(mesh, stopsFromTop_);

    for (const Vector2 direction : kBoldOffsets) {
        const Vector2 offset = direction * boldSize_;
        copy.area = {quad.area.min + offset, quad.area.max + offset};
        copy.baseline = quad.baseline + offset.y;
        copy.AddTo(mesh, stopsFromTop_);
    }
}

void UxLabel_gradient::OnFill() {
    stopsFromTop_.assign(gradients_.rbegin(), gradients_.rend());
    filledTint_ = tint();
    UxLabel::OnFill();
}

// Only a part of the text takes the tint, so it has to be in the mesh.
bool UxLabel_gradient::IsFillStale() const {
    return UxLabel::IsFillStale() || (applyGradient_ && tint() != filledTint_);
}

void UxLabel_gradient::Submit(DrawItem item, std::vector<DrawItem>& items) {
    if (!applyGradient_ || gradients_.size() >= 2) UxLabel::Submit(item, items);
}

void UxLabel_gradient::Describe(Fields& fields) {
    UxLabel::Describe(fields);
    fields.Add("applyGradient", applyGradient_);
    fields.Add("gradients", gradients_);
    fields.Add("bold_size", boldSize_);
}
