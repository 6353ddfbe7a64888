/*
 * Turns text into SVG path data, and an emoji into a PNG data URI, with HarfBuzz doing the font
 * work. Both public functions go through the same shaping step, which yields glyph ids with
 * positions. OutlineText then draws the glyphs that have ink into one path and widens the bounds
 * as it goes, while EmojiUri needs exactly one glyph and takes the PNG stored for it in the font.
 * Fonts open on first use and stay open for later calls.
 */
#include "packer/art/glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <glib.h>
#include <hb-ot.h>

namespace packer {
namespace {

// Used as the font's scale, so advances, offsets and outline points come out in these units
// whatever units the font file uses.
constexpr int kUnitsPerEm = 1000;

hb_font_t* OpenFont(const std::string& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(("/usr/share/fonts/" + file).c_str());
    if (!blob) throw std::runtime_error("the font " + file + " is not installed");
    hb_font_t* font = hb_font_create(hb_face_create(blob, 0));
    hb_font_set_scale(font, kUnitsPerEm, kUnitsPerEm);
    // The scale has to be set before this, because HarfBuzz ignores changes to an immutable font.
    hb_font_make_immutable(font);
    return font;
}

hb_font_t* TextFont(Origin origin, std::string_view name) {
    // The first call opens all four fonts, so one missing file makes every name fail, not just its
    // own. After such an exception the next call tries again.
    static const std::map<std::string_view, hb_font_t*> kFonts = {
        {"lato", OpenFont("truetype/lato/Lato-Black.ttf")},
        {"lato-italic", OpenFont("truetype/lato/Lato-BlackItalic.ttf")},
        {"lobster", OpenFont("opentype/lobster/lobster.otf")},
        {"dejavu", OpenFont("truetype/dejavu/DejaVuSans-Bold.ttf")},
    };
    if (!kFonts.contains(name)) origin.Fail("the fonts are lato, lato-italic, lobster and dejavu");
    return kFonts.at(name);
}

// `id` is a glyph index of the font, not a character, despite its type. The position still has y
// pointing up.
struct Glyph {
    hb_codepoint_t id;
    int x;
    int y;
};

std::vector<Glyph> Shape(Origin origin, hb_font_t* font, std::string_view text) {
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
    // Joiners and variation selectors would otherwise stay behind as invisible glyphs, and
    // EmojiUri, which counts glyphs, would take one emoji for several.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here script and direction; the language set above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    int pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Glyph 0 is what a font gives for a character it does not have.
        if (infos[i].codepoint == 0) origin.Fail(fmt::format("the font lacks a character of \"{}\"", text));
        // An offset moves this glyph alone, an advance moves all that follow. With advances 600
        // and 550 and an offset of 10 on the second glyph, the glyphs start at 0, 610 and 1150.
        glyphs.push_back({infos[i].codepoint, pen + positions[i].x_offset, positions[i].y_offset});
        pen += positions[i].x_advance;
    }
    return glyphs;
}

struct Pen {
    std::string& path;
    const Glyph& glyph;

    // Takes x and y in turn and flips y for SVG. For a glyph at 600,0 the point 50,700 of a move
    // becomes "M650.0,-700.0 ". Closing a path passes no coordinates and writes just the letter.
    void Add(char command, const std::vector<float>& xy) const {
        path += command;
        for (size_t i = 0; i < xy.size(); i += 2)
            path += fmt::format("{:.1f},{:.1f} ", glyph.x + xy[i], -(glyph.y + xy[i + 1]));
    }
};

// One callback for every path command. A parameter pack that is not last cannot be deduced, so
// MakePathWriter spells out the coordinate types.
template <char kCommand, class... Coordinates>
void Draw(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, Coordinates... coordinates, void*) {
    static_cast<Pen*>(pen)->Add(kCommand, {coordinates...});
}

// No callback is set for quadratic curves: HarfBuzz then converts them and calls the cubic one.
hb_draw_funcs_t* MakePathWriter() {
    hb_draw_funcs_t* writer = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(writer, Draw<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(writer, Draw<'L', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(writer, Draw<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(writer, Draw<'Z'>, nullptr, nullptr);
    return writer;
}

}  // namespace

Lettering OutlineText(Origin origin, std::string_view fontName, std::string_view text) {
    static hb_draw_funcs_t* const kPathWriter = MakePathWriter();
    hb_font_t* font = TextFont(origin, fontName);
    // The bounds start inside out, so the first glyph with ink replaces them all.
    Lettering lettering{.left = HUGE_VAL, .top = HUGE_VAL, .right = -HUGE_VAL, .bottom = -HUGE_VAL};
    for (const Glyph& glyph : Shape(origin, font, text)) {
        hb_glyph_extents_t ink{};
        // A space has no ink and adds nothing to path or bounds, but its advance is already in the
        // positions of the glyphs after it.
        if (!hb_font_get_glyph_extents(font, glyph.id, &ink) || ink.width == 0) continue;
        Pen pen{lettering.path, glyph};
        hb_font_get_glyph_shape(font, glyph.id, kPathWriter, &pen);
        lettering.left = std::min<double>(lettering.left, glyph.x + ink.x_bearing);
        lettering.right = std::max<double>(lettering.right, glyph.x + ink.x_bearing + ink.width);
        // HarfBuzz measures the bearing up to the top edge and gives a negative height. A bearing
        // of 700 and a height of -710 make top -700 and bottom 10.
        lettering.top = std::min<double>(lettering.top, -(glyph.y + ink.y_bearing));
        lettering.bottom = std::max<double>(lettering.bottom, -(glyph.y + ink.y_bearing + ink.height));
    }
    // Empty or blank text ends here, before the infinite bounds can reach a caller.
    if (lettering.path.empty()) origin.Fail("a title needs some text");
    return lettering;
}

std::string EmojiUri(Origin origin, std::string_view emoji) {
    static hb_font_t* const kFont = OpenFont("truetype/noto/NotoColorEmoji.ttf");
    std::vector<Glyph> glyphs = Shape(origin, kFont, emoji);
    // No glyph or several give the empty blob, so the size check below covers these cases as well
    // as a glyph without a PNG.
    std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> png(
        glyphs.size() == 1 ? hb_ot_color_glyph_reference_png(kFont, glyphs[0].id) : hb_blob_get_empty(),
        hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (size == 0) origin.Fail(fmt::format("\"{}\" is not one emoji", emoji));
    std::unique_ptr<char, decltype(&g_free)> base64(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes), size), g_free);
    return std::string("data:image/png;base64,") + base64.get();
}

}  // namespace packer
