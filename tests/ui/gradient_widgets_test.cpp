#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "support/blueprints.h"
#include "ui/widgets/gradient_sprites.h"
#include "ui/widgets/ux_label_gradient.h"

namespace {

std::vector<DrawItem> DrawLabel(const char* text, const char* stops) {
    return ItemsOf(MakeWidget<UxLabel_gradient>(nullptr, "Label",
                                                {{"text", text},
                                                 {"fontSize", "60"},
                                                 {"alpha", "0.5"},
                                                 {"applyGradient", "true"},
                                                 {"gradients", stops}}));
}

TEST(GradientLabel, StopsRunUpwardAndTakeTheTintOnlyAfterATag) {
    const DrawItem item = DrawLabel("H[u][/u]H", "#ff0000, #0000ff").at(0);
    const auto& vertices = item.mesh->vertices;
    EXPECT_EQ(vertices.front().color * item.tint, Color::Rgb(0xff0000));
    EXPECT_EQ(vertices[vertices.size() - 2].color * item.tint, Color::Rgb(0x0000ff).WithAlpha(0.5f));

    EXPECT_EQ(DrawLabel("[b]HH", "#ff0000, #0000ff").at(0).mesh->vertices.size(), 4 * vertices.size());
    EXPECT_TRUE(DrawLabel("HH", "#ff0000").empty());
}

TEST(GradientSprite, TheGridNeedsASimpleFillAndAColourForEveryPoint) {
    const std::pair<std::string, bool> cases[] = {
        {R"(sprite="coin" gradient_xl="1" colors="#111111, #222222, #333333, #444444")", true},
        {R"(sprite="coin" gradient_xl="1" colors="#111111, #222222, #333333")", false},
        {R"(sprite="coin" gradient_xl="0" colors="#111111, #222222")", false},
        {R"(sprite="frame" gradient_xl="1" colors="#111111, #222222, #333333, #444444")", false}};
    for (const auto& [fields, showsGrid] : cases) {
        const auto node = FixtureBlueprint(R"(<Node name="Grid"><with class="Ux2DSprite_gradient" alpha="0.5"
                                              applyGradient="true" gradient_yl="1" )" +
                                           fields + "/></Node>")
                              ->Instantiate();
        const DrawItem item = ItemsOf(node->GetComponent<Ux2DSprite_gradient>()).at(0);
        EXPECT_EQ(item.mesh->vertices.at(0).color * item.tint,
                  showsGrid ? Color::Rgb(0x333333) : Color::White().WithAlpha(0.5f))
            << fields;
    }
}

}  // namespace
