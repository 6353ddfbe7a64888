/*
 * Checks what widgets and panels get from the rectangles around them: alpha, drawing order,
 * clipping, anchored edges and bounds. Each test builds a small tree under a fresh UxRoot and
 * compares results in the root's units. Anchors follow a changed size during frames, so the tests
 * call RunFrames between a change and its check.
 */
#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_texture.h"
#include "support/frames.h"

namespace {

class UxRectTest : public testing::Test {
protected:
    // Carries the local rectangle into the root's space and encloses it there, so positions and
    // scales on the way are included.
    Rect Placed(Handle<UxRect> rect) const {
        return UxMath::Enclose(rect->localRect(), UxMath::RelativeTransform(rect->node(), root));
    }

    const Handle<Node> root = MakeWidget<UxRoot>(nullptr, "UI Root")->node();
};

TEST_F(UxRectTest, AlphaAndOrderAreInheritedAndFollowReparenting) {
    const auto window = MakeWidget<UxPanel>(
        root, "Window",
        {{"alpha", "0.5"}, {"depth", "100"}, {"sortingLayer", "POPUP"}, {"sortingOrder", "7"}});
    const auto list = MakeWidget<UxPanel>(window->node(), "List", {{"sortingOrder", "8"}});
    list->node()->AddComponent<UxWidget>()->set_alpha(0.5f);
    const auto fill =
        MakeWidget<UxTexture>(Node::Create("Plain", list->node()), "Fill",
                              {{"solid", "true"}, {"color", "#ff0000"}, {"alpha", "0.5"}, {"depth", "3"}});

    const DrawItem item = ItemsOf(fill).at(0);
    // Four factors meet here: 0.5 from the window, 0.5 from the widget on the list's node and 0.5
    // from the texture make 0.125. The list overrides the sorting order with 8 but takes layer and
    // depth from the window, and the plain node between does not break the chain.
    EXPECT_EQ(item.tint, (Color{1, 0, 0, 0.125f}));
    EXPECT_EQ(item.order, (DrawOrder{SortingLayer::POPUP, 8, 100, 3}));

    window->set_alpha(0);
    EXPECT_TRUE(ItemsOf(fill).empty());
    fill->node()->SetParent(root);
    EXPECT_EQ(fill->finalAlpha(), 0.5f);
    EXPECT_FALSE(fill->panel());
}

TEST_F(UxRectTest, NestedClipsIntersectAndStayPutWhileScrolling) {
    const auto outer = MakeWidget<UxPanel>(root, "Outer", {{"clip", "hard"}, {"size", "200 200"}});
    const auto inner = MakeWidget<UxPanel>(outer->node(), "Inner", {{"clip", "soft"}, {"size", "400 100"}});
    const auto row = MakeWidget<UxWidget>(inner->node(), "Row", {{"size", "50 20"}});
    int moves = 0;
    inner->onClipMove.Add(NoOwner, [&moves] { ++moves; });
    EXPECT_TRUE(row->isVisible());

    inner->node()->set_localPosition({0, 70});
    // The node goes up by 70 and the clip back down by 70, so the clip still covers -50 to 50
    // while the row, now at 60 to 80, has left it. Setting the same offset twice must count as one
    // move.
    inner->set_clipOffset({0, -70});
    inner->set_clipOffset({0, -70});
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(row->isVisible());
    EXPECT_TRUE(inner->IsVisible(root->TransformPoint({99, -49})));
    EXPECT_FALSE(inner->IsVisible(root->TransformPoint({101, 0})));
    EXPECT_FALSE(inner->IsVisible(root->TransformPoint({0, 51})));
    // The left and right edges come from the hard outer clip, which is narrower, and the upper and
    // lower ones from the soft inner clip. The softness of 8 is converted to world units.
    EXPECT_EQ(inner->worldClip()->softness.x, 0);
    EXPECT_FLOAT_EQ(inner->worldClip()->softness.y, 8 * UxRoot::kUnitsPerPixel);
}

TEST_F(UxRectTest, AnchorsStretchMoveAndFollowEvenUnderAScaleOfZero) {
    const auto box = MakeWidget<UxWidget>(root, "Box", {{"size", "200 100"}});
    box->node()->set_localScale({});
    const auto back = MakeWidget<UxWidget>(box->node(), "My Back", {{"fill", "10 5"}, {"pivot", "TopLeft"}});
    const auto badge = MakeWidget<UxWidget>(
        box->node(), "Badge", {{"size", "20 20"}, {"left", "../My Back right 4"}, {"top", "-2"}});
    const auto corner =
        MakeWidget<UxWidget>(root, "Corner", {{"size", "10"}, {"right", "screen"}, {"bottom", "screen 6"}});
    EXPECT_EQ(back->size(), (Vector2{180, 90}));

    box->set_width(300);
    RunFrames();
    box->node()->set_localScale({1, 1, 1});
    // The box now reaches from -150 to 150, so the back, 10 in from each side, ends at 140. The
    // badge starts 4 further on, at 144, and its top is 2 below the box's top at 50. These must
    // come out right although the anchors ran while the scale was zero.
    EXPECT_EQ(Placed(back), (Rect{{-140, -45}, {140, 45}}));
    EXPECT_EQ(Placed(badge), (Rect{{144, 28}, {164, 48}}));
    EXPECT_EQ(Placed(corner), (Rect{{630, -354}, {640, -344}}));

    UxMath::MoveRect(*badge, 6, 0);
    const Handle<Node> copy = box->node()->Clone(root);
    copy->GetComponent<UxWidget>()->set_width(100);
    RunFrames();
    // The move by 6 has become part of the anchor: 140 + 4 + 6 = 150. The clone's badge follows
    // the clone's own back, which ends at 40, so it starts at 50.
    EXPECT_EQ(Placed(badge).min.x, 150);
    EXPECT_EQ(Placed(copy->Get<UxWidget>("Badge")).min.x, 50);
}

TEST_F(UxRectTest, AnchorsToAChildOrInACircleComeToRest) {
    const auto bubble = MakeWidget<UxWidget>(root, "Bubble");
    const auto label = MakeWidget<UxLabel>(bubble->node(), "Label", {{"text", "Hello"}});
    bubble->SetAnchor(label->node(), -10, -5, 30, 5);
    const auto a = MakeWidget<UxWidget>(root, "A");
    const auto b = MakeWidget<UxWidget>(root, "B");
    a->SetAnchor(b->node());
    b->SetAnchor(a->node());

    label->set_text("Hello again");
    RunFrames(3);
    // The margins of 10 and 30 add up to 40. Moving the bubble would carry its child along, so it
    // must take the new width without drifting from its place.
    EXPECT_EQ(bubble->width(), label->width() + 40);
    EXPECT_EQ(bubble->node()->localPosition(), Vector3());

    label->node()->Destroy();
    RunFrames(2);
    EXPECT_FALSE(bubble->isAnchored());
}

TEST_F(UxRectTest, BoundsSkipHiddenNodesAndStopAtClips) {
    const Handle<Node> group = Node::Create("Group", root);
    group->set_localPosition({360, 0});
    EXPECT_EQ(UxMath::CalculateRelativeWidgetBounds(root, group), Rect::Around({360, 0}, {}));

    MakeWidget<UxWidget>(group, "Wide", {{"size", "100 10"}, {"pivot", "Left"}})
        ->node()
        ->set_localScale({2, 2, 1});
    MakeWidget<UxWidget>(group, "Hidden", {{"size", "1000 10"}})->node()->SetActive(false);
    const auto view = MakeWidget<UxPanel>(group, "View", {{"clip", "hard"}, {"size", "20 60"}});
    MakeWidget<UxWidget>(view->node(), "Content", {{"size", "20 5000"}});

    // The doubled scale stretches the wide widget to 200, and the view's clip cuts the content of
    // 5000 down to 60. The hidden widget, 1000 wide, counts only when all nodes are searched.
    EXPECT_EQ(UxMath::CalculateRelativeWidgetBounds(group), (Rect{{-10, -30}, {200, 30}}));
    EXPECT_EQ(UxMath::CalculateRelativeWidgetBounds(group, Search::All).width(), 1000);
    EXPECT_NEAR(UxMath::CalculateAbsoluteWidgetBounds(group).max.x, 560 / 360.f, 1e-5);
}

}  // namespace
