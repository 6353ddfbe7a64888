#pragma once

#include <map>
#include <tuple>

#include "platform/core/rect.h"
#include "platform/render/texture.h"
#include "platform/widgets/text/font.h"

// Rasterised glyphs, white or, for pictures, in their own colours, on pages that all labels share.
class GlyphCache {
public:
    struct Entry {
        // Empty for a glyph that leaves no ink.
        Ref<Texture> page;
        Rect uv;
        // From the pen, in font sizes.
        Rect area;
    };

    static GlyphCache& Shared();

    // For a glyph that is shown `size` screen pixels high, grown by `outline` screen pixels.
    Entry Find(const Glyph& glyph, float size, float outline);

    // Grows when the cache, being full, starts afresh. Older pages stay good for as long as they are held.
    int generation() const { return generation_; }
    int glyphCount() const { return static_cast<int>(entries_.size()); }

private:
    // A row of a page, for glyphs of about one height.
    struct Shelf {
        int y;
        int height;
        int usedWidth = 0;
    };

    // A glyph as it was drawn on a page, so that the page can be written again.
    struct Placement {
        Glyph glyph;
        int rasterSize;
        float outline;
        int left;
        int bottom;
    };

    Entry Store(const Glyph& glyph, int rasterSize, float outline);
    Shelf& ShelfFor(int width, int height);

    // The file, the glyph's index, its size and its outline in half texels.
    std::map<std::tuple<const FontFile*, uint32_t, int, int>, Entry> entries_;
    Ref<Texture> page_;
    // Those of the current page, which its texture shares.
    std::shared_ptr<std::vector<Placement>> placements_;
    std::vector<Shelf> shelves_;
    int pageCount_ = 0;
    int generation_ = 0;
};
