#include "ui/widgets/ux_label_gradient.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxLabel_gradient);

namespace {

constexpr Vector2 kBoldOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Vector2 kBoldRuleOffset{0, 0.25f};

// Cuts a glyph where it crosses a stop. `low` and `high` are its bottom and top in line units: 0 at the
// bottom of its line, where the first stop lies, and 1 at the top, where the last one does. A glyph that
// reaches above the line has the last stop at its own top.
void AddBands(Mesh& mesh, const UxText::Quad& glyph, std::span<const Color> stops, float low, float high) {
    const auto heightAt = [&](float share) {
        return glyph.area.min.y + glyph.area.height() * Clamp01(share);
    };
    const auto addFlat = [&](float from, float to, Color color) {
        glyph.AddBand(mesh, heightAt(from), heightAt(to), color, color);
    };
    const float top = std::min(high, 1.f);
    if (top <= low) return addFlat(0, 1, low >= 1 ? stops.back() : stops.front());

    const auto shareOf = [&](float height) { return (height - low) / (top - low); };
    // No stop lies below the line, so a descender keeps the first one rather than being cut off.
    if (low < 0) addFlat(0, shareOf(0), stops.front());
    const auto last = static_cast<float>(stops.size() - 1);
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const float start = static_cast<float>(i) / last;
        const float end = static_cast<float>(i + 1) / last;
        if (top < start || low > end) continue;
        const float from = std::max(low, start);
        const float to = std::min(top, end);
        glyph.AddBand(mesh, heightAt(shareOf(from)), heightAt(shareOf(to)),
                      Lerp(stops[i], stops[i + 1], (from - start) * last),
                      Lerp(stops[i], stops[i + 1], (to - start) * last));
    }
}

}  // namespace

void UxLabel_gradient::PrintQuad(Mesh& mesh, const UxText::Quad& quad) const {
    if (!applyGradient_) return UxLabel::PrintQuad(mesh, quad);
    if (gradients_.size() < 2) return;
    UxText::Quad copy = quad;
    if (quad.followsTag) copy.color = quad.color * filledTint_;

    const float low = (quad.area.min.y - quad.lineBottom) / quad.lineHeight;
    const float high = (quad.area.max.y - quad.lineBottom) / quad.lineHeight;
    const auto addAt = [&](Vector2 offset) {
        copy.area = {quad.area.min + offset, quad.area.max + offset};
        copy.baseline = quad.baseline + offset.y;
        AddBands(mesh, copy, gradients_, low, high);
    };
    if (!quad.isBold) return addAt({});
    // The copies of a bold glyph take the colours of the glyph itself. A bold underline or strike is drawn
    // once.
    if (quad.isRule) return addAt(kBoldRuleOffset);
    for (const Vector2 direction : kBoldOffsets) addAt(direction * boldSize_);
}

void UxLabel_gradient::OnFill() {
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
