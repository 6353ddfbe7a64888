/*
 * Checks how UxLabel measures, colours and reprints its text. MakeWidget builds each label from
 * string fields; sizes are then read straight from the label, while its drawing is taken from
 * ItemsOf and checked down to the vertices. Two tests also look at the glyph cache, which is
 * shared and so not tied to a single label.
 */
#include "platform/widgets/ux_label.h"

#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "platform/widgets/drawn.h"
#include "platform/widgets/text/glyph_cache.h"

namespace {

constexpr const char* kSentence = "Come back tomorrow for more chips";

TEST(UxLabel, EachOverflowIsMeasuredAtOnceOnAHiddenNodeWithoutRasterising) {
    const Handle<Node> hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    const auto make = [&](const char* overflow) {
        const auto label = MakeWidget<UxLabel>(
            hidden, "Label", {{"size", "200 20"}, {"fontSize", "20"}, {"overflow", overflow}});
        label->set_text(kSentence);
        return label;
    };

    const auto shrunk = make("ShrinkContent");
    EXPECT_EQ(shrunk->size(), (Vector2{200, 20}));
    // Shrinking gives up font size, clamping gives up the words past the first line, and growing
    // in height keeps the width of 200 and breaks the sentence into two lines.
    EXPECT_LT(shrunk->printedFontSize(), 20);
    EXPECT_EQ(shrunk->processedText(), kSentence);
    EXPECT_EQ(Trim(make("ClampContent")->processedText()), "Come back tomorrow");
    EXPECT_EQ(make("ResizeHeight")->size(), (Vector2{200, 44}));
    EXPECT_EQ(make("ResizeHeight")->processedText(), "Come back tomorrow\nfor more chips");

    const auto free = make("ResizeFreely");
    EXPECT_EQ(free->width(), std::ceil(free->printedSize().x));
    // This undoes the shrinking: the font is back at 20 and the box takes the text's own size, as
    // with ResizeFreely.
    shrunk->MakePixelPerfect();
    EXPECT_EQ(shrunk->size(), free->size());
    EXPECT_EQ(shrunk->printedFontSize(), 20);
    EXPECT_EQ(GlyphCache::Shared().glyphCount(), 0);
}

TEST(UxLabel, ACloneShowsTheSameAndMarkupCanBeSwitchedOff) {
    const auto label = MakeWidget<UxLabel>(nullptr, "Label", {{"text", "[b]a"}, {"markup", "false"}});
    const auto copy = label->node()->Clone()->GetComponent<UxLabel>();
    EXPECT_EQ(copy->processedText(), "[b]a");
    copy->set_supportEncoding(true);
    // Only the copy reads tags now, so it prints one letter where the original still prints four
    // characters.
    EXPECT_EQ(copy->processedText(), "a");
    EXPECT_LT(copy->width(), label->width());
}

TEST(UxLabel, OutlineLiesBehindAndAroundTheText) {
    const auto label = MakeWidget<UxLabel>(nullptr, "Label",
                                           {{"text", "[ff0000]H"},
                                            {"fontSize", "40"},
                                            {"effect", "Outline"},
                                            {"effectDistance", "4"},
                                            {"effectColor", "#0000ff"}});
    const std::vector<DrawItem> items = ItemsOf(label);
    ASSERT_EQ(items.size(), 2u);
    // Colour can sit in the tint or in the vertices, so only their product is compared.
    EXPECT_EQ(items[0].tint * items[0].mesh->vertices[0].color, Color::Rgb(0x0000ff));
    EXPECT_EQ(items[1].tint * items[1].mesh->vertices[0].color, Color::Rgb(0xff0000));
    // An outline of 4 adds 4 above and 4 below, hence 8.
    EXPECT_NEAR(ExtentOf(*items[0].mesh).height(), ExtentOf(*items[1].mesh).height() + 8, 1);
    EXPECT_NEAR(ExtentOf(*items[1].mesh).center().y, 0, 1);
}

TEST(UxLabel, AnEmojiKeepsItsColoursTakesOnlyTheFadingAndHasNoOutline) {
    const auto label = MakeWidget<UxLabel>(nullptr, "Label",
                                           {{"text", "[ff0000]H👍"},
                                            {"fontSize", "40"},
                                            {"color", "#00ff0080"},
                                            {"effect", "Outline"},
                                            {"effectDistance", "4"},
                                            {"gradient", "#ffff00, #0000ff"}});
    const std::vector<DrawItem> items = ItemsOf(label);
    ASSERT_EQ(items.size(), 3u);
    // Four vertices are one quad: the H has an outline, the emoji none.
    EXPECT_EQ(items[0].mesh->vertices.size(), 4u);
    const Mesh& picture = *items[2].mesh;
    ASSERT_EQ(picture.vertices.size(), 4u);
    for (const Vertex& vertex : picture.vertices)
        EXPECT_EQ(items[2].tint * vertex.color, Color::White().WithAlpha(items[1].tint.a));
    EXPECT_GT(ExtentOf(picture).min.x, ExtentOf(*items[1].mesh).max.x - 2);
    EXPECT_NEAR(ExtentOf(picture).width(), 50, 3);
}

TEST(UxLabel, EveryLineGetsTheWholeGradient) {
    const auto label = MakeWidget<UxLabel>(
        nullptr, "Label", {{"text", "H\\nH"}, {"fontSize", "40"}, {"gradient", "#ff0000, #00ff00, #0000ff"}});
    const std::vector<Vertex>& vertices = ItemsOf(label).at(0).mesh->vertices;
    const size_t half = vertices.size() / 2;
    EXPECT_EQ(vertices[0].color, Color::Rgb(0x0000ff));
    // The first half of the vertices is the upper line. Vertex 0 is at its bottom, where the
    // gradient ends, and half - 2 is a top corner of its last quad, where the gradient begins.
    EXPECT_EQ(vertices[half - 2].color, Color::Rgb(0xff0000));
    // With vertices only at top and bottom, red would blend straight into blue, so the middle stop
    // needs vertices of its own.
    EXPECT_TRUE(std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.g > 0.999f; }));
    for (size_t i = 0; i < half; ++i) EXPECT_NEAR(vertices[i].color.g, vertices[half + i].color.g, 1e-4);
}

// Counts the quads a label prints, which tells a rebuilt mesh from a reused one. The counter is
// mutable because PrintQuad is const.
class CountingLabel : public UxLabel {
public:
    mutable int printedQuads = 0;

private:
    void PrintQuad(Mesh& mesh, const UxText::Quad& quad) const override {
        ++printedQuads;
        UxLabel::PrintQuad(mesh, quad);
    }
};

TEST(UxLabel, IsPrintedAgainOnlyWhenItsShapeOrTheGlyphCacheChanges) {
    const auto label = MakeWidget<CountingLabel>(nullptr, "Label", {{"text", "ab"}});
    ItemsOf(label);
    label->set_text("ab");
    label->set_color({1, 0, 0, 0.5f});
    label->node()->set_localPosition({5, 5});
    ItemsOf(label);
    EXPECT_EQ(label->printedQuads, 2);

    GlyphCache& cache = GlyphCache::Shared();
    // Asks for ever more large glyphs until the cache leaves generation 0. The label must then
    // print its two quads again, which makes 2 + 2 = 4.
    for (char32_t character = U'一'; cache.generation() == 0; ++character)
        cache.Find(Font::Of(Typeface::Main).GlyphOf(character), 200, 0);
    EXPECT_FALSE(ItemsOf(label).empty());
    EXPECT_EQ(label->printedQuads, 4);
}

}  // namespace
