/*
 * Finds the font file that has a character and draws its glyphs through FreeType. GlyphOf tries
 * the typeface's own file and then the fallbacks, and remembers the result; the Glyph it returns
 * points at its FontFile, which Kerning and Rasterize go back to. Outline fonts are rendered at
 * the size asked for, while fonts of colour pictures are scaled from one fixed size. Font files
 * and glyph tables are shared by the whole process and used without a lock.
 */
#include "platform/widgets/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/core/fault.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"

namespace {

constexpr const char* kLatoBlack = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr const char* kLatoSemibold = "/usr/share/fonts/truetype/lato/Lato-Semibold.ttf";
constexpr const char* kLobster = "/usr/share/fonts/opentype/lobster/lobster.otf";
constexpr const char* kColorEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Tried in order, and the first font with the character wins. With emoji last, a character that a
// text font also has keeps its plain shape, pictographs aside.
constexpr const char* kFallbacks[] = {kLatoBlack,
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                      "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                                      kColorEmoji};

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 Fixed(float pixels) {
    // Rounded to the nearest 64th: 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

// Pictographs are shown as emoji even where a font before the emoji font has a plain shape for them.
bool IsPictograph(char32_t code) {
    return code >= 0x1F300 && code <= 0x1FAFF;
}

FT_Library Library() {
    // Made on first use. If the start fails, the exception leaves the static unset, and the next
    // call tries again.
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw Fault("FreeType could not be started");
        return made;
    }();
    return library;
}

GlyphBitmap Render(FT_Glyph& shape) {
    // The last argument lets FreeType destroy the outline and put the bitmap glyph in its place.
    // The shape is therefore taken by reference, and the caller still frees whatever it then
    // holds, also after a failure.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows),
                       .left = rendered->left,
                       .top = rendered->top,
                       .coverage = std::vector<uint8_t>(source.width * source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are copied one at a time because FreeType's pitch may be larger than the width,
        // while the coverage is packed.
        std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                    bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

// Replaces the shape with a band reaching `radius` to both sides of its edge, so the inside of a
// thick letter stays hollow. On failure the shape is left as it was.
void Stroke(FT_Glyph& shape, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, stroker, true);
    FT_Stroker_Done(stroker);
}

// Which source pixels make each of `to` pixels, and by how much, when `from` pixels are scaled to `to`: a
// tent as wide as a source pixel or, when shrinking, as a destination pixel.
struct PictureTaps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<PictureTaps> PictureTapsFor(int from, int to) {
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    // Enlarging keeps a reach of one source pixel, which is linear interpolation. Shrinking widens
    // it, so that no source pixel is skipped.
    const float reach = std::max(1.f, ratio);
    std::vector<PictureTaps> taps(to);
    for (int i = 0; i < to; ++i) {
        // Pixel centres are matched rather than corners. Going from 4 to 2, pixel 0 is centred at
        // 0.5 and reaches 2: sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25, or about 0.43, 0.43 and
        // 0.14 once divided by their sum.
        const float centre = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
        const int last = std::min(from - 1, static_cast<int>(std::floor(centre + reach)));
        taps[i].first = first;
        float sum = 0;
        for (int source = first; source <= last; ++source) {
            const float weight = std::max(0.f, 1 - std::abs(static_cast<float>(source) - centre) / reach);
            taps[i].weights.push_back(weight);
            sum += weight;
        }
        // The tent is cut off at the picture's ends, so without this the border pixels would come
        // out darker and more transparent.
        if (sum > 0) {
            for (float& weight : taps[i].weights) weight /= sum;
        }
    }
    return taps;
}

// A colour bitmap (blue, green, red, alpha, premultiplied) scaled by `scale`, as straight red, green, blue
// and alpha. It is filtered premultiplied, so that clear pixels lend no colour to the edges.
GlyphBitmap ScalePicture(const FT_Bitmap& source, int left, int top, float scale) {
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    if (width == 0 || height == 0 || source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    GlyphBitmap bitmap{.width = std::max(1, static_cast<int>(std::lround(width * scale))),
                       .height = std::max(1, static_cast<int>(std::lround(height * scale))),
                       .left = static_cast<int>(std::lround(left * scale)),
                       .top = static_cast<int>(std::lround(top * scale))};
    const std::vector<PictureTaps> across = PictureTapsFor(width, bitmap.width);
    const std::vector<PictureTaps> down = PictureTapsFor(height, bitmap.height);

    // Where red, green, blue and alpha lie in a source pixel.
    constexpr int kOrder[] = {2, 1, 0, 3};
    // Scaling is done in two passes, across and then down, which costs far less than weighing a
    // whole square of pixels for each result. This holds the first pass: already as wide as the
    // result, still as high as the source, and in floats so that nothing is rounded twice.
    std::vector<float> rows(size_t{4} * bitmap.width * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            float* pixel = &rows[4 * (size_t{1} * y * bitmap.width + x)];
            for (size_t k = 0; k < across[x].weights.size(); ++k) {
                const uint8_t* from = line + 4 * (across[x].first + k);
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] += across[x].weights[k] * from[kOrder[channel]];
            }
        }
    }
    bitmap.coverage.resize(size_t{1} * bitmap.width * bitmap.height);
    bitmap.colors.resize(4 * bitmap.coverage.size());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            float sum[4] = {};
            for (size_t k = 0; k < down[y].weights.size(); ++k) {
                const float* from = &rows[4 * ((down[y].first + k) * bitmap.width + x)];
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += down[y].weights[k] * from[channel];
            }
            const size_t at = size_t{1} * y * bitmap.width + x;
            const float alpha = std::clamp(sum[3], 0.f, 255.f);
            bitmap.coverage[at] = static_cast<uint8_t>(std::lround(alpha));
            for (int channel = 0; channel < 3; ++channel) {
                // Undoes the premultiplication: red 64 under alpha 128 becomes 128. A clear pixel
                // has no colour to recover and would divide by zero.
                const float straight = alpha > 0 ? sum[channel] * 255 / alpha : 0;
                bitmap.colors[4 * at + channel] =
                    static_cast<uint8_t>(std::lround(std::clamp(straight, 0.f, 255.f)));
            }
            bitmap.colors[4 * at + 3] = bitmap.coverage[at];
        }
    }
    return bitmap;
}

