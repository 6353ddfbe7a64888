/*
 * Builds components from small blueprints or a bare shell, runs frames, and checks what they show:
 * where an animation restarts, which picture a sprite has reached, and how drawn lines are
 * measured and erased. Time comes from the frame helpers, so the results depend on how many frames
 * or seconds a test runs.
 */
#include <gtest/gtest.h>

#include "framework/canvas_painter.h"
#include "framework/components/markers.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/drawn.h"
#include "platform/widgets/ux_2d_sprite_animation_controller.h"
#include "platform/widgets/vector_line.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

TEST(AnimatorHelper, ReplaysFromItsStartFrameAfterTheWholeReplays) {
    const Handle<Node> logo = FixtureBlueprint(R"(
        <Widget name="Logo" Animator.controller="pop-in">
          <with class="AnimatorHelper" loopOrder="3" startFrame="6"/>
          <with class="DevComment" comment="Enters twice, then loops"/>
        </Widget>)")
                                  ->Instantiate();
    const auto animator = logo->GetComponent<Animator>();
    const auto note = logo->GetComponent<DevComment>();
    EXPECT_FALSE(note->enabled()) << "a note takes no frames";
    EXPECT_EQ(note->comment, "Enters twice, then loops");
    std::vector<long> restartFrames;
    ASSERT_TRUE(RunUntil([&, last = 0.f]() mutable {
        const float now = animator->normalizedTime();
        // Normalized time falls only when the animation jumps back. The exchange stores this
        // frame's time for the next comparison.
        if (now < std::exchange(last, now))
            restartFrames.push_back(std::lround(now * animator->stateLength() * 30));
        return restartFrames.size() == 3;
    }));
    // The first replay is whole and starts at 0; from the next one on, playing starts at frame 6.
    // Frames are counted at 30 a second.
    EXPECT_EQ(restartFrames, (std::vector<long>{0, 6, 6}));
}

TEST(SpriteAnimation, TakesItsDefaultTimeFromTheModel) {
    // The sprite names no time of its own, so it takes this one. One second is shared by two
    // pictures, so 0.6 seconds falls in the second half, on gem.
    DB::Game().slotSymbolAnimationTime.set_value(1);
    const auto node =
        FixtureBlueprint(R"(<Sprite name="Symbol" Ux2DSpriteAnimationController.sprite="coin, gem"/>)")
            ->Instantiate();
    RunSeconds(0.6);
    EXPECT_EQ(node->GetComponent<Ux2DSprite>()->sprite2D()->name, "gem");
}

TEST(CanvasPainter, KeepsItsLinesByTag) {
    const Handle<Node> canvas = MakeBareShell()->canvas;
    CanvasPainter& painter = CanvasPainter::instance();
    Handle<VectorLine> corner =
        painter.DrawLine2D("Pay", "Corner", 10, {{0, 0}, {100, 0}, {100, 100}, {0, 200}});
    const auto frame = painter.DrawRoundedRect2D("Frames", "Frame", 6, {-300, -100}, {-100, 100}, 30, 8);
    EXPECT_EQ(corner->node(), canvas->Find("Pay/Corner"));
    // The line is 10 wide and centred on its points, so its edge lies at 100 + 5 = 105.
    EXPECT_FLOAT_EQ(ExtentOf(*ItemsOf(corner).at(0).mesh).max.x, 105);
    // The corners are 200 apart in height, and half the width of 6 is added on both sides: 200 + 3
    // + 3 = 206.
    EXPECT_NEAR(ExtentOf(*ItemsOf(frame).at(0).mesh).height(), 206, 0.01);
    RunFrames();
    Shot("canvas_lines");

    painter.SetActiveLine("Frames", false);
    EXPECT_FALSE(frame->node()->activeSelf());
    // The line was drawn under Pay, so erasing it under Frames must leave it alone.
    painter.EraseLine("Frames", corner);
    ASSERT_TRUE(corner) << "it belongs to another tag";
    painter.EraseLine("Pay", corner);
    // Without a line, the whole tag is erased.
    painter.EraseLine("Frames");
    RunFrames();
    EXPECT_FALSE(corner || frame);
    // Erasing removes the line's node but keeps the tag's node, now empty.
    EXPECT_EQ(canvas->Get("Pay")->childCount(), 0);
}

}  // namespace
