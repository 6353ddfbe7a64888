/*
 * Turns a text into meshes in three stages that build on each other. Measure breaks the text into
 * layout_, settles the label's size and, for an edited text that is too long, scrolls it to the
 * caret and sets view_ as the clipping box. OnFill prints the laid-out letters into printed_,
 * clipped to view_. Submit queues the printed batches for drawing, tinted by layer. The setters
 * change state and mark the label as changed.
 */
#include "platform/widgets/ux_label.h"

#include "platform/core/text.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxLabel);

namespace {

constexpr float kLargestFontSize = 256;
constexpr std::string_view kBoldTag = "[b]";
// Keeps a caret at the end of a line that runs on wholly in the box.
constexpr float kCaretRoom = 2;
// A text that exceeds its box by no more than this counts as fitting, so rounding does not set off
// a scroll.
constexpr float kOverflowTolerance = 0.01f;

}  // namespace

void UxLabel::set_text(std::string_view text) {
    const bool obeysBold = hasMarkup_ && !is_no_bold;
    // Boldness outlives the text that brought it: after "[b]Old", setting "New" stores "[b]New".
    // The old text must be examined before it is overwritten.
    if (obeysBold && text_.starts_with(kBoldTag)) staysBold_ = true;
    if (text_ == text) return;
    text_ = text;
    MarkAsChanged();
    if (obeysBold && staysBold_) text_.insert(0, kBoldTag);
}

void UxLabel::SetBoldOff(std::string_view text) {
    // The text is replaced along with the flag, because an old one that begins with the tag would
    // make the next set_text turn the flag on again.
    staysBold_ = false;
    text_ = text;
}

std::string UxLabel::processedText() const {
    // Rebuilt from the layout, so it has the line breaks and letters of the last measuring, not
    // the markup in text_.
    std::string shown;
    for (const UxText::Layout::Line& line : layout_.lines()) {
        if (&line != &layout_.lines().front()) shown = TrimEnd(shown) + '\n';
        for (const UxText::Layout::Letter& letter : layout_.LettersOf(line))
            AppendCodePoint(shown, letter.character.code);
    }
    return shown;
}

void UxLabel::KeepInView(std::optional<size_t> caret, bool runsDown) {
    // Without a caret the direction does not matter, so a change in it alone is ignored.
    if (viewedCaret_ == caret && (runsDown_ == runsDown || !caret)) return;
    viewedCaret_ = caret;
    runsDown_ = runsDown;
    // With a caret the old scroll is kept, as Scroll starts from it and moves no further than it
    // must.
    if (!caret) scrolled_ = 0;
    MarkAsChanged();
}

void UxLabel::MakePixelPerfect() {
    // ResizeHeight keeps its width, at which the lines break; otherwise both sides are left to the
    // text.
    const Vector2 natural = Measure({overflow_ == Overflow::ResizeHeight ? size().x : kNotGiven, kNotGiven});
    set_size(natural);
    MarkAsChanged();
}

