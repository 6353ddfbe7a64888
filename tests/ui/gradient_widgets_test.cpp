/*
 * Draws gradient labels and sprites without a screen and inspects the vertices they produce. A
 * gradient shows in the vertex colours, while the widget's own tint comes separately with the draw
 * item, so the tests multiply the two or compare them apart. Vertex counts tell how many quads
 * were drawn, at four vertices each.
 */
#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "support/blueprints.h"
#include "ui/widgets/gradient_sprites.h"
#include "ui/widgets/ux_label_gradient.h"

namespace {

// The alpha of 0.5 is there to be noticed: a vertex that ends up opaque has not taken the widget's
// tint.
Handle<UxLabel_gradient> MakeLabel(const char* text, const char* stops) {
    return MakeWidget<UxLabel_gradient>(nullptr, "Label",
                                        {{"text", text},
                                         {"fontSize", "60"},
                                         {"alpha", "0.5"},
                                         {"applyGradient", "true"},
                                         {"gradients", stops}});
}

std::vector<DrawItem> DrawLabel(const char* text, const char* stops) {
    return ItemsOf(MakeLabel(text, stops));
}

TEST(GradientLabel, TheStopsSpanTheLineAndADescenderKeepsTheFirst) {
    const Color stops[] = {Color::Rgb(0xff0000), Color::Rgb(0x00ff00), Color::Rgb(0x0000ff)};
    const auto label = MakeLabel("Hg", "#ff0000, #00ff00, #0000ff");
    const Rect line = label->CaretAt(0);
    const auto expected = [&](float y) {
        // The position runs from 0 at the bottom of the line to 2 at its top, one unit for each
        // pair of stops. A descender lies below 0 and is clamped to the first stop.
        const float position = Clamp01((y - line.min.y) / line.height()) * 2;
        // At the very top the position is 2; capping the index at 1 keeps stops[i + 1] inside the
        // array and still gives the last stop.
        const int i = std::min(static_cast<int>(position), 1);
        return Lerp(stops[i], stops[i + 1], position - static_cast<float>(i));
    };

    const DrawItem item = ItemsOf(label).at(0);
    const std::vector<Vertex>& vertices = item.mesh->vertices;
    int middles = 0;
    for (const Vertex& vertex : vertices) {
        const Color shown = vertex.color * item.tint;
        const Color wanted = expected(vertex.position.y);
        // The colours must match the stops and the alpha must be 1, although the label was made
        // with 0.5.
        for (const float difference :
             {shown.r - wanted.r, shown.g - wanted.g, shown.b - wanted.b, shown.a - 1})
            EXPECT_NEAR(difference, 0, 1e-3f) << "at " << vertex.position.y;
        // Colours are interpolated only between vertices, so a glyph that crosses the middle stop
        // needs vertices there to show it. Two for each of the two glyphs give the minimum of
        // four.
        if (std::abs(vertex.position.y - line.center().y) < 1e-3f) ++middles;
    }
    EXPECT_GE(middles, 4) << "both glyphs are cut where they cross the middle stop";
    EXPECT_LT(ExtentOf(*item.mesh).min.y, line.min.y) << "the descender is drawn";
}

TEST(GradientLabel, TakesTheTintOnlyAfterATagAndCopiesBoldGlyphs) {
    const std::vector<Vertex> vertices = DrawLabel("H[u][/u]H", "#ff0000, #0000ff").at(0).mesh->vertices;
    // Two glyphs of four vertices: the empty underline draws nothing, and with only two stops
    // there is no middle at which to cut.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[0].color.a, 1);
    // Vertex 4 is the first of the second glyph, which follows the tags and so takes the label's
    // alpha. The first glyph, before any tag, stays opaque.
    EXPECT_EQ(vertices[4].color.a, 0.5f);
    EXPECT_EQ(vertices[0].color.WithAlpha(0.5f), vertices[4].color);

    // Each bold glyph is drawn four times, so two of them make 32 vertices instead of 8.
    EXPECT_EQ(DrawLabel("[b]HH", "#ff0000, #0000ff").at(0).mesh->vertices.size(), 4 * vertices.size());
    const std::vector<DrawItem> struck = DrawLabel("[b][s]H", "#ff0000, #0000ff");
    ASSERT_EQ(struck.size(), 2u);
    EXPECT_EQ(struck[1].mesh->vertices.size(), 4u) << "a bold strike is drawn once";
    // One stop spans nothing, and the label then draws no item at all rather than plain text.
    EXPECT_TRUE(DrawLabel("HH", "#ff0000").empty());
}

TEST(GradientSprite, TheGridNeedsASimpleFillAndAColourForEveryPoint) {
    // With gradient_yl at 1, a gradient_xl of 1 makes a grid of two by two points and needs four
    // colours; three are not enough. The frame sprite is refused until its border is set to zero,
    // and tiled or filled sprites are refused even with enough colours.
    const std::pair<std::string, bool> cases[] = {
        {R"(sprite="coin" gradient_xl="1" colors="#111111, #222222, #333333, #444444")", true},
        {R"(sprite="coin" gradient_xl="1" colors="#111111, #222222, #333333")", false},
        {R"(sprite="coin" gradient_xl="0" colors="#111111, #222222")", false},
        {R"(sprite="frame" gradient_xl="1" colors="#111111, #222222, #333333, #444444")", false},
        {R"(sprite="frame" border="0 0 0 0" gradient_xl="1" colors="#111111, #222222, #333333, #444444")",
         true},
        {R"(sprite="coin" flip="Horizontally" gradient_xl="1" colors="#111111, #222222, #333333, #444444")",
         true},
        {R"(sprite="coin" type="Tiled" gradient_xl="1" colors="#111111, #222222, #333333, #444444")", false},
        {R"(sprite="coin" type="Filled" gradient_xl="1" colors="#111111, #222222, #333333, #444444")",
         false}};
    for (const auto& [fields, showsGrid] : cases) {
        const auto node = FixtureBlueprint(R"(<Node name="Grid"><with class="Ux2DSprite_gradient" alpha="0.5"
                                              applyGradient="true" gradient_yl="1" )" +
                                           fields + "/></Node>")
                              ->Instantiate();
        const DrawItem item = ItemsOf(node->GetComponent<Ux2DSprite_gradient>()).at(0);
        const std::vector<Vertex>& vertices = item.mesh->vertices;
        // When the grid shows, the first vertex has the third colour, fully opaque. Otherwise the
        // sprite falls back to plain white at the widget's alpha of 0.5.
        EXPECT_EQ(vertices.at(0).color * item.tint,
                  showsGrid ? Color::Rgb(0x333333) : Color::White().WithAlpha(0.5f))
            << fields;
        // A flip swaps the texture coordinates alone: the first vertex keeps the third colour, as
        // checked above.
        if (fields.find("flip") != std::string::npos) EXPECT_GT(vertices.at(0).uv.x, vertices.at(2).uv.x);
    }
}

TEST(GradientSprite, AnAtlasSpriteCanLeaveOutTheMiddleAndDefaultsToTheFirstInItsAtlas) {
    const auto node = FixtureBlueprint(R"(<Node name="Sprites">
                                            <Node name="Frame">
                                              <with class="UxSprite_gradient" spriteName="frame" fillCenter="false"/>
                                            </Node>
                                            <Node name="First"><with class="UxSprite_gradient" atlas="Look"/></Node>
                                          </Node>)")
                          ->Instantiate();
    const auto frame = node->Get<UxSprite_gradient>("Frame");
    EXPECT_FALSE(frame->fillCenter());
    // Nine slices less the middle one leave eight quads.
    EXPECT_EQ(ItemsOf(frame).at(0).mesh->vertices.size(), 8u * 4);

    const auto first = node->Get<UxSprite_gradient>("First");
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->spriteName(), first->atlas()->sprites.front()->name);
}

}  // namespace
