#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/enum_names.h"

// Main is the heavy type of buttons and figures, Script that of titles, Body the lighter one of running text.
NAMED_ENUM(Typeface, uint8_t, Main, Script, Body);

class FontFile;

// A character's shape in one font file. It lives as long as the process. Lengths are in font sizes.
struct Glyph {
    FontFile* file = nullptr;
    uint32_t index = 0;
    float advance = 0;
    // A picture in its own colours, which neither the text's colour nor an outline touches.
    bool isColored = false;
};

// A glyph's coverage, a byte a pixel, top row first. `left` and `top` lead from the pen to that corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
    // A picture glyph's red, green, blue and alpha, not premultiplied, in the same order; empty for a glyph
    // that is white. Its alpha is the coverage.
    std::vector<uint8_t> colors;
};

// A typeface, with fallbacks for symbols, CJK and, last, colour emoji. Nothing is hinted, so text measures
// the same at any scale.
class Font {
public:
    // The height of capitals, in font sizes.
    static constexpr float kCapHeight = 0.72f;

    static Font& Of(Typeface typeface);

    // A character that no font has gives the typeface's box. Only Body has a bolder weight to change to.
    const Glyph& GlyphOf(char32_t character, bool isBold = false);

    static float Kerning(const Glyph& left, const Glyph& right);

    // The glyph at `size` pixels, grown all round by `outline` pixels with round corners. A picture glyph is
    // never grown.
    static GlyphBitmap Rasterize(const Glyph& glyph, float size, float outline);

private:
    struct Weight {
        const char* path;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Font(const char* regularPath, const char* boldPath) : weights_{{{regularPath, {}}, {boldPath, {}}}} {}

    std::array<Weight, 2> weights_;
};
