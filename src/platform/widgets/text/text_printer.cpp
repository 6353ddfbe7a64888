/*
 * Turns a placed layout into textured quads, sorted into one mesh for each pair of layer and glyph
 * page. Clear comes first and notes the pixel scale and the cache's generation. Print then runs
 * for each pass, and its callback gets every quad with the mesh it belongs in, so that the caller
 * can clip, colour and add it. Finding glyphs can itself make the cache start afresh, so isStale
 * may turn true during Print.
 */
#include "platform/widgets/text/text_printer.h"

#include "platform/render/screen.h"
#include "platform/widgets/text/glyph_cache.h"

namespace UxText {
namespace {

constexpr float kItalicSlant = 0.18f;

// In font sizes, from the baseline.
constexpr float kSubscriptRise = -0.15f;
constexpr float kSuperscriptRise = 0.25f;
constexpr float kUnderlineRise = -0.13f;
constexpr float kStrikeRise = 0.3f;
constexpr float kRuleThickness = 0.08f;

}  // namespace

void Quad::AddBand(Mesh& mesh, float bottom, float top, Color bottomColor, Color topColor) const {
    const auto vertex = [&](float x, float u, float y, Color shade) {
        const float v = LerpUnclamped(uv.min.y, uv.max.y, (y - area.min.y) / area.height());
        return Vertex{{x + slant * (y - baseline), y}, {u, v}, color * shade};
    };
    mesh.AddQuad(vertex(area.min.x, uv.min.x, bottom, bottomColor),
                 vertex(area.min.x, uv.min.x, top, topColor), vertex(area.max.x, uv.max.x, top, topColor),
                 vertex(area.max.x, uv.max.x, bottom, bottomColor));
}

// Works on the upright area, before the slant, so it must come before AddTo. Texture coordinates
// are cut in the same proportion: losing the left 4 of 10 units moves uv.min.x 40% of the way to
// uv.max.x. On false the quad is unchanged.
bool Quad::ClipTo(const Rect& box) {
    const Rect kept = area.Intersection(box);
    if (kept.width() <= 0 || kept.height() <= 0) return false;
    const auto uvAt = [&](Vector2 point) {
        return Vector2{LerpUnclamped(uv.min.x, uv.max.x, (point.x - area.min.x) / area.width()),
                       LerpUnclamped(uv.min.y, uv.max.y, (point.y - area.min.y) / area.height())};
    };
    uv = {uvAt(kept.min), uvAt(kept.max)};
    area = kept;
    return true;
}

void Quad::AddTo(Mesh& mesh, std::span<const Color> gradient) const {
    if (gradient.size() < 2) {
        const Color shade = gradient.empty() ? Color::White() : gradient.front();
        return AddBand(mesh, area.min.y, area.max.y, shade, shade);
    }

    const size_t last = gradient.size() - 1;
    const float step = capHeight / static_cast<float>(last);
    const auto shadeAt = [&](float y) {
        // Runs from 0 at the top of the capitals to the last index at the baseline; anything
        // higher keeps the first colour. The cap in the next line keeps index + 1 inside the
        // gradient at the baseline.
        const float position = std::max(0.f, (baseline + capHeight - y) / step);
        const size_t index = std::min(static_cast<size_t>(position), last - 1);
        return Lerp(gradient[index], gradient[index + 1], position - static_cast<float>(index));
    };
    float bottom = area.min.y;
    // Works upwards. With three colours, capitals 12 high and a glyph from 3 below the baseline to
    // 14 above, the bands end at 0, 6, 12 and 14. The extra turn covers what rises above the
    // capitals, and stops that the glyph does not reach give no band.
    for (size_t stop = 0; stop <= gradient.size(); ++stop) {
        const float top = stop <= last ? std::min(area.max.y, baseline + step * stop) : area.max.y;
        if (top <= bottom) continue;
        AddBand(mesh, bottom, top, shadeAt(bottom), shadeAt(top));
        bottom = top;
    }
}

void PrintedText::Clear() {
    // Batches that the last text used keep their memory for the next.
    std::erase_if(batches_, [](const Batch& batch) { return batch.mesh.indices.empty(); });
    // Must be asked before the two fields below are renewed, or it would not be true here. The
    // pages then belong to an old scale or generation.
    if (isStale()) batches_.clear();
    for (Batch& batch : batches_) batch.mesh.Clear();
    pixelScale_ = Screen::pixelScale;
    generation_ = GlyphCache::Shared().generation();
}

bool PrintedText::isStale() const {
    return pixelScale_ != Screen::pixelScale || generation_ != GlyphCache::Shared().generation();
}

// A new batch can move the others in memory, so the reference holds until the next call. Rules
// have no page and share a batch of their own in each layer.
Mesh& PrintedText::MeshFor(Layer layer, const Ref<Texture>& page) {
    for (Batch& batch : batches_) {
        if (batch.layer == layer && batch.page == page) return batch.mesh;
    }
    return batches_.emplace_back(Batch{layer, page, {}}).mesh;
}

void PrintedText::Print(const Layout& layout, const Pass& pass, const AddQuad& add) {
    const float fontSize = layout.fontSize();
    if (fontSize <= 0) return;
    for (const Layout::Line& line : layout.lines()) {
        const Vector2 origin = line.origin + pass.offset;
        const std::span<const Layout::Letter> letters = layout.LettersOf(line);
        for (size_t i = 0; i < letters.size(); ++i) {
            const Layout::Letter& letter = letters[i];
            const Style& style = letter.character.style;
            const float size = fontSize * letter.scale;
            const float rise = style.isSubscript     ? kSubscriptRise
                               : style.isSuperscript ? kSuperscriptRise
                                                     : 0;
            const Vector2 pen = origin + Vector2{letter.x, rise * fontSize};
            Quad quad{.color = style.color,
                      .slant = style.isItalic ? kItalicSlant : 0,
                      .baseline = origin.y,
                      .capHeight = Font::kCapHeight * fontSize,
                      .lineBottom = origin.y - (1 - kBaselineDepth) * fontSize,
                      .lineHeight = fontSize,
                      .isBold = style.isBold,
                      .followsTag = style.followsTag};

            quad.isPicture = letter.glyph->isColored;
            // Pictures have no part in effects, but the rules that go with them are still drawn
            // there.
            const GlyphCache::Entry glyph = quad.isPicture && pass.layer == Layer::Effect
                                                ? GlyphCache::Entry{}
                                                : GlyphCache::Shared().Find(*letter.glyph, size * pixelScale_,
                                                                            pass.outline * pixelScale_);
            if (glyph.page) {
                quad.area = {pen + glyph.area.min * size, pen + glyph.area.max * size};
                quad.uv = glyph.uv;
                add(MeshFor(quad.isPicture ? Layer::Picture : pass.layer, glyph.page), quad);
            }

            const auto addRule = [&](float height) {
                // Reaches to the next letter's start, so that the pieces under neighbouring
                // letters meet across the spacing. The line's width caps it, so spaces beyond the
                // room get no rule.
                const float end =
                    std::min(line.width, i + 1 < letters.size() ? letters[i + 1].x : line.width);
                // Half the thickness each way, at least 1 in all: size 10 gives 0.8, raised to 1.
                const Vector2 grown{pass.outline, pass.outline + std::max(1.f, kRuleThickness * size) / 2};
                const float y = pen.y + height * size;
                quad.area = {Vector2{pen.x, y} - grown, Vector2{origin.x + end, y} + grown};
                quad.isRule = true;
                quad.isPicture = false;
                if (end > letter.x) add(MeshFor(pass.layer, nullptr), quad);
            };
            if (style.isUnderlined) addRule(kUnderlineRise);
            if (style.isStruck) addRule(kStrikeRise);
        }
    }
}

}  // namespace UxText