// Merges the part into the whole where they overlap on the pen's grid; pixels outside the whole
// are dropped, so the larger bitmap must be the first. Taking the maximum keeps soft edges that
// coincide from adding up.
void Unite(GlyphBitmap& whole, const GlyphBitmap& part) {
    const int dx = part.left - whole.left;
    // Tops are measured upwards but rows run downwards: with the whole's top at 12 and the part's
    // at 10, the part's first row falls on row 2.
    const int dy = whole.top - part.top;
    for (int y = std::max(0, -dy); y < std::min(part.height, whole.height - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(part.width, whole.width - dx); ++x) {
            uint8_t& pixel = whole.coverage[(y + dy) * whole.width + x + dx];
            pixel = std::max(pixel, part.coverage[y * part.width + x]);
        }
    }
}

}  // namespace

// One opened face, with its strike chosen if it is a font of pictures. Glyphs keep plain pointers
// to these objects, which holds because a map never moves its entries and this one is never
// destroyed. FreeType loads each glyph into the face's single slot, so Draw must finish with one
// before the next is loaded.
class FontFile {
public:
    // Null, and a miss the first time, for a file that is not installed.
    static FontFile* Open(const char* path) {
        // The entry stays even when the file cannot be opened, so a missing font is looked for and
        // reported once rather than for every character.
        auto [entry, isNew] = Immortal<std::map<std::string, FontFile>>().try_emplace(path);
        FontFile& file = entry->second;
        if (isNew && FT_New_Face(Library(), path, 0, &file.face_) != 0) ReportMiss("font", path);
        if (isNew && file.face_) file.TakeLargestStrike();
        return file.face_ ? &file : nullptr;
    }

    uint32_t IndexOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

    Glyph GlyphAt(uint32_t index) {
        FT_Fixed advance = 0;
        if (strikeSize_ > 0) {
            // In 16.16 pixels of the strike.
            FT_Get_Advance(face_, index, FT_LOAD_COLOR, &advance);
            // Divided by the strike's size to get font sizes: an advance of 120 pixels in a strike
            // of 100 is 1.2.
            return {this, index, static_cast<float>(advance) / 65536 / strikeSize_, true};
        }
        // Unscaled font units, which do not depend on the size last set on the face: 500 units of
        // 1000 per em are 0.5.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        return {this, index, static_cast<float>(advance) / face_->units_per_EM};
    }

    float Kerning(uint32_t left, uint32_t right) const {
        FT_Vector kerning{};
        // A font of pictures is spaced by its advances alone.
        if (strikeSize_ > 0) return 0;
        FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
        return static_cast<float>(kerning.x) / face_->units_per_EM;
    }

