/*
 * Keeps rasterized glyphs in large texture pages and tells callers where each one lies. Find
 * rounds the request to a shared raster size and looks it up; on a miss, Store rasterizes the
 * glyph, has ShelfFor make room and writes it to the page. Only the newest page takes new glyphs,
 * in shelves stacked from its bottom and filled from the left.
 */
#include "platform/widgets/text/glyph_cache.h"

#include "platform/core/immortal.h"

namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 12;
// Clear texels around each glyph, which filtering reaches into.
constexpr int kPadding = 2;
constexpr int kShelfStep = 8;
constexpr float kStepsPerOctave = 4;
constexpr float kLargestSize = 256;
constexpr float kThickestOutline = 48;

// Just under two texels to a screen pixel keep a glyph equally sharp wherever it falls between pixels, and
// while it is being scaled. Sizes come in steps, so that similar ones share their glyphs.
int RasterSize(float shownSize) {
    const float wanted = std::clamp(shownSize * 1.95f, 8.f, kLargestSize);
    // A shown size of 20 wants 39 texels, whose logarithm 5.29 is lowered to 5.25, giving 38. A
    // size of 21 wants 41 and lands on 38 as well.
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * kStepsPerOctave) / kStepsPerOctave));
}

// White, with the coverage as alpha, or a picture's own colours. The bitmap's rows go down the page, whose
// rows go up.
Bytes PieceOf(const GlyphBitmap& bitmap) {
    const size_t rowSize = 4 * static_cast<size_t>(bitmap.width);
    Bytes pixels(rowSize * bitmap.height);
    if (!bitmap.colors.empty()) {
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(bitmap.colors.begin() + (bitmap.height - 1 - y) * rowSize, rowSize,
                        pixels.begin() + y * rowSize);
        }
        return pixels;
    }
    const uint8_t* coverage = bitmap.coverage.data();
    for (int y = bitmap.height - 1; y >= 0; --y) {
        uint8_t* pixel = pixels.data() + 4 * static_cast<size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x, pixel += 4) {
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = *coverage++;
        }
    }
    return pixels;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    return Immortal<GlyphCache>();
}

GlyphCache::Entry GlyphCache::Find(const Glyph& glyph, float size, float outline) {
    const int rasterSize = RasterSize(size);
    // The outline is scaled to the raster size and counted in half texels, so that the key is
    // whole numbers and near-equal outlines match. An outline of 2 at size 20 is 3.8 texels at 38,
    // which gives 8 halves, a radius of 4. `size` must be above 0.
    const auto halves =
        static_cast<int>(std::lround(2 * std::min(outline * rasterSize / size, kThickestOutline)));
    const std::tuple<const FontFile*, uint32_t, int, int> key{glyph.file, glyph.index, rasterSize, halves};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const Entry entry = Store(glyph, rasterSize, halves / 2.f);
    // Added only after Store, which may clear all entries to start over. Empty entries are kept
    // too, so a space is not rasterized again.
    entries_.emplace(key, entry);
    return entry;
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    // Rounded up so that similar heights share shelves: 33 becomes 40, which may use a shelf from
    // 40 to 50 high. The upper bound keeps small glyphs from wasting tall shelves.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
        if (suits && shelf.usedWidth + width <= kPageSize) return shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (page_ && top + height <= kPageSize) return shelves_.emplace_back(Shelf{top, height});

    if (++pageCount_ > kMostPages) {
        // All lookups are dropped at once, and glyphs still in use are stored afresh when they are
        // next asked for. `generation_` changes each time this happens.
        entries_.clear();
        pageCount_ = 1;
        ++generation_;
    }
    page_ = New<Texture>(kPageSize, kPageSize);
    page_->name = "glyphs";
    // Each page has its own list. The function below shares it rather than copying it, so it also
    // sees glyphs stored later, and it still has the right ones after the cache has moved to
    // another page.
    placements_ = std::make_shared<std::vector<Placement>>();
    page_->writePiecesAgain = [placements = placements_](Texture& page) {
        for (const Placement& placed : *placements) {
            const GlyphBitmap bitmap = Font::Rasterize(placed.glyph, placed.rasterSize, placed.outline);
            page.WritePiece({placed.left, placed.bottom, bitmap.width, bitmap.height}, PieceOf(bitmap));
        }
    };
    shelves_.assign(1, {0, height});
    return shelves_.back();
}

GlyphCache::Entry GlyphCache::Store(const Glyph& glyph, int rasterSize, float outline) {
    const GlyphBitmap bitmap = Font::Rasterize(glyph, rasterSize, outline);
    const int width = bitmap.width + 2 * kPadding;
    const int height = bitmap.height + 2 * kPadding;
    // Checked before asking for a shelf, as an empty page could not hold these either and ShelfFor
    // relies on the limit.
    if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width) + kPadding;
    const int bottom = shelf.y + kPadding;
    page_->WritePiece({left, bottom, bitmap.width, bitmap.height}, PieceOf(bitmap));
    placements_->push_back({glyph, rasterSize, outline, left, bottom});

    // With a texel of the padding, so that the edges fade out rather than end.
    const auto around = [&](int x, int y, float unit) {
        // The texture rectangle and the shown one grow by the same texel, so the glyph keeps its
        // scale. One 20 wide at 2 spans 1 to 23 of 1024.
        return Rect{{(x - 1) / unit, (y - 1) / unit},
                    {(x + bitmap.width + 1) / unit, (y + bitmap.height + 1) / unit}};
    };
    return {page_, around(left, bottom, kPageSize),
            around(bitmap.left, bitmap.top - bitmap.height, static_cast<float>(rasterSize))};
}
