/*
 * Shows tooltips over a small screen of two buttons and checks which taps get through, how a step
 * ends and which parts each shape shows. Handlers on Spin and Shop note their names in clicks,
 * which tells a tap that reached a button from one that the tooltip kept. BeginStep opens the
 * window afresh before the controller is asked for a tooltip.
 */
#include <functional>

#include <gmock/gmock.h>

#include "platform/core/format.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/button.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

using enum TOOLTIPTYPE;
using testing::ElementsAre;

constexpr char kScreen[] = R"(
    <Window name="Screen">
      <Button name="Spin" at="300 -200" text="SPIN"/>
      <Button name="Shop" at="-300 -200" style="pink" text="SHOP"/>
    </Window>)";

class TooltipTour : public UiTour {
protected:
    TooltipTour() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_tooltip", "resources/table/blackjack"});
        // name is captured by value, as the loop's variable is gone by the time a button is
        // tapped.
        for (const std::string name : {"Spin", "Shop"})
            UI::Button::Attach(screen->Get(name), {NoOwner, [this, name] { clicks.push_back(name); }});
        tooltip = WINDOW_ToolTipController::Register();
    }

    void BeginStep() {
        gui->CloseWindow(WINDOW_KEY::tooltip);
        gui->OpenWindow(WINDOW_KEY::tooltip);
    }

    // With isClick, a tap on the copy reaches Spin's handler and the rest of the screen is
    // blocked; without it, a tap on the copy just ends the tooltip.
    void PointAtSpin(bool isClick) {
        BeginStep();
        tooltip->TouchToolTipOpen(screen->Get("Spin"), {}, {},
                                  "Tap here to spin the reels. Your first spin is on the house!",
                                  Pivot::BottomRight, isClick, false, CIRCLE_AND_ARROW);
        Wait(0.6);
    }

    // Built by its initializer, before the constructor's body, which attaches handlers to its
    // buttons.
    Handle<Node> screen = FixtureBlueprint(kScreen)->Instantiate(gui->node());
    Handle<WINDOW_ToolTipController> tooltip;
    std::vector<std::string> clicks;
};

TEST_F(TooltipTour, OnlyTheHighlightedCopyReacts) {
    PointAtSpin(true);
    Shot("tooltip_touch");
    // The ring's light goes round the copy, under it: what the button says reads clear, over the mask.
    const auto ring =
        FindShown("WINDOW_ToolTip/.../1_Circle/CircleGroup/Circle")->GetComponent<ParticleSystem>();
    const DrawOrder glow{ring->sortingLayer, ring->sortingOrder};
    EXPECT_LT(glow, FindShown("1_CopyBtn/Label")->GetComponent<UxWidget>()->drawOrder());
    EXPECT_LT(FindShown("WINDOW_ToolTip/Black")->GetComponent<UxWidget>()->drawOrder(), glow);
    EXPECT_EQ(FindShown("Bg/Touch")->localPosition().x, 200);
    EXPECT_FALSE(CanTap("Screen/Shop"));
    EXPECT_FALSE(gui->CallEscape());
    Tap("WINDOW_ToolTip/Black");
    Tap("1_CopyBtn");
    EXPECT_THAT(clicks, ElementsAre("Spin"));
    EXPECT_FALSE(IsShown("Screen/Spin"));

    tooltip->TooltipClose();
    PointAtSpin(false);
    Tap("1_CopyBtn");
    EXPECT_FALSE(IsShown("WINDOW_ToolTip"));
    Tap("Screen/Shop");
    Tap("Screen/Spin");
    // The first Spin is from the first step's copy. The second step's copy added nothing, and the
    // last two are from the screen's own buttons.
    EXPECT_THAT(clicks, ElementsAre("Spin", "Shop", "Spin"));
}

TEST_F(TooltipTour, AContinueStepEndsOnceByItsButtonTheMaskOrItself) {
    int ends = 0;
    for (const std::string_view tapped : {"Next/Label/Next", "WINDOW_ToolTip/Black", ""}) {
        BeginStep();
        tooltip->NextToolTipOpen(nullptr, {0, 200},
                                 "Every spin earns experience. Level up to unlock new machines!",
                                 Pivot::Center, {NoOwner, [&] { ++ends; }});
        // The step must still stand after 4.5 seconds and be over 0.6 seconds later, which for the
        // empty entry, with no tap, means that it ends by itself in between. The tapped steps are
        // watched past that moment too, so a timer left running would show as a second end.
        Wait(4.5);
        Shot("tooltip_continue");
        EXPECT_EQ(ends, 0);
        if (!tapped.empty()) Tap(tapped);
        Wait(0.6);
        EXPECT_EQ(std::exchange(ends, 0), 1) << tapped;
        EXPECT_FALSE(IsShown("WINDOW_ToolTip"));
    }
}

