/*
 * Drives an animation component through simulated frames and checks where its node stands, when
 * its events fire and when it reports its end. Keys and events are queued first, and Play closes
 * them into a group that runs after the groups before it, following its own delay. The fixture
 * shares one node, a log of fired events and a count of endings among the steps of a test.
 */
#include "tables/common/go_animation.h"

#include <gmock/gmock.h>

#include "support/frames.h"
#include "support/incidents.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class GOAnimationTest : public testing::Test {
protected:
    Action<std::string> Record() {
        // Stores the animation's own clock at the moment of firing, so a test can check the time
        // as well as the order.
        return {NoOwner, [this](std::string msg) { fired.emplace_back(msg, anim->totalTime()); }};
    }

    // Must be declared before anim, whose initializer adds the component to this node.
    Handle<Node> node = Node::Create("Chip");
    Handle<GOAnimation> anim = node->AddComponent<GOAnimation>();
    std::vector<std::pair<std::string, float>> fired;
    int ended = 0;
};

TEST_F(GOAnimationTest, GroupsRunOneAfterAnotherWithTheirDelaysAndEvents) {
    anim->onAnimEnd = {NoOwner, [this](Handle<GOAnimation>) { ++ended; }};
    anim->AddPosAndRot(Vector3{1, 0, 0}, Quaternion(), 0.2f);
    anim->AddCallbackEvent(0.05f, Record(), "first");
    anim->Play(0);
    anim->AddPosition({1, 2, 0}, 0.3f);
    anim->AddCallbackEvent(0.1f, Record(), "second");
    // The first group lasts 0.2 s and the wait 0.5 s, so the second move runs from 0.7 to 1.0 s
    // and its event is due at 0.2 + 0.5 + 0.1 = 0.8 s.
    anim->Play(0.5f);
    EXPECT_EQ(anim->frameCount(), 3u);  // the move, the wait, the move

    RunSeconds(0.5);
    EXPECT_EQ(node->position(), (Vector3{1, 0, 0}));
    // Now at 0.85 s, halfway through the second move, where y is about 1 on its way from 0 to 2.
    RunSeconds(0.35);
    EXPECT_NEAR(node->position().y, 1, 0.05);
    RunSeconds(0.4);
    EXPECT_EQ(node->position(), (Vector3{1, 2, 0}));
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "first");
    EXPECT_NEAR(fired[0].second, 0.05, kFrame);
    EXPECT_EQ(fired[1].first, "second");
    EXPECT_NEAR(fired[1].second, 0.8, kFrame);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(anim->isPlay());
    EXPECT_FALSE(anim->enabled());
    EXPECT_EQ(anim->groupLevel(), 0);
}

TEST_F(GOAnimationTest, EulerOffsetsAddToTheAnglesEachFrameStartsFrom) {
    // Each offset is over half a turn, so turning the shorter way would pass through other angles.
    // The sum is 1030 degrees, which shows as 310.
    for (const float yaw : {300.f, 280.f, 250.f, 200.f})
        anim->AddPosAndRot(Vector3{}, Vector3{0, yaw, 0}, 0.1f);
    anim->Play(0);
    RunSeconds(0.25);
    // Halfway through the third frame: 580 plus half of 250 degrees.
    EXPECT_NEAR(node->eulerAngles().y, std::fmod(580 + 125, 360.f), 1.5);
    RunSeconds(0.25);
    EXPECT_NEAR(node->eulerAngles().y, std::fmod(1030.f, 360.f), 0.01);
}

TEST_F(GOAnimationTest, AFrameReachedExactlyStaysHeadUntilTheNextStep) {
    anim->AddPosition({6, 0, 0}, 6 * kFrame);
    anim->AddPosition({6, 6, 0}, 1);
    anim->Play(0);
    RunFrames(6);
    EXPECT_EQ(anim->frameCount(), 2u);
    EXPECT_NEAR(node->position().x, 6, 1e-4);
    // One more step drops the finished key and starts the next, which keeps x at 6.
    RunFrames(1);
    EXPECT_EQ(anim->frameCount(), 1u);
    EXPECT_EQ(node->position().x, 6);
}

TEST_F(GOAnimationTest, OnlyClearEndsWithTheListener) {
    anim->onAnimEnd = {NoOwner, [this](Handle<GOAnimation>) { ++ended; }};
    anim->AddPosition({1, 0, 0}, 1);
    anim->AddScale({2, 2, 2}, 1);
    anim->AddCallbackEvent(0.5f, Record(), "late");
    anim->Play(0);
    RunFrames(2);
    // Finish completes the last key but neither calls the end listener nor removes the waiting
    // event.
    anim->Finish();
    EXPECT_EQ(node->localScale(), (Vector3{2, 2, 2}));
    EXPECT_NE(node->position().x, 1);  // only the last frame jumps to its end
    EXPECT_EQ(anim->eventCount(), 1u);
    RunFrames(2);
    EXPECT_EQ(ended, 0);

    anim->AddPosition({1, 0, 0}, 1);
    anim->Play(0);
    // Destroy drops the waiting event and stays silent too, yet the component can be queued and
    // played again, as below.
    anim->Destroy();
    RunFrames(2);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(anim->eventCount(), 0u);

    anim->AddPosition({1, 0, 0}, 1);
    anim->Play(0);
    RunFrames(1);
    anim->Clear();
    RunFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(GOAnimationTest, TheEndListenerMayDestroyTheNode) {
    // The listener removes the node that owns the running animation, so the component must not
    // rely on either after this call.
    anim->onAnimEnd = {NoOwner, [](Handle<GOAnimation> done) { done->node()->Destroy(); }};
    anim->AddPosition({1, 0, 0}, 0.1f);
    anim->Play(0.2f);
    RunSeconds(0.2);
    EXPECT_EQ(node->position().x, 0);  // still waiting out the delay
    RunSeconds(0.5);
    EXPECT_FALSE(node);
}

TEST_F(GOAnimationTest, ThePathEndsAtTheLastPositionKey) {
    node->set_position({3, 3, 3});
    anim->AddScale({2, 2, 2}, 1);
    // With no position key queued, the path ends where the node stands now.
    EXPECT_EQ(anim->GetLastPathPosition(), (Vector3{3, 3, 3}));
    anim->AddPosition({1, 0, 0}, 1);
    anim->AddRotation(Quaternion::Euler({0, 90, 0}), 1);
    EXPECT_EQ(anim->GetLastPathPosition(), (Vector3{1, 0, 0}));
}

TEST_F(GOAnimationTest, PlayWithNothingQueuedOnlyOpensTheNextGroup) {
    anim->Play(0);
    EXPECT_EQ(anim->groupLevel(), 1);
    EXPECT_FALSE(anim->isPlay());
}

}  // namespace
