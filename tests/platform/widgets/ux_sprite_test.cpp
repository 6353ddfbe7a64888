/*
 * Checks the size and the mesh of sprites and textures: sliced borders, tiles, partial fills,
 * lookup by name and late textures. Sprites are cut from blank textures, since only positions,
 * texture coordinates and areas matter. Changes to a widget show up the next time ItemsOf asks for
 * its drawing, so no frames need to run in between.
 */
#include "platform/widgets/ux_sprite.h"

#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "platform/widgets/ux_texture.h"
#include "support/incidents.h"

namespace {

Ref<Sprite> SpriteOf(int width, int height, float border = 0) {
    const Ref<Sprite> sprite = Sprite::Of(New<Texture>(width, height));
    sprite->border = {border, border, border, border};
    return sprite;
}

// Half the length of the cross product is a triangle's area. Overlapping triangles count twice, so
// a matching total also speaks against pieces laid over each other.
float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        area += Cross(corner(1) - corner(0), corner(2) - corner(0)).length() / 2;
    }
    return area;
}

const Mesh& MeshOf(Handle<UxWidget> widget) {
    // The call to at throws if the widget draws nothing, so this is only for widgets that show
    // something.
    return *ItemsOf(widget).at(0).mesh;
}

TEST(Ux2DSprite, SizeFollowsTheSpriteUntilOneIsGiven) {
    const auto icon = MakeWidget<Ux2DSprite>(nullptr, "Icon");
    int changes = 0;
    icon->onChange.Add(NoOwner, [&changes] { ++changes; });
    EXPECT_TRUE(ItemsOf(icon).empty());

    icon->set_sprite2D(SpriteOf(40, 20));
    EXPECT_EQ(icon->size(), (Vector2{40, 20}));
    icon->set_width(80);
    // Until a size is given, setting one side keeps the sprite's shape: 40 by 20 becomes 80 by 40.
    EXPECT_EQ(icon->size(), (Vector2{80, 40}));
    icon->set_size({10, 10});
    icon->set_sprite2D(SpriteOf(30, 60));
    EXPECT_EQ(icon->size(), (Vector2{10, 10}));
    icon->MakePixelPerfect();
    EXPECT_EQ(icon->size(), (Vector2{30, 60}));
    // The first sprite, the width, the size and the pixel-perfect call make four; the second
    // sprite changed no size and adds none.
    EXPECT_EQ(changes, 4);
}

TEST(Ux2DSprite, BordersKeepTheirSizeAndShrinkEvenlyWhenTheyMust) {
    const auto pill =
        MakeWidget<Ux2DSprite>(nullptr, "Pill", {{"size", "200 100"}, {"flip", "Horizontally"}});
    pill->set_sprite2D(SpriteOf(64, 64, 16));
    EXPECT_EQ(MeshOf(pill).vertices.size(), 9u * 4);
    // Vertex 2 is the inner corner of the lower left piece: -100 + 16 and -50 + 16. Its texture
    // coordinate would be 16 / 64 = 0.25 across, and flipping makes that 0.75.
    EXPECT_EQ(MeshOf(pill).vertices[2].position, (Vector3{-84, -34}));
    EXPECT_EQ(MeshOf(pill).vertices[2].uv, (Vector2{0.75f, 0.25f}));

    pill->set_height(16);
    // Two borders of 16 do not fit a height of 16, so they are halved to 8 on both axes: -100 + 8
    // = -92 and -8 + 8 = 0.
    EXPECT_EQ(MeshOf(pill).vertices[2].position, (Vector3{-92, 0}));
    EXPECT_EQ(AreaOf(MeshOf(pill)), 200 * 16);
}

TEST(Ux2DSprite, TilesAreCutAtTheEdge) {
    const auto floor = MakeWidget<Ux2DSprite>(nullptr, "Floor", {{"size", "50 20"}, {"type", "Tiled"}});
    floor->set_sprite2D(SpriteOf(20, 20));
    ASSERT_EQ(MeshOf(floor).vertices.size(), 3u * 4);
    // The width of 50 takes two tiles of 20 and half of a third, which therefore ends at 0.5 in
    // the texture.
    EXPECT_EQ(MeshOf(floor).vertices.back().uv, (Vector2{0.5f, 0}));

    const auto frame = MakeWidget<Ux2DSprite>(
        nullptr, "Frame",
        {{"size", "50 50"}, {"type", "Advanced"}, {"centerType", "Invisible"}, {"topType", "Tiled"}});
    frame->set_sprite2D(SpriteOf(30, 30, 10));
    // Four corners, three plain sides and a top edge of 30 filled by three tiles of 10; the centre
    // is left out.
    EXPECT_EQ(MeshOf(frame).vertices.size(), (4u + 3 + 3) * 4);
    EXPECT_EQ(AreaOf(MeshOf(frame)), 50 * 50 - 30 * 30);
}

