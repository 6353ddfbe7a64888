/*
 * Packs small art sources and inspects the pixels and the atlas that come out. The fixture writes
 * the sources into a demo pack, builds it, then reads back the atlas and its page images. Tests
 * look a sprite up by name and read pixels relative to its rectangle, so they do not depend on
 * where the packer placed it.
 */
#include <gmock/gmock.h>

#include "platform/assets/image.h"
#include "platform/core/json.h"
#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

const Color kRed = Color::Rgb(0xff0000);
const Color kBlue = Color::Rgb(0x0000ff);

class PackerArt : public testing::Test {
protected:
    // Has to return void, because ASSERT_EQ can only be used in such functions. Call it before
    // SpriteNamed or Pixel, which read what it loads.
    void Pack(PackedContent::Sources sources) {
        sources["packs/demo/pack.xml"] = "<pack/>";
        const PackedContent content(sources);
        ASSERT_EQ(content.errors(), "");
        const auto pack = ZipArchive::Open(content.HostedPack("demo"));
        atlas = Json::Parse(pack.ReadText("demo.atlas"));
        // Pages are loaded in atlas order, because a sprite refers to its page by index.
        for (const Json& page : atlas["pages"].items())
            pages.push_back(Image::Decode(pack.ReadBytes(page["name"].AsString() + ".png"), "page"));
    }

    // The reference points into atlas and holds as long as atlas is not changed. An unknown name
    // throws, so a misspelt one is named in the failure.
    const Json& SpriteNamed(std::string_view name) const {
        for (const Json& sprite : atlas["sprites"].items())
            if (sprite["name"] == name) return sprite;
        throw Fault("No sprite " + std::string(name));
    }

    // Coordinates start at the sprite's top left corner and y grows downwards. Negative ones reach
    // the texels around the sprite on its page, which is how extruded edges are checked.
    Color Pixel(std::string_view name, int x, int y) const {
        const Json& sprite = SpriteNamed(name);
        return pages.at(sprite["page"].AsInt())
            .GetPixel(sprite["rect"][0].AsInt() + x, sprite["rect"][1].AsInt() + y);
    }

    Json atlas;
    std::vector<Image> pages;
};

