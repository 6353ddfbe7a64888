#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_drop_down.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_slider.h"
#include "platform/widgets/ux_toggle.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

class GalleryTour : public testing::Test, public Object {
protected:
    GalleryTour() { RunFrames(2); }

    void Drag(std::string_view path, Vector2 by) {
        const Vector3 point = gallery->Get<Camera>("Camera")->WorldToScreenPoint(gallery->Get(path)->position());
        const Vector2 from{point.x, point.y};
        Input::Feed::MouseDown(from);
        for (int step = 0; step <= 10; ++step) {
            Input::Feed::MouseMove(from + by * (step / 10.f));
            RunFrames();
        }
        RunSeconds(0.3);
        Input::Feed::MouseUp(from + by);
        RunFrames(2);
    }

    void Tap(std::string_view path) { Drag(path, {}); }

    void Type(std::string text) {
        Input::Feed::Text(std::move(text));
        RunFrames();
    }

    const Handle<Node> gallery = FixtureBlueprintFile("tours/gallery.blueprint.xml")->Instantiate();
};

TEST_F(GalleryTour, EveryControlAnswersThePlayer) {
    Shot("gallery");

    Tap("Ranking/Week");
    EXPECT_TRUE(gallery->Get("Ranking/Week/On")->activeSelf());
    EXPECT_FALSE(gallery->Get("Ranking/Today/On")->activeSelf());

    Tap("Controls/Music");
    EXPECT_TRUE(gallery->Get<UxToggle>("Controls/Music")->value());

    Drag("Controls/Volume/Thumb", {110, 0});
    EXPECT_NEAR(gallery->Get<UxSlider>("Controls/Volume")->value(), 0.8, 0.02);

    Drag("Ranking/List/View/Grid/Row4", {0, 170});
    EXPECT_NEAR(gallery->Get("Ranking/List/View")->localPosition().y, 170, 25);

    Tap("Controls/Nickname");
    Type("Zoë the Magnificent");
    EXPECT_EQ(gallery->Get<UxInput>("Controls/Nickname")->value(), "Zoë the Magn");

    Tap("Controls/Server");
    Shot("gallery_in_use");
    Tap("Controls/Server/List/Option1");
    EXPECT_EQ(gallery->Get<UxLabel>("Controls/Server/Label")->text(), "Staging");
}

TEST_F(GalleryTour, APopupTakesTheTouchesOfWhatLiesBehindIt) {
    const auto popup = gallery->Get("Reward");
    gallery->Get<UxButton>("Bottom/Gift")->onClick->Add(this, [=] { popup->SetActive(true); });
    popup->Get<UxButton>("Bg/BtnClose")->onClick->Add(this, [=] { popup->SetActive(false); });

    Tap("Bottom/Gift");
    RunSeconds(0.4);
    Shot("gallery_popup");
    Tap("Ranking/Week");
    EXPECT_FALSE(gallery->Get<UxToggle>("Ranking/Week")->value());

    Tap("Reward/Bg/BtnClose");
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