Vector2 UxLabel::Measure(Vector2 given) {
    // A negative side means that the text decides it.
    const bool fitsWidth = given.x < 0 || overflow_ == Overflow::ResizeFreely;
    const bool fitsHeight =
        given.y < 0 || overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight;
    // A text can run out of its box only along a side that is fixed. Its room there becomes
    // unlimited, so that it is neither wrapped nor cut before Scroll chooses the visible part.
    const bool runsAcross = viewedCaret_ && !runsDown_ && !fitsWidth;
    const bool runsDown = viewedCaret_ && runsDown_ && !fitsHeight;
    const UxText::Layout::Settings settings{.fontSize = std::clamp(fontSize_, 0.f, kLargestFontSize),
                                            .spacing = spacing_,
                                            .room = {fitsWidth || runsAcross ? UxText::kUnlimited : given.x,
                                                     fitsHeight || runsDown ? UxText::kUnlimited : given.y},
                                            .maxLines = maxLines_};

    layout_.SetText(text_, font_, hasMarkup_, {.isBold = isBold_, .isItalic = isItalic_});
    // Shrinking is passed over for a text that may scroll, since that one keeps its size.
    if (overflow_ == Overflow::ShrinkContent && !runsAcross && !runsDown) {
        layout_.Shrink(settings);
    } else {
        layout_.Break(settings);
    }

    const Vector2 printed = layout_.size();
    // Rounded up, so 103.2 becomes 104. The height is at least the font size, which gives an empty
    // text the height of a line.
    const Vector2 size{fitsWidth ? std::ceil(printed.x) : given.x,
                       fitsHeight ? std::ceil(std::max(printed.y, settings.fontSize)) : given.y};
    Vector2 alignment = PivotOffset(pivot());
    // Computed before alignment_ takes over alignment.x: the pivot places the box, the alignment
    // places the text within it. A centred pivot and a size of 100 by 20 put the corner at (-50,
    // -10).
    const Vector2 corner = -size * alignment;
    if (alignment_ == Alignment::Left) alignment.x = 0;
    if (alignment_ == Alignment::Center) alignment.x = 0.5f;
    if (alignment_ == Alignment::Right) alignment.x = 1;
    const Rect box{corner, corner + size};
    view_.reset();
    if (Scroll(box, alignment, runsAcross || runsDown)) view_ = runsDown ? BelowPartLine(box) : box;
    return size;
}

// A line scrolled up so far that its baseline has left the box would show only the tails of its letters along
// the top edge: the view then ends halfway between it and the line below.
Rect UxLabel::BelowPartLine(Rect box) const {
    const float fontSize = layout_.fontSize();
    const std::span<const UxText::Layout::Line> lines = layout_.lines();
    // Baselines fall from line to line. The loop looks for the first one at or under the top edge;
    // only if the line before it lies above that edge is there a part line to hide.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].origin.y > box.max.y + kOverflowTolerance) continue;
        if (lines[i - 1].origin.y <= box.max.y + kOverflowTolerance) break;
        const float top = lines[i].origin.y + UxText::kBaselineDepth * fontSize;
        const float bottomAbove = lines[i - 1].origin.y + UxText::kBaselineDepth * fontSize - fontSize;
        // The minimum lets the view shrink but never grow past the box.
        box.max.y = std::min(box.max.y, (top + bottomAbove) / 2);
        break;
    }
    return box;
}

bool UxLabel::Scroll(const Rect& box, Vector2 alignment, bool mayScroll) {
    const Vector2 printed = layout_.size();
    const float overflow = runsDown_ ? printed.y - box.height() : printed.x + kCaretRoom - box.width();
    // A text that fits is placed by its alignment and forgets any earlier scroll, and view_ stays
    // empty, so nothing is clipped.
    if (!mayScroll || overflow <= kOverflowTolerance) {
        scrolled_ = 0;
        layout_.Place(box, alignment);
        return false;
    }

    // Laid out from its start to find the caret, then moved along.
    const auto placeAt = [&](float shift) {
        if (runsDown_) {
            const float top = box.max.y + shift;
            layout_.Place({{box.min.x, top - printed.y}, {box.max.x, top}}, {alignment.x, 1});
        } else {
            const float left = box.min.x - shift;
            layout_.Place({{left, box.min.y}, {left + printed.x, box.max.y}}, {0, alignment.y});
        }
    };
    placeAt(0);
    // The caret is certain to be set here, as mayScroll is true only with one.
    const Rect caret = layout_.CaretAt(*viewedCaret_);
    // How far into the text the caret's two ends lie, and how much of it the box shows.
    const float start = runsDown_ ? box.max.y - caret.max.y : caret.min.x - box.min.x;
    const float end = runsDown_ ? box.max.y - caret.min.y : caret.max.x + kCaretRoom - box.min.x;
    const float shown = runsDown_ ? box.height() : box.width();
    // Moves just enough to show the caret. In a box of 100, a caret from 120 to 122 has its end at
    // 124, so a scroll of 0 becomes 24. If the caret then goes back to 10, the scroll drops to 10;
    // anywhere between, it stays.
    scrolled_ = std::max(std::min(scrolled_, start), end - shown);
    // Keeps the scroll within the text: after a deletion the text moves back rather than leaving a
    // gap at its end.
    scrolled_ = std::max(std::min(scrolled_, overflow), 0.f);
    placeAt(scrolled_);
    return true;
}

