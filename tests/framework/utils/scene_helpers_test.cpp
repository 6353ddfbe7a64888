/*
 * Checks the helpers that create nodes, order their depths, scale effects, match cells to items
 * and run tweens or delayed calls. Each test builds a small tree, mostly with NodeWith, calls one
 * helper and reads the components. Where tweens or waiting are involved, RunSeconds supplies the
 * frames.
 */
#include <gtest/gtest.h>

#include "framework/utils/animation.h"
#include "framework/utils/collections.h"
#include "framework/utils/instances.h"
#include "framework/utils/sorting.h"
#include "framework/utils/wait_call.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/frames.h"

namespace {

using namespace Utils;

template <class T>
Handle<T> NodeWith(std::string name, Handle<Node> parent = nullptr) {
    return Node::Create(std::move(name), parent)->AddComponent<T>();
}

TEST(SceneHelpers, AnInstanceHasTheBlueprintsNameAndOneClickHandler) {
    const auto row = FixtureBlueprint(R"(<Node name="Row" at="5 5"/>)");
    row->name = "Row";
    const auto node = Instantiate(row, "UI");
    EXPECT_EQ(node->name, "Row");
    // The blueprint's own position of 5 5 is not taken over.
    EXPECT_EQ(node->localPosition(), Vector3());
    EXPECT_EQ(node->layer, Layers::kUI);
    EXPECT_FALSE(Instantiate(nullptr, "UI"));

    int sum = 0;
    const auto add = [&](Handle<Node> tapped) {
        sum += std::any_cast<int>(UxEventListener::Get(tapped)->parameter);
    };
    // The second registration replaces handler and parameter. The handler reads the parameter when
    // tapped, so if both were still attached the sum would be 20.
    for (const int value : {1, 10}) OnClickEventListener(node, {NoOwner, add}, value);
    UxEventListener::Get(node)->OnClick();
    EXPECT_EQ(sum, 10);
}

TEST(SceneHelpers, SubtreesAreRenumberedOrShifted) {
    const auto root = NodeWith<UxPanel>("Root");
    const auto outer = NodeWith<UxPanel>("Outer", root->node());
    const auto inner = NodeWith<UxPanel>("Inner", outer->node());
    const auto sprite = NodeWith<SpriteRenderer>("Sprite", root->node());
    const auto mask = NodeWith<SpriteMask>("Mask", root->node());
    outer->set_depth(2);
    sprite->sortingOrder = 3;

    // SetDepth2 keeps the distances: outer goes from 2 to 102 and the sprite from 3 to 103. The
    // mask's range has to move along, or it would no longer cover the sprite.
    SetDepth2(root->node(), 100, "POPUP");
    EXPECT_EQ((std::vector{root->depth(), outer->depth(), inner->depth(), sprite->sortingOrder}),
              (std::vector{100, 102, 102, 103}));
    EXPECT_TRUE(mask->Covers({SortingLayer::POPUP, sprite->sortingOrder}));

    // SetDepth ignores the old values and counts up from 10 in tree order.
    SetDepth(root->node(), 10, "UI");
    EXPECT_EQ((std::vector{root->depth(), outer->depth(), inner->sortingOrder(), sprite->sortingOrder}),
              (std::vector{10, 11, 12, 13}));
    EXPECT_EQ(sprite->sortingLayer, SortingLayer::UI);
}

TEST(SceneHelpers, AnEffectScalesAroundItsOwnNode) {
    const auto coins = NodeWith<ParticleSystem>("Coins");
    const auto sparks = NodeWith<ParticleSystem>("Sparks", coins->node());
    for (const auto& system : {coins, sparks}) system->node()->set_localPosition({10, 0, 0});
    sparks->startSpeed = {100, 200};
    // The effect's own node stays in place while its child moves from 10 to 20; the child's speed
    // doubles as well.
    SetParticleScale(coins, 2);
    EXPECT_EQ(coins->node()->localPosition().x, 10);
    EXPECT_EQ(sparks->node()->localPosition().x, 20);
    EXPECT_EQ(sparks->startSpeed.max, 400);
    StopAllParticles(coins->node());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST(SceneHelpers, CellsFollowTheirItems) {
    std::vector<std::string> cells;
    const auto add = [&](int item) { cells.push_back(std::to_string(item)); };
    CollectionSizeEqualing(cells, std::vector{4, 5, 6}, add);
    EXPECT_EQ(cells, (std::vector<std::string>{"4", "5", "6"}));

    std::string removed;
    // The callback has to shrink the list itself. Cells go from the end, so 6 is removed before 5.
    CollectionSizeEqualing(cells, std::vector{4}, add, [&](const std::string& cell) {
        cells.pop_back();
        removed += cell;
    });
    EXPECT_EQ(removed, "65");
    // A callback that adds nothing leads to a Fault rather than to an endless loop.
    EXPECT_THROW(CollectionSizeEqualing(cells, std::vector{1, 2}, [] {}), Fault);
    CollectionSizeEqualing(cells, std::vector<int>());
    EXPECT_TRUE(cells.empty());
}

TEST(SceneHelpers, ShowingOvershootsHidingDoesNotAndHandlersAddUp) {
    const auto tween = NodeWith<UxTweenScale>("Bg");
    std::string heard;
    const Action<> shown{NoOwner, [&] { heard += "s"; }};
    const Action<> hidden{NoOwner, [&] { heard += "h"; }};
    const auto scaleAt = [&](float factor) {
        // Sampling shows the curve at a chosen point without waiting for the tween to play.
        tween->Sample(factor, false);
        return tween->value().x;
    };
    SetScaleTween(true, tween, nullptr, {}, Vector3::All(1), shown, hidden);
    // At 0.8 the growing node is already larger than its final size of 1, while the shrinking one
    // below is at 0.2, on a straight line.
    EXPECT_FLOAT_EQ(scaleAt(0.8f), 1.1f);
    SetScaleTween(false, tween, nullptr, Vector3::All(1), {}, shown, hidden);
    EXPECT_NEAR(scaleAt(0.8f), 0.2f, 1e-5);
    RunSeconds(1);
    // Setting up the tween does not play it; it takes the restart to reach the end.
    EXPECT_EQ(heard, "");
    RestartTweenAlphaScale(tween->node());
    RunSeconds(0.2);
    // Showing added just the first handler and hiding just the second. Both stay attached, in the
    // order they were added.
    EXPECT_EQ(heard, "sh");
}

TEST(SceneHelpers, AFadeTakesThePlaceOfTheOneBefore) {
    const auto tip = Node::Create("Tip");
    const auto widget = NodeWith<UxWidget>("Text", tip);
    TweenAlpha(tip, 0, 2, 1);
    // The first fade leads to 0 and would be over by the end of the test, so a final alpha of 0.5
    // shows that it was replaced. At 0.4 seconds the new fade is still waiting.
    TweenAlpha(tip, 0.5f, 0.5f, 0.5f);
    RunSeconds(0.4);
    EXPECT_EQ(widget->alpha(), 1);
    RunSeconds(4);
    EXPECT_EQ(widget->alpha(), 0.5f);
}

TEST(WaitCall, CallsAtOnceOrLaterOrNever) {
    int calls = 0;
    const Action<> count{NoOwner, [&] { ++calls; }};
    // A negative delay calls at once, before any frame, which is why one call is counted before
    // time passes.
    WaitCall(-1, count);
    WaitCall(1, count);
    Ref<Job> stopped = WaitCall(1, count);
    // The stopped call must stay out even after its second is over, so the total is two and not
    // three.
    Job::Stop(stopped);
    EXPECT_EQ(calls, 1);
    RunSeconds(1.1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
