#include "avatar/row_picture.h"

#include "framework/facebook/facebook_helper.h"
#include "platform/render/texture.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_texture.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"

namespace {

class RowPictureTest : public UiTour {
protected:
    RowPictureTest() {
        row = FixtureBlueprint(R"(
            <Widget name="Row" size="100 100">
              <Widget name="Blank" size="80 80"/>
              <Texture name="IMG" size="80 80" active="false"/>
            </Widget>)")
                  ->Instantiate(gui->node());
        picture.Bind(row->Get("Blank"), row->Get("IMG"), "Row");
    }

    // The social picture of a player without an avatar.
    static CHARACTER_INFO SocialLook(std::string id) {
        CHARACTER_INFO look;
        look.m_byPhoto = 1;
        look.m_szPlatformID = std::move(id);
        return look;
    }

    static Ref<Texture> PictureOf(const std::string& id) {
        Ref<Texture> picture;
        FacebookHelper::instance().RequestPicture(
            id, false, {NoOwner, [&](const std::string&, const Ref<Texture>& got) { picture = got; }});
        return picture;
    }

    bool IsPictureShown() const { return row->Get("IMG")->activeSelf(); }
    Ref<Texture> Shown() const { return row->Get<UxTexture>("IMG")->mainTexture(); }

    Handle<Node> row;
    RowPicture picture;
};

// Two players with the same parts and different pictures: the row that moves on from one to the other
// asks again, and the first one's picture, which comes first, never shows.
TEST_F(RowPictureTest, ARowShowsOnlyThePictureOfThePlayerItShowsNow) {
    picture.Show(SocialLook("ann"), 1);
    picture.Show(SocialLook("bob"), 2);
    EXPECT_FALSE(IsPictureShown());
    WaitFor("a picture", [&] { return IsPictureShown(); });
    const Ref<Texture> bobs = PictureOf("bob");
    ASSERT_TRUE(bobs);
    EXPECT_EQ(Shown(), bobs);
    Wait(1);
    EXPECT_EQ(Shown(), bobs);
    EXPECT_NE(Shown(), PictureOf("ann"));

    // The same player and look again asks for nothing new.
    picture.Show(SocialLook("bob"), 2);
    EXPECT_TRUE(IsPictureShown());
}

}  // namespace
