#pragma once

#include "platform/widgets/ux_label.h"

// The label of the machines' money figures. With its gradient switched off it is a plain label.
//
// The stops are spaced evenly over each line, from its bottom to its top: a line is one font size high, with
// the capitals in its middle. They show as they are, whatever the label's colour and alpha, up to the first
// tag in the text. With fewer than two there is no text.
//
// Fields: applyGradient, gradients, bold_size.
class UxLabel_gradient : public UxLabel {
public:
    bool applyGradient() const { return applyGradient_; }
    void set_applyGradient(bool isApplied) { Change(applyGradient_, isApplied); }

    void Describe(Fields& fields) override;

protected:
    // A key without a text empties the label.
    void ShowTranslation(const std::string& text) override { set_text(text); }

    void PrintQuad(Mesh& mesh, const UxText::Quad& quad) const override;
    Color TextTint(Color tint) const override { return applyGradient_ ? Color::White() : tint; }
    void OnFill() override;
    bool IsFillStale() const override;
    void Submit(DrawItem item, std::vector<DrawItem>& items) override;

private:
    Color tint() const { return color().WithAlpha(finalAlpha()); }

    bool applyGradient_ = false;
    // From the bottom of a line to its top.
    std::vector<Color> gradients_;
    // Bold is four copies of each glyph, this far to each side.
    float boldSize_ = 0.25f;

    Color filledTint_;
};
