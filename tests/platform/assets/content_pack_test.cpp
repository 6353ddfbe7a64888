/*
 * Checks how a loaded pack finds its assets and how long it and they stay in memory. A lookup goes
 * by type and name, either in the one pack or onwards through its dependencies to the app's own
 * resources. The lifetime tests set a Ref, which keeps its object alive, against a Handle, which
 * turns false once the object is gone.
 */
#include <gmock/gmock.h>

#include "platform/assets/content_pack_loader.h"
#include "platform/assets/image_texture.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/render/sprite.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

using testing::ElementsAre;

// Keeps the order of the assets, so the tests can check sorting too. No entry may be null.
template <class T>
std::vector<std::string> Names(const std::vector<Ref<T>>& assets) {
    std::vector<std::string> names;
    for (const Ref<T>& asset : assets) names.push_back(asset->name);
    return names;
}

class ContentPackTest : public testing::Test {
protected:
    ContentPackTest() { content.Install(); }

    // Shared exists in the app and in base with different texts, so the text tells which one was
    // found. Prices is at once a text, a sprite and a texture, so a lookup by name has to heed the
    // type.
    const PackedContent content{{
        {"app/Words/Shared.txt", "app"},
        {"app/Words/Filter.txt", "app"},
        {"packs/base/pack.xml", "<pack/>"},
        {"packs/base/Shared.txt", "base"},
        {"packs/shop/pack.xml", R"(<pack needs="base"/>)"},
        {"packs/shop/data/Prices.json", "[1]"},
        {"packs/shop/shop.art.xml", R"(<art atlas="Shop_UI" size="8">
            <sprite name="Tall" size="30 90"/>
            <sprite name="Flag" size="10 20" border="1 2 3 4" pivot="0 1">
              <rect width="10" height="20" fill="#00f"/><rect width="10" height="1" fill="#f00"/>
            </sprite>
            <sprite name="Prices" atlas="Other" texture="true"/></art>)"},
    }};
};

TEST_F(ContentPackTest, FindsAssetsByTypeAndNameAndSharesThem) {
    const auto shop = content.Load("shop");
    EXPECT_EQ(shop->LoadAsset<TextAsset>("PRICES")->text, "[1]");
    // The bare name and the path without its extension lead to the same object, not to two copies.
    EXPECT_EQ(shop->LoadAsset<TextAsset>("prices"), shop->LoadAsset<TextAsset>("data/Prices"));
    EXPECT_EQ(shop->LoadAsset<Sprite>("Prices")->texture, shop->LoadAsset<Texture>("Prices"));
    // The whole pack's sprites come sorted by name, whereas the atlas below gives its own in the
    // order of the art file.
    EXPECT_THAT(Names(shop->LoadAllAssets<Sprite>()), ElementsAre("Flag", "Prices", "Tall"));

    const auto request = shop->LoadAssetWithSubAssetsAsync<Sprite>("shop_ui");
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    EXPECT_THAT(Names(request->allAssets<Sprite>()), ElementsAre("Tall", "Flag"));

    // Flag is a sprite, so asking for a text finds nothing, and TryLoadAsset needs no ExpectMiss
    // for that.
    EXPECT_FALSE(shop->TryLoadAsset<TextAsset>("Flag"));
    // Base has a Shared, but LoadAsset looks in its own pack alone. Reaching the dependencies
    // takes Find.
    ExpectMiss("Shared in shop");
    EXPECT_FALSE(shop->LoadAsset<TextAsset>("Shared"));
}

TEST_F(ContentPackTest, AnAssetFindsOthersInItsDependenciesAndThenInTheApp) {
    const auto shop = content.Load("shop");
    EXPECT_EQ(shop->Find<TextAsset>("Shared")->text, "base");
    EXPECT_EQ(shop->Find<TextAsset>("Filter"), Resources::Load<TextAsset>("Words/Filter"));
    EXPECT_FALSE(shop->Find<TextAsset>("Nothing"));
}

TEST_F(ContentPackTest, ASpriteIsUprightOnItsPage) {
    const auto flag = content.Load("shop")->LoadAsset<Sprite>("Flag");
    EXPECT_EQ(flag->size, Vector2(10, 20));
    EXPECT_EQ(flag->pivot, Vector2(0, 1));
    EXPECT_EQ(flag->border, Sprite::Border(1, 2, 3, 4));

    Texture& page = *flag->texture;
    const int left = std::lround(flag->uv.min.x * page.width());
    // Texture rows count from the bottom, so the sprite's top row is one below its upper edge: an
    // edge at 24 means row 23. Rounding is needed because the product of floats may fall just
    // short of a whole number.
    const int top = std::lround(flag->uv.max.y * page.height()) - 1;
    EXPECT_EQ(page.GetPixel(left, top), Color::Rgb(0xff0000));
    EXPECT_EQ(page.GetPixel(left, top - 1), Color::Rgb(0x0000ff));
    EXPECT_FLOAT_EQ(flag->uv.height() * page.height(), 20);

    const Image image = ToImage(page);
    // An Image counts its rows from the top. On a page 64 high, texture row 23 is image row 64 - 1
    // - 23 = 40.
    EXPECT_EQ(image.GetPixel(left, page.height() - 1 - top), Color::Rgb(0xff0000));
    EXPECT_EQ(ToTexture(image)->GetPixel(left, top), Color::Rgb(0xff0000));
}

TEST_F(ContentPackTest, AnUnloadedPackLivesOnlyWhileOneOfItsAssetsIsHeld) {
    // The handle does not keep the pack alive, so after the unload below `prices` is all that
    // holds it.
    const Handle<ContentPack> shop = content.Load("shop").get();
    auto prices = shop->LoadAsset<TextAsset>("Prices");
    ContentPackLoader::UnloadContentPack("shop");
    // While one asset is held the pack still works in full: it reaches its dependency and can load
    // assets not asked for before.
    EXPECT_EQ(shop->Find<TextAsset>("Shared")->text, "base");
    EXPECT_TRUE(shop->Find<Sprite>("Flag"));
    prices = nullptr;
    EXPECT_FALSE(shop);
}

TEST_F(ContentPackTest, ASweepFreesOnlyTheAssetsThatNobodyHolds) {
    const Ref<ContentPack> shop = content.Load("shop");
    const auto held = shop->LoadAsset<TextAsset>("Prices");
    // The Ref that Find returns is gone after this line, yet the asset stays loaded until the
    // sweep.
    const Handle<TextAsset> unheld = shop->Find<TextAsset>("Shared").get();
    ASSERT_TRUE(unheld);
    ContentPackLoader::UnloadUnusedAssets();
    EXPECT_FALSE(unheld);
    EXPECT_EQ(shop->LoadAsset<TextAsset>("Prices"), held);
    // The swept asset is not lost, as asking again loads it anew.
    EXPECT_EQ(shop->Find<TextAsset>("Shared")->text, "base");
}

// Runs without the fixture, so it installs no test content of its own.
TEST(Resources, AreFoundBesideTheProgram) {
    EXPECT_THAT(Resources::Load<TextAsset>("ContentPacks/contentPacks")->text,
                testing::HasSubstr("\"tables\""));
}

}  // namespace
