/*
 * Covers small layout helpers: keeping a widget inside a panel or the screen, shifting depths,
 * scaling, a curved move tween and a counting step. The fixture builds one tree anew for each
 * test, with a box of 100 by 100 in a panel of 400 by 200, and the expected numbers follow from
 * those sizes.
 */
#include <gtest/gtest.h>

#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "ui/toolkit/tween_bezier.h"
#include "ui/toolkit/ux_ex_utils.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/ui_helper.h"

namespace {

class Toolkit : public testing::Test {
protected:
    // The hidden widget is there to show that inactive children are handled too, and the panels
    // differ in which depth and sorting order they name.
    Handle<Node> root = FixtureBlueprint(R"(
        <UiRoot name="Root">
          <Panel name="Outer" size="400 200" depth="5" sortingOrder="1">
            <Widget name="Box" size="100 100" depth="4"><Widget name="Hidden" active="false" depth="9"/></Widget>
            <Panel name="Inherits"/>
            <Panel name="Inner" depth="7"/>
          </Panel>
        </UiRoot>)")
                            ->Instantiate();
    Handle<Node> box = root->Get("Outer/Box");
};

TEST_F(Toolkit, WidgetsAreKeptInsideTheEdgesThatAreNamed) {
    // From the centre, x may reach 200 - 50 - 10 = 140 and y 100 - 50 - 10 = 40, so the box stays
    // 10 clear of the edge. Top limits y alone and Right x alone. BottomLeft changes nothing, as
    // the box is out past the other two edges.
    const std::pair<Pivot, Vector2> cases[] = {{Pivot::Center, {140, 40}},
                                               {Pivot::Top, {900, 40}},
                                               {Pivot::Right, {140, 900}},
                                               {Pivot::BottomLeft, {900, 900}}};
    for (const auto& [pivot, expected] : cases) {
        box->set_localPosition({900, 900});
        UxExtensions::RestrictWithinPanel(box->GetComponent<UxWidget>(), pivot);
        EXPECT_LT((box->localPosition().xy() - expected).length(), 0.01f) << EnumName(pivot);
    }
    box->set_localPosition({-900, 900});
    UxExtensions::RestrictWithinScreen(root->GetComponent<UxRoot>(), box);
    // With the box's half size of 50 and the same 10 to spare, -580 and 300 correspond to a screen
    // reaching 640 sideways and 360 upwards.
    EXPECT_LT((box->localPosition().xy() - Vector2{-580, 300}).length(), 0.01f);
}

TEST_F(Toolkit, DepthsShiftAndKeepTheirOrder) {
    UxExtensions::ResetAllUxPanels(root->Get("Outer"), 200, "POPUP");
    EXPECT_EQ(root->Get<UxPanel>("Outer/Inherits")->drawOrder(), (DrawOrder{SortingLayer::POPUP, 201, 200}));
    EXPECT_EQ(root->Get<UxPanel>("Outer/Inner")->depth(), 202);
    // Works on the panels as the first call left them, not on the depths in the blueprint.
    UxExtensions::ResetAllUxPanels(root->Get("Outer"), 10, "POPUP");
    EXPECT_EQ(root->Get<UxPanel>("Outer")->depth(), 110);

    UxEx::UxExUtils::SetDepth(box, 20);
    // The box goes from 4 to 20, and the inactive child moves by the same 16, from 9 to 25, so it
    // stays in front.
    EXPECT_EQ(UxEx::UxExUtils::GetWidgetDepth(box), (std::vector{20, 25}));
}

TEST_F(Toolkit, AWidgetIsScaledFromItsNaturalSize) {
    const auto widget = box->GetComponent<UxWidget>();
    const std::tuple<Vector2, float, Vector2> cases[] = {
        {{101, 40}, 1.5f, {151, 60}}, {{100.5f, 40}, 1, {100.5f, 40}}, {{100.5f, 40}, 0, {100.5f, 40}}};
    for (const auto& [size, scale, expected] : cases) {
        widget->set_size(size);
        UxEx::UxExUtils::SetWidgetScale(widget, scale);
        EXPECT_EQ(widget->size(), expected) << scale;
    }
}

TEST_F(Toolkit, ABezierTweenCurvesAndCanBeReplayed) {
    TweenBezier::Begin(box, 1, {10, 10}, {20, 0});
    RunSeconds(2);
    EXPECT_EQ(box->localPosition(), (Vector3{20, 0}));
    UxExtensions::ResetUxTweenAll(root);
    RunSeconds(0.5);
    // Halfway, the curve from (0, 0) by way of (10, 10) to (20, 0) is at half the control point
    // plus a quarter of the end: (5 + 5, 5 + 0) = (10, 5). A straight move would have y at 0.
    EXPECT_LT((box->localPosition() - Vector3{10, 5}).length(), 0.01f);

    // With no duration the box is at its end at once and the tween is returned already disabled.
    EXPECT_FALSE(TweenBezier::Begin(box, 0, {}, {7, 7})->enabled());
    EXPECT_EQ(box->localPosition(), (Vector3{7, 7}));
}

TEST(UIHelper, ACountingStepNeverPassesItsEnd) {
    // The step is 10 towards the end, up or down. From 100 to 105 it would overshoot and stops at
    // 105; equal values stay put.
    const int cases[][3] = {{100, 105, 105}, {100, 200, 110}, {200, 100, 190}, {100, 100, 100}};
    for (const auto& [start, end, expected] : cases)
        EXPECT_EQ(UI::UIHelper::GetValueBetween_AtoB(start, end, 10), expected);
}

}  // namespace
