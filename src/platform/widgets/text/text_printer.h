#pragma once

#include <functional>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/widgets/text/text_layout.h"

namespace UxText {

// A glyph, underline or strike, ready to be drawn.
struct Quad {
    // Before the slant.
    Rect area;
    Rect uv;
    // From markup.
    Color color;
    // How far it leans to the right for each unit above the baseline.
    float slant = 0;
    // Of its line.
    float baseline = 0;
    float capHeight = 0;
    // The line's box, one font size high, from its bottom up.
    float lineBottom = 0;
    float lineHeight = 0;
    bool isBold = false;
    bool followsTag = false;
    // An underline or strike rather than a glyph.
    bool isRule = false;
    // A glyph in its own colours, on the picture layer.
    bool isPicture = false;

    // Under a gradient, whose colours run from the top of the capitals to the baseline, it is cut into a band
    // between each two of them.
    void AddTo(Mesh& mesh, std::span<const Color> gradient) const;
    // Keeps the part inside `box`, as if the text were clipped there; false when nothing is left.
    bool ClipTo(const Rect& box);
    // The part between two heights.
    void AddBand(Mesh& mesh, float bottom, float top, Color bottomColor, Color topColor) const;
};

// A layout's meshes, at the sharpness that the window now needs. Printing is what rasterises glyphs.
class PrintedText {
public:
    // Pictures are the glyphs in their own colours, which the text's colour does not tint. Effects leave them
    // out.
    enum class Layer { Effect, Text, Picture };

    struct Batch {
        Layer layer;
        Ref<Texture> page;
        Mesh mesh;
    };

    struct Pass {
        Layer layer = Layer::Text;
        Vector2 offset;
        float outline = 0;
    };

    using AddQuad = std::function<void(Mesh&, const Quad&)>;

    void Clear();
    void Print(const Layout& layout, const Pass& pass, const AddQuad& add);

    // Whether the window has been resized, or the glyph cache emptied, since Clear.
    bool isStale() const;
    std::span<const Batch> batches() const { return batches_; }

private:
    Mesh& MeshFor(Layer layer, const Ref<Texture>& page);

    std::vector<Batch> batches_;
    float pixelScale_ = 0;
    int generation_ = 0;
};

}  // namespace UxText
