#include "platform/widgets/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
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
constexpr const char* kFallbacks[] = {kLatoBlack, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                      "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 Fixed(float pixels) {
    return std::lround(pixels * 64);
}

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw Fault("FreeType could not be started");
        return made;
    }();
    return library;
}

GlyphBitmap Render(FT_Glyph& shape) {
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered->left,
                       rendered->top, std::vector<uint8_t>(source.width * source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                    bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

void Stroke(FT_Glyph& shape, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, stroker, true);
    FT_Stroker_Done(stroker);
}

void Unite(GlyphBitmap& whole, const GlyphBitmap& part) {
    const int dx = part.left - whole.left;
    const int dy = whole.top - part.top;
    for (int y = std::max(0, -dy); y < std::min(part.height, whole.height - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(part.width, whole.width - dx); ++x) {
            uint8_t& pixel = whole.coverage[(y + dy) * whole.width + x + dx];
            pixel = std::max(pixel, part.coverage[y * part.width + x]);
        }
    }
}

}  // namespace

class FontFile {
public:
    // Null, and a miss the first time, for a file that is not installed.
    static FontFile* Open(const char* path) {
        auto [entry, isNew] = Immortal<std::map<std::string, FontFile>>().try_emplace(path);
        FontFile& file = entry->second;
        if (isNew && FT_New_Face(Library(), path, 0, &file.face_) != 0) ReportMiss("font", path);
        return file.face_ ? &file : nullptr;
    }

    uint32_t IndexOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

    Glyph GlyphAt(uint32_t index) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        return {this, index, static_cast<float>(advance) / face_->units_per_EM};
    }

    float Kerning(uint32_t left, uint32_t right) const {
        FT_Vector kerning{};
        FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
        return static_cast<float>(kerning.x) / face_->units_per_EM;
    }

    // The shape itself or, with a radius, the stroke along its edge.
    GlyphBitmap Draw(uint32_t index, float size, float strokeRadius) {
        FT_Glyph shape = nullptr;
        if (FT_Set_Char_Size(face_, 0, Fixed(size), 72, 72) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &shape) != 0) {
            return {};
        }
        if (strokeRadius > 0) Stroke(shape, strokeRadius);
        GlyphBitmap bitmap = Render(shape);
        FT_Done_Glyph(shape);
        return bitmap;
    }

private:
    FT_Face face_ = nullptr;
};

Font& Font::Of(Typeface typeface) {
    static auto* const fonts = new std::array{Font(kLatoBlack, kLatoBlack), Font(kLobster, kLobster),
                                              Font(kLatoSemibold, kLatoBlack)};
    return fonts->at(static_cast<size_t>(typeface));
}

const Glyph& Font::GlyphOf(char32_t character, bool isBold) {
    Weight& weight = weights_[isBold];
    auto [entry, isNew] = weight.glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    FontFile* own = FontFile::Open(weight.path);
    if (own) glyph = own->GlyphAt(own->IndexOf(character));
    for (const char* path : kFallbacks) {
        if (glyph.index != 0) break;
        FontFile* fallback = FontFile::Open(path);
        if (const uint32_t index = fallback ? fallback->IndexOf(character) : 0)
            glyph = fallback->GlyphAt(index);
    }
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    return left.file && left.file == right.file ? left.file->Kerning(left.index, right.index) : 0;
}

GlyphBitmap Font::Rasterize(const Glyph& glyph, float size, float outline) {
    if (!glyph.file) return {};
    GlyphBitmap body = glyph.file->Draw(glyph.index, size, 0);
    if (outline <= 0 || body.coverage.empty()) return body;

    // A stroke wider than a dot or a counter crosses itself and leaves pinholes; a thinner one covers them.
    GlyphBitmap grown = glyph.file->Draw(glyph.index, size, outline);
    Unite(grown, glyph.file->Draw(glyph.index, size, outline / 2));
    Unite(grown, body);
    return grown;
}