void UxLabel::OnFill() {
    using Layer = UxText::PrintedText::Layer;
    // ClipTo trims the quad itself, so this must run before the quad is added to a mesh.
    const auto isShown = [this](UxText::Quad& quad) { return !view_ || quad.ClipTo(*view_); };
    const auto plain = [&isShown](Mesh& mesh, UxText::Quad quad) {
        if (!isShown(quad)) return;
        // Left white, so that the colour comes from the tint that Submit gives the layer; only the
        // quad's alpha is kept.
        quad.color = Color::White().WithAlpha(quad.color.a);
        quad.AddTo(mesh, {});
    };
    // Effects shrink with the text.
    const Vector2 distance = effectDistance_ * (layout_.fontSize() / std::max(fontSize_, 1.f));

    printed_.Clear();
    // With a distance of (1, 2) and a font shrunk from 30 to 15, a shadow lies 0.5 to the right
    // and 1 down, and an outline is 1 wide.
    if (effect_ == Effect::Shadow) {
        printed_.Print(layout_, {.layer = Layer::Effect, .offset = {distance.x, -distance.y}}, plain);
    } else if (effect_ != Effect::None) {
        printed_.Print(layout_, {.layer = Layer::Effect, .outline = std::max(distance.x, distance.y)}, plain);
    }
    printed_.Print(layout_, {}, [&](Mesh& mesh, UxText::Quad quad) {
        if (quad.isPicture) return plain(mesh, quad);
        if (isShown(quad)) PrintQuad(mesh, quad);
    });
}

void UxLabel::Submit(DrawItem item, std::vector<DrawItem>& items) {
    using Layer = UxText::PrintedText::Layer;
    // The three tints are worked out before the loop, which overwrites item.tint. At a fade of 0.5
    // an opaque effect is down to 0.25.
    const Color textTint = TextTint(item.tint);
    // An effect shows through a fading text and would darken it, so it fades sooner.
    const Color effectTint = effectColor_.WithAlpha(effectColor_.a * item.tint.a * item.tint.a);
    // Pictures keep their own colours and take only the fading.
    const Color pictureTint = Color::White().WithAlpha(item.tint.a);
    // Layers form the outer loop so that effects from all font pages lie beneath every letter;
    // going by batch would let one page's shadow cover another page's text.
    for (const auto layer : {Layer::Effect, Layer::Text, Layer::Picture}) {
        item.tint = layer == Layer::Text ? textTint : layer == Layer::Picture ? pictureTint : effectTint;
        for (const UxText::PrintedText::Batch& batch : printed_.batches()) {
            if (batch.layer != layer || batch.mesh.indices.empty()) continue;
            // Points into printed_, so the queued items hold only until OnFill clears it for the
            // next printing.
            item.mesh = &batch.mesh;
            item.texture = batch.page.get();
            items.push_back(item);
        }
    }
}

void UxLabel::Describe(Fields& fields) {
    UxWidget::Describe(fields);
    fields.Add("text", text_);
    fields.Add("key", mLocale);
    fields.Add("font", font_);
    fields.Add("fontSize", fontSize_);
    fields.Add("bold", isBold_);
    fields.Add("italic", isItalic_);
    fields.Add("align", alignment_);
    fields.Add("overflow", overflow_);
    fields.Add("maxLines", maxLines_);
    fields.Add("spacing", spacing_);
    fields.Add("markup", hasMarkup_);
    fields.Add("gradient", gradient_);
    fields.Add("effect", effect_);
    fields.Add("effectColor", effectColor_);
    fields.Add("effectDistance", effectDistance_);
    fields.Add("is_no_bold", is_no_bold);
}