TEST_F(PackerArt, SharedShapesTakeParametersAndKeepTheirIdsApart) {
    Pack({{"app/look/common.shapes.xml", R"x(<shapes><values red="#f00"/>
             <defs><linearGradient id="ink"><stop stop-color="#00f"/></linearGradient></defs>
             <shape name="box" size="20 10" border="3 2" color="{red}" cut="{w / 2}">
               <clipPath id="left"><rect width="{cut}" height="{h}"/></clipPath>
               <rect width="{w}" height="{h}" fill="{color}" clip-path="url(#left)"/>
             </shape></shapes>)x"},
          {"packs/demo/a.art.xml", R"x(<art>
             <sprite name="plain" use="box"/>
             <group use="box" size="40 10"><sprite name="dim_{i:02}" repeat="1..2" color="{darker(red, n)}"/></group>
             <sprite name="pair" size="20">
               <draw shape="box" y="5" cut="2"/>
               <draw shape="box" y="15" cut="20" color="url(#ink)"/>
             </sprite></art>)x"}});
    EXPECT_EQ(SpriteNamed("plain")["border"], Json::Array({3, 2, 3, 2}));
    // The box is 20 wide, so cut is 10: column 9 is the last painted one and column 10 the first
    // clear one.
    EXPECT_EQ(Pixel("plain", 9, 5), kRed);
    EXPECT_EQ(Pixel("plain", 10, 5), kRed.WithAlpha(0)) << "colour bleeds into the clear pixels beside it";
    EXPECT_EQ(Pixel("plain", -2, -2), kRed) << "edges are extruded";
    // The group's size makes w 40 and so cut 20, which leaves column 19 as the last painted one.
    EXPECT_EQ(Pixel("dim_01", 19, 5), kRed);
    EXPECT_EQ(Pixel("dim_02", 19, 5), Color::Black());
    // Both boxes define a clip path called left, one 2 wide and the other 20. Were the ids shared,
    // the two would be clipped alike, but here column 18 is clear in the first and painted in the
    // second.
    EXPECT_EQ(Pixel("pair", 18, 5).a, 0);
    EXPECT_EQ(Pixel("pair", 18, 15), kBlue);
}

TEST_F(PackerArt, DrawsEmojiInColourTitlesWithOutlinesAndEffects) {
    // The astronaut is several code points joined into one emoji. No pixel of it is checked, just
    // that it packs without an error.
    Pack({{"packs/demo/a.art.xml", R"x(<art>
             <emoji name="ball" char="🔴" size="40"/>
             <emoji name="astronaut" char="👩‍🚀"/>
             <title name="bar" text="I" fontSize="100" fill="#f00" outline="#00f" outlineWidth="6"/>
             <sprite name="tile" size="30"><rect x="10" y="10" width="10" height="10" fill="#ff000080"/></sprite>
             <sprite name="streak" from="tile" blur="0 4"/>
             <sprite name="raised" from="tile" shadow="4"/></art>)x"}});
    EXPECT_GT(Pixel("ball", 20, 20).r, 0.8);
    EXPECT_EQ(Pixel("ball", 0, 0).a, 0);
    EXPECT_EQ(Pixel("bar", 4, 40), kBlue);
    EXPECT_EQ(Pixel("bar", 15, 40), kRed);
    // The colour is not multiplied by alpha: red stays 255 where premultiplied data would hold
    // 128.
    EXPECT_EQ(Pixel("tile", 15, 15), Color::Bytes(255, 0, 0, 128)) << "alpha is straight";
    // The square covers 10 to 19 both ways. A blur of 0 4 spreads it up and down but not sideways,
    // so colour shows below it at row 22 and none beside it at column 22.
    EXPECT_GT(Pixel("streak", 15, 22).a, 0);
    EXPECT_EQ(Pixel("streak", 22, 15).a, 0);
    // Rows 22 and 7 lie equally far from the square, so the difference comes from the shadow
    // falling downwards.
    EXPECT_GT(Pixel("raised", 15, 22).a, Pixel("raised", 15, 7).a);
}

TEST_F(PackerArt, SpillsOntoFurtherPagesAndGivesBigPicturesTheirOwn) {
    // Seventeen sprites of 500 by 500 do not fit one page and take two, and the 800 by 400 picture
    // gets the third.
    Pack({{"packs/demo/Sky.svg", R"(<svg width="800" height="400" viewBox="0 0 2 1">
             <rect x="1" width="1" height="1" fill="#00f"/></svg>)"},
          {"packs/demo/a.art.xml", R"(<art><sprite name="{i}" repeat="10..26" size="500">
             <rect width="{w}" height="{h}" fill="#0000{i}"/></sprite></art>)"}});
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(atlas["pages"][SpriteNamed("Sky")["page"].AsInt()]["name"], "Sky");
    EXPECT_EQ(Pixel("Sky", 799, 399), kBlue);
    for (int i = 10; i <= 26; ++i)
        for (int corner : {0, 499})
            EXPECT_EQ(Pixel(std::to_string(i), corner, corner), Color::Rgb(i / 10 * 16 + i % 10));
}

TEST_F(PackerArt, TrimmingLeavesOutClearMarginsAndKeepsWhatShowsAroundThePivot) {
    Pack({{"packs/demo/a.art.xml", R"(<art>
             <shape name="dot" size="100 50" pivot="0.5 0"><rect x="60" y="10" width="20" height="10" fill="#f00"/></shape>
             <sprite name="trimmed" use="dot" trim="true"/>
             <sprite name="whole" use="dot"/>
             <sprite name="clear" size="10" trim="true"/></art>)"}});
    const Json& trimmed = SpriteNamed("trimmed");
    // The dot spans 60 to 80 across and 10 to 20 down. With one texel more on each side that is 59
    // to 81 and 9 to 21, hence 22 by 12.
    EXPECT_EQ(trimmed["rect"][2], 22) << "a clear texel is kept on each side";
    EXPECT_EQ(trimmed["rect"][3], 12);
    // The pivot lies 9 texels left of the trimmed part and 29 below it, as it lay 50 and 0 from the whole.
    EXPECT_NEAR(trimmed["pivot"][0].AsDouble() * 22, -9, 1e-9);
    EXPECT_NEAR(trimmed["pivot"][1].AsDouble() * 12, -29, 1e-9);
    EXPECT_EQ(Pixel("trimmed", 1, 1), kRed);
    EXPECT_EQ(Pixel("trimmed", 0, 0).a, 0);
    EXPECT_EQ(SpriteNamed("whole")["rect"][2], 100);
    EXPECT_EQ(SpriteNamed("clear")["rect"][2], 10) << "a sprite with nothing to show is left whole";
}

}  // namespace