TEST(Ux2DSprite, FillsCoverTheirShare) {
    using Direction = UxBasicSprite::FillDirection;
    const struct {
        Direction direction;
        bool invert;
        float amount;
        Rect extent;
    } cases[] = {
        {Direction::Horizontal, false, 0.25f, {{-40, -20}, {-20, 20}}},
        {Direction::Vertical, true, 0.25f, {{-40, 10}, {40, 20}}},
        {Direction::Radial360, false, 0.25f, {{0, 0}, {40, 20}}},
        {Direction::Radial360, true, 0.5f, {{-40, -20}, {0, 20}}},
        {Direction::Radial360, false, 0.875f, {{-40, -20}, {40, 20}}},
        {Direction::Radial180, false, 0.5f, {{-40, -20}, {0, 20}}},
        {Direction::Radial90, false, 0.5f, {{-40, -20}, {40, 20}}},
    };
    const auto bar = MakeWidget<Ux2DSprite>(nullptr, "Bar", {{"size", "80 40"}, {"type", "Filled"}});
    bar->set_sprite2D(SpriteOf(32, 32, 8));
    // Area and extent are checked together because neither is enough alone: half of a Radial90
    // fill covers half the area of 3200 and still touches all four sides.
    for (const auto& [direction, invert, amount, extent] : cases) {
        SCOPED_TRACE(EnumName(direction));
        bar->set_fillDirection(direction);
        bar->set_invert(invert);
        bar->set_fillAmount(amount);
        EXPECT_NEAR(AreaOf(MeshOf(bar)), 80 * 40 * amount, 0.01);
        EXPECT_LT((ExtentOf(MeshOf(bar)).min - extent.min).length(), 0.01);
        EXPECT_LT((ExtentOf(MeshOf(bar)).max - extent.max).length(), 0.01);
    }

    // NaN compares false with every number, so a clamp has to deal with it expressly to arrive at
    // 0.
    for (const float nothing : {-500.f, std::nanf("")}) {
        bar->set_fillAmount(nothing);
        EXPECT_EQ(bar->fillAmount(), 0);
        EXPECT_TRUE(ItemsOf(bar).empty());
    }
}

TEST(UxSprite, FindsItsSpriteByNameAndReportsAnUnknownOne) {
    const auto atlas = New<UxAtlas>();
    atlas->sprites = {SpriteOf(10, 10), SpriteOf(20, 20)};
    atlas->sprites[0]->name = "Coin";
    atlas->sprites[1]->name = "Gem";
    const auto icon = MakeWidget<UxSprite>(nullptr, "Icon");
    icon->set_atlas(atlas);
    icon->set_spriteName("gem");
    EXPECT_EQ(icon->width(), 20);

    const auto copy = icon->node()->Clone()->GetComponent<UxSprite>();
    // The lookup ignores case, and the copy reports the name as the atlas spells it.
    EXPECT_EQ(copy->spriteName(), "Gem");
    copy->set_spriteName("Coin");
    EXPECT_EQ(copy->width(), 10);

    // The miss has to be announced before the lookup that reports it.
    ExpectMiss("Crown");
    icon->set_spriteName("Crown");
    EXPECT_TRUE(ItemsOf(icon).empty());
}

TEST(UxTexture, ShowsATextureThatItsMaterialGetsLater) {
    const auto portrait =
        MakeWidget<UxTexture>(nullptr, "Portrait", {{"size", "64"}, {"uvRect", "0.5 0 0.5 1"}});
    const auto material = New<Material>();
    material->shader = Shader::Grey;
    portrait->set_material(material);
    EXPECT_TRUE(ItemsOf(portrait).empty());

    // The widget is not told of this texture; it has to look at its material again when it is
    // drawn.
    material->mainTexture = New<Texture>(8, 8);
    const DrawItem item = ItemsOf(portrait).at(0);
    EXPECT_EQ(item.texture, material->mainTexture.get());
    EXPECT_EQ(item.shader, Shader::Grey);
    EXPECT_EQ(item.mesh->vertices.at(0).uv, (Vector2{0.5f, 0}));
}

}  // namespace