// A lesson reads its pages one after another. The second tap of a double tap, on the button or beside it,
// comes while the next page slides in, and must leave that page to be read. A page that comes where the one
// before it stood has its button under that tap.
TEST_F(TooltipTour, ADoubleTapTurnsOnePage) {
    int page = 0;
    bool pagesMove = false;
    // Each page's end opens the next. The type is spelled out because a lambda declared with auto
    // could not name itself in its own body.
    const std::function<void()> open = [&] {
        ++page;
        BeginStep();
        tooltip->NextToolTipOpen(nullptr, {0, pagesMove && page % 2 ? 200.f : 0.f}, Format("Page {0}", page),
                                 Pivot::Center, {NoOwner, [&] { open(); }});
    };
    open();
    Wait(0.6);
    for (const bool move : {false, true}) {
        pagesMove = move;
        for (const Vector2 second : {PointOf("Next/Label/Next"), Vector2{100, 600}}) {
            const int before = page;
            TapAt(PointOf("Next/Label/Next"));
            TapAt(second);
            Wait(0.1);
            // A third tap still falls within the slide: of the three, just the first may turn a
            // page.
            TapAt(second);
            EXPECT_EQ(page, before + 1) << (move ? "elsewhere" : "in place");
            Wait(0.6);
        }
    }
    Tap("Next/Label/Next");
    // The first page, one turn in each of the 2 x 2 rounds, and this tap: 1 + 4 + 1.
    EXPECT_EQ(page, 6) << "a page that has come in takes its tap";
}

TEST_F(TooltipTour, EachShapeShowsItsParts) {
    struct Case {
        TOOLTIPTYPE type;
        Vector3 at;
        std::string parts;
    };
    // parts names what must be visible, in the order of the loop's list below and with a space
    // after each, as shown is built: ZOOM_All gives Forecast_1, then Table.
    const Case cases[] = {
        {TABLE_BIG, {-320, 220}, "Table_1 "},
        {TABLE_SMALL, {-320, 220}, "Table_2 "},
        {ZOOM_All, {310, 220}, "Forecast_1 Table "},
        {ZOOM_BANKER, {310, -10}, "Forecast_2 "},
        {ZOOM_PLAYER, {310, -10}, "Forecast_3 "},
        {SLIDE_ARROW_TOP, {-520, -40}, "SqueezeArrowGroup "},
        {SLIDE_ARROW_LEFT, {-100, 0}, "SlideArrowGroup "},
    };
    BeginStep();
    tooltip->CircleButtonAdd(screen->Get("Spin"), {}, 1, true, false, REVERT_ARROW);
    tooltip->CircleButtonAdd(screen->Get("Shop"), {}, 2, true, false, ARROW);
    tooltip->CircleButtonAdd(screen->Get("Shop"), {300, 0}, 3, true, true, CIRCLE);
    tooltip->ToolTouchAdd({}, {260, -20}, 4, "An extra hint");
    int index = 10;
    for (const Case& shape : cases) {
        // The shapes take the numbers 11 to 17, clear of the 1 to 5 used around them, since copies
        // are looked up by number.
        tooltip->CircleButtonAdd(nullptr, shape.at, ++index, false, false, shape.type);
        std::string shown;
        for (const char* part : {"ArrowGroup", "CircleGroup", "SlideArrowGroup", "SqueezeArrowGroup",
                                 "Table_1", "Table_2", "Forecast_1", "Forecast_2", "Forecast_3", "Table"}) {
            if (tooltip->GetCircleButton(index)->FindDescendant(part)->activeInHierarchy())
                shown += Format("{0} ", part);
        }
        EXPECT_EQ(shown, shape.parts);
    }
    tooltip->CircleButtonAdd(nullptr, {}, 5, false, false, CIRCLE);
    EXPECT_FALSE(tooltip->GetCircleButton(5)) << "a circle needs a button";
    Wait(0.6);
    Shot("tooltip_shapes");

    tooltip->ToolTipButtonRemove(1);
    EXPECT_FALSE(tooltip->GetCircleButton(1));
    // Spin is on the screen again after this, while Shop, copied as 2 and 3, stays hidden.
    tooltip->ClearCopyBtn(true);
    EXPECT_TRUE(IsShown("Screen/Spin"));
    EXPECT_FALSE(IsShown("Screen/Shop"));
}

}  // namespace
