/*
 * Covers both ways of animating a value: tween components that sit on a node, and free-standing
 * Tween objects made by Tweens. The fixture has a node with a Lamp under a parent, and a counter
 * that finish handlers increase. The tests step simulated time, compare the value with one worked
 * out by hand and check that finishing is announced exactly as often as it should be, also when
 * handlers replay, kill or destroy things.
 */
#include "platform/scene/tweens/tweens.h"

#include <gmock/gmock.h>

#include "platform/core/scheduler.h"
#include "platform/scene/lamp.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "support/frames.h"
#include "support/incidents.h"

using testing::ElementsAre;

namespace {

class TweenTest : public testing::Test {
protected:
    Action<> Count() {
        return {NoOwner, [this] { ++count; }};
    }
    float x() const { return node->localPosition().x; }

    // Moves the node from x = 0 to 100 at an even pace, so x reads as percent of the way. Its
    // finish handler is added first and so runs before those that tests add.
    Handle<UxTweenPosition> Slide(float seconds) {
        const auto tween = UxTweenPosition::Begin(node, seconds, {100, 0});
        tween->onFinished.Add(Count());
        return tween;
    }

    Handle<Node> parent = Node::Create("Parent");
    Handle<Node> node = Node::Create("Node", parent);
    Handle<Lamp> lamp = node->AddComponent<Lamp>();
    int count = 0;
};

TEST(Ease, EveryEaseJoinsItsEndsWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step jumps by design. For the others, neighbouring samples a thousandth apart may differ
        // by 0.02 at most.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02) << EnumName(ease) << i;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack overshoots its goal by a tenth before settling.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 1e-3);
}

TEST_F(TweenTest, AComponentWaitsPlaysAndDisablesItself) {
    const auto tween = Slide(1);
    tween->delay = 0.5f;
    RunSeconds(1);
    // Half of the second went to the delay, which leaves half the way.
    EXPECT_NEAR(x(), 50, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(x(), 100);
    EXPECT_FALSE(tween->enabled());
    RunSeconds(1);
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, ARewoundComponentPlaysTheWholeWayInEitherDirection) {
    const auto tween = Slide(1);
    RunSeconds(0.75);
    tween->PlayReverse();
    RunSeconds(0.25);
    EXPECT_NEAR(x(), 50, 0.01);

    for (const bool forward : {true, false, false, true}) {
        tween->ResetToBeginning();
        tween->Play(forward);
        // Play places the node at the start of its direction at once, without a frame, even when
        // the direction has just changed.
        EXPECT_EQ(x(), forward ? 0 : 100);
        RunSeconds(1);
        EXPECT_EQ(x(), forward ? 100 : 0);
    }
    // One finish for each round of the loop; the reversed run before it never arrived.
    EXPECT_EQ(count, 4);
}

TEST_F(TweenTest, LoopsAndPingPongsNeverFinish) {
    const auto tween = Slide(1);
    tween->style = UxTween::Style::Loop;
    RunSeconds(2.25);
    EXPECT_NEAR(x(), 25, 0.01);
    tween->style = UxTween::Style::PingPong;
    RunSeconds(1);
    // The style change keeps the progress: from 25 up to 100 takes 0.75 seconds, and the remaining
    // 0.25 leads back to 75.
    EXPECT_NEAR(x(), 75, 0.01);
    RunSeconds(0.85);
    // Down to 0 in 0.75 seconds, then up again for 0.1.
    EXPECT_NEAR(x(), 10, 0.01);
    EXPECT_EQ(count, 0);
}

TEST_F(TweenTest, EachKindWritesItsOwnValue) {
    parent->set_localScale(Vector3::All(2));
    UxTweenAlpha::Begin(node, 1, 0);
    UxTweenWidth::Begin(node, 1, 30);
    UxTweenRotation::Begin(node, 1, {0, 0, -900});
    // The goal is in world units: 40 is 20 inside the parent of scale 2, and half of that is 10.
    UxTweenPosition::Begin(node, 1, {40, 0}, true);
    // Half a second is 0.8 of this duration, where the curve gives 1.1. Values above 1 are not cut
    // off, so the scale is 1 + 1.1 = 2.1.
    UxTweenScale::Begin(node, 0.625f, Vector3::All(2))->curve = Curve::Parse("0 0, 0.8 1.1, 1 1");
    RunSeconds(0.5);
    EXPECT_NEAR(lamp->color.a, 0.5, 1e-4);
    EXPECT_EQ(lamp->size, (Vector2{20, 20}));
    // Half of -900 is -450, which reads back as 270.
    EXPECT_NEAR(node->localEulerAngles().z, 270, 0.01);
    EXPECT_NEAR(x(), 10, 0.01);
    EXPECT_NEAR(node->localScale().x, 2.1, 1e-3);

    // Without a duration the value is written inside Begin and the component is already disabled
    // on return.
    EXPECT_FALSE(UxTweenColor::Begin(node, 0, Color::Black())->enabled());
    EXPECT_EQ(lamp->color, Color::Black());
}

TEST_F(TweenTest, ATransformTweenFollowsItsGoalAndOutlivesIt) {
    const Handle<Node> goal = Node::Create("Goal");
    const auto tween = UxTweenTransform::Begin(node, 1, goal);
    tween->onFinished.Add(Count());
    RunSeconds(0.25);
    goal->set_localPosition({80, 0});
    RunSeconds(0.25);
    // The goal's position is read again as the tween runs, so halfway there means half of the new
    // 80.
    EXPECT_NEAR(x(), 40, 0.01);
    // Losing the goal must not keep the tween from finishing.
    goal->Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, BoundHandlersAreClonedAndCanBeReplaced) {
    const auto tween = node->AddComponent<UxTweenScale>();
    Fields::Of(*tween).Find("onFinished")->Parse("Hear(done)", {node, node, nullptr});
    tween->OnFieldsChanged();
    // The copy is made before the handler is replaced, so it keeps the parsed one, bound to its
    // own Lamp. On the original, announcing field changes again must not bring the parsed handler
    // back.
    const Handle<Node> copy = node->Clone();
    tween->onFinished.Set(Count());
    tween->OnFieldsChanged();
    RunSeconds(1);
    EXPECT_THAT(copy->GetComponent<Lamp>()->heard, ElementsAre("done"));
    EXPECT_THAT(lamp->heard, ElementsAre());
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, AFinishHandlerMayReplayOrDestroy) {
    const auto tween = Slide(0.5f);
    // The counter is already increased when this runs. The first finish replays, and the second
    // replays and then destroys the tween's own node from inside its handler.
    tween->onFinished.Add(NoOwner, [=, this] {
        tween->Replay();
        if (count == 2) parent->Destroy();
    });
    RunSeconds(2);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(node);
}

TEST_F(TweenTest, AComponentWithNothingToFadeFailsOnce) {
    ExpectFault("Parent has no alpha");
    const auto tween = parent->AddComponent<UxTweenAlpha>();
    RunFrames();
    // Disabling itself after the fault keeps the component from failing again in each frame.
    EXPECT_FALSE(tween->enabled());
}

// Takes both arguments by value because the coroutine outlives the expression that starts it.
Routine Await(Tween tween, Action<> then) {
    co_yield tween.WaitForCompletion();
    then();
}

TEST_F(TweenTest, ATweenStartsFromWhereItsDelayLeavesItAndCanBeAwaited) {
    node->SetActive(false);
    Scheduler::Start(Await(Tweens::LocalMove(node, {120, 0}, 1).SetDelay(0.5f), Count()));
    // Moved after the tween was made but during its delay, so the start is 20. Halfway through,
    // the default ease has covered three quarters: 20 + 100 * 0.75 = 95. An inactive node doesn't
    // hold it up.
    node->set_localPosition({20, 0});
    RunSeconds(1);
    EXPECT_NEAR(x(), 95, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(x(), 120);
    // The waiting routine resumes one frame after the value has arrived.
    EXPECT_EQ(count, 0);
    RunFrames();
    EXPECT_EQ(count, 1);

    Tweens::Alpha(node, 0.5f, 0).OnComplete(Count());
    RunFrames();
    EXPECT_EQ(lamp->color.a, 0.5f);
    EXPECT_EQ(count, 2);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    Tweens::LocalMove(node, {100, 0}, 1).SetEase(Ease::Linear).OnComplete(Count());
    const Tween other = Tweens::Scale(parent, Vector3::All(3), 1).SetDelay(5).OnComplete(Count());
    RunSeconds(0.5);
    // Only tweens on this node stop, where they are and without a completion call.
    Tweens::Kill(node);
    RunSeconds(1);
    EXPECT_NEAR(x(), 50, 0.01);
    EXPECT_EQ(count, 0);

    // Completing jumps to the end value even from within the delay. The second call finds the
    // tween over and must not count again.
    other.Kill(true);
    other.Kill(true);
    EXPECT_EQ(parent->localScale().x, 3);
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, ASequenceJoinsAndAppends) {
    // The jump and the joined scale start together, then come the pause from 1 to 1.5 seconds and
    // the way back until 2.5.
    Tweens::Sequence(NoOwner)
        .Append(Tweens::Jump(node, {100, 0}, 40, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(node, Vector3::All(0.5f), 0.5f))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMove(node, {}, 1))
        .OnComplete(Count());
    RunSeconds(0.5);
    EXPECT_NEAR(node->position().y, 40, 0.01);
    EXPECT_EQ(node->localScale().x, 0.5f);
    RunSeconds(1.5);
    // Half a second into the way back, the default ease has covered three quarters of it, from 100
    // to 25. Its start was read when its turn came, not when the sequence was built.
    EXPECT_NEAR(x(), 25, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, TweensDieWithTheirTargetOrAtAFaultAndFreeTheirWaiters) {
    ExpectFault("broken step");
    const Action<> fail = [] { ADD_FAILURE(); };
    const Tween tweens[] = {
        Tweens::Value(lamp.get(), 0, 1, 1, [this](float) { node->Destroy(); }).OnComplete(fail),
        Tweens::Sequence(NoOwner).AppendInterval(1).Append(Tweens::Move(node, {1, 1}, 1)).OnComplete(fail),
        Tweens::Value(NoOwner, 0, 1, 1, [](float) { throw Fault("broken step"); }).OnComplete(fail),
    };
    for (const Tween& tween : tweens) Scheduler::Start(Await(tween, Count()));
    RunFrames(2);
    // Waiters are released though nothing completed, and the sequence ends with its target instead
    // of sitting out its pause.
    EXPECT_EQ(count, 3);
    // Long enough for a completion call that wrongly survived to show up.
    RunSeconds(3);
}

}  // namespace
