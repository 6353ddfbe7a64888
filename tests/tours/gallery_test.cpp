/*
 * Drives a blueprint of sample widgets with taps, drags and typing, and checks that each control
 * answers and that an open popup takes the touches from what lies behind it. The fixture builds
 * the node tree afresh for each test, which then finds its controls by their paths in that tree.
 */
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_slider.h"
#include "platform/widgets/ux_toggle.h"
#include "support/blueprints.h"
#include "support/tour.h"

namespace {

class GalleryTour : public Tour {
protected:
    const Handle<Node> gallery = FixtureBlueprintFile("tours/gallery.blueprint.xml")->Instantiate();
};

TEST_F(GalleryTour, EveryControlAnswersThePlayer) {
    Wait(0.1);
    Shot("gallery");

    Tap("Ranking/Week");
    EXPECT_TRUE(IsShown("Ranking/Week/On"));
    EXPECT_FALSE(IsShown("Ranking/Today/On"));

    Tap("Controls/Music");
    EXPECT_TRUE(gallery->Get<UxToggle>("Controls/Music")->value());

    Drag("Controls/Volume/Thumb", {110, 0});
    EXPECT_NEAR(gallery->Get<UxSlider>("Controls/Volume")->value(), 0.8, 0.02);

    Drag("Ranking/List/View/Grid/Row4", {0, 170});
    EXPECT_GT(gallery->Get("Ranking/List/View")->localPosition().y, 150);

    Tap("Controls/Nickname");
    Type("Zoë the Magnificent");
    // The field keeps the first twelve characters of the name, and the ë counts as one of them
    // although it takes two bytes in UTF-8.
    EXPECT_EQ(gallery->Get<UxInput>("Controls/Nickname")->value(), "Zoë the Magn");

    Tap("Controls/Server");
    Shot("gallery_in_use");
    Tap("Controls/Server/List/Option1");
    EXPECT_EQ(TextOf("Controls/Server"), "Staging");
}

TEST_F(GalleryTour, APopupTakesTheTouchesOfWhatLiesBehindIt) {
    const auto popup = gallery->Get("Reward");
    // The test wires the popup itself, one button to show it and one to hide it.
    gallery->Get<UxButton>("Bottom/Gift")->onClick->Add(popup.get(), [=] { popup->SetActive(true); });
    popup->Get<UxButton>("Bg/BtnClose")->onClick->Add(popup.get(), [=] { popup->SetActive(false); });

    Tap("Bottom/Gift");
    Wait(0.4);
    Shot("gallery_popup");
    EXPECT_FALSE(CanTap("Ranking/Week"));

    Tap("Reward/Bg/BtnClose");
    EXPECT_TRUE(CanTap("Ranking/Week"));
}

}  // namespace