    // The shape itself or, with a radius, the stroke along its edge.
    GlyphBitmap Draw(uint32_t index, float size, float strokeRadius) {
        // The strike was selected when the file was opened, so only the scale depends on the size;
        // the stroke radius is ignored.
        if (strikeSize_ > 0) {
            if (FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return {};
            const FT_GlyphSlot slot = face_->glyph;
            return ScalePicture(slot->bitmap, slot->bitmap_left, slot->bitmap_top, size / strikeSize_);
        }
        FT_Glyph shape = nullptr;
        // A width of 0 means the same as the height, and at 72 dots per inch a point is a pixel,
        // so `size` is pixels per em. If any step fails, no glyph has been handed over that would
        // need freeing.
        if (FT_Set_Char_Size(face_, 0, Fixed(size), 72, 72) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &shape) != 0) {
            return {};
        }
        // Must come before Render, as only an outline can be stroked, not a bitmap.
        if (strokeRadius > 0) Stroke(shape, strokeRadius);
        GlyphBitmap bitmap = Render(shape);
        FT_Done_Glyph(shape);
        return bitmap;
    }

private:
    // A colour font of pictures at fixed sizes is drawn from its largest, scaled to the size asked for.
    void TakeLargestStrike() {
        // Colour fonts that also have outlines take the ordinary path through Draw.
        if (FT_IS_SCALABLE(face_) || !FT_HAS_COLOR(face_) || face_->num_fixed_sizes <= 0) return;
        const auto sizes = std::span(face_->available_sizes, face_->num_fixed_sizes);
        const auto largest = std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::y_ppem);
        // Only a strike that was really selected sets the size, since a value above 0 is what the
        // other methods take as the sign of a picture font.
        if (FT_Select_Size(face_, static_cast<FT_Int>(largest - sizes.begin())) == 0)
            strikeSize_ = static_cast<float>(largest->y_ppem) / 64;
    }

    FT_Face face_ = nullptr;
    // In pixels, for a font of pictures; else 0.
    float strikeSize_ = 0;
};

Font& Font::Of(Typeface typeface) {
    // In the order of Typeface, whose value is the index; a new typeface needs an entry at the
    // same place. Main and Script give the same path twice, so bold text in them looks no
    // different.
    static auto* const fonts = new std::array{Font(kLatoBlack, kLatoBlack), Font(kLobster, kLobster),
                                              Font(kLatoSemibold, kLatoBlack)};
    return fonts->at(static_cast<size_t>(typeface));
}

const Glyph& Font::GlyphOf(char32_t character, bool isBold) {
    Weight& weight = weights_[isBold];
    auto [entry, isNew] = weight.glyphs.try_emplace(character);
    // References into an unordered_map survive later insertions, so callers may hold on to the
    // glyph.
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    // A font is only opened once a character needs it.
    const auto take = [&](const char* path) {
        // Index 0 is a font's missing glyph, so it doubles as "not found yet": once a font has
        // supplied the character, the remaining calls do nothing.
        FontFile* file = glyph.index == 0 ? FontFile::Open(path) : nullptr;
        if (const uint32_t index = file ? file->IndexOf(character) : 0) glyph = file->GlyphAt(index);
    };
    if (IsPictograph(character)) take(kColorEmoji);
    take(weight.path);
    for (const char* path : kFallbacks) take(path);
    if (glyph.index != 0) return glyph;
    // Glyph 0 of the typeface's own file is the box. If that file is not installed either, the
    // glyph keeps a null file, and Rasterize draws nothing for it.
    if (FontFile* own = FontFile::Open(weight.path)) glyph = own->GlyphAt(0);
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    // Kerning tables only know pairs within their own font, so a letter next to one from a
    // fallback gets none.
    return left.file && left.file == right.file ? left.file->Kerning(left.index, right.index) : 0;
}

GlyphBitmap Font::Rasterize(const Glyph& glyph, float size, float outline) {
    if (!glyph.file) return {};
    GlyphBitmap body = glyph.file->Draw(glyph.index, size, 0);
    // Characters without pixels, such as a space, end here too and are not stroked.
    if (outline <= 0 || body.coverage.empty() || glyph.isColored) return body;

    // A stroke wider than a dot or a counter crosses itself and leaves pinholes; a thinner one covers them.
    GlyphBitmap grown = glyph.file->Draw(glyph.index, size, outline);
    // The full stroke comes first because its bitmap is the largest, and Unite cuts off what lies
    // outside it. With an outline of 6, bands of 6 and 3 around the edge are merged, and the body
    // then fills the inside.
    Unite(grown, glyph.file->Draw(glyph.index, size, outline / 2));
    Unite(grown, body);
    return grown;
}
