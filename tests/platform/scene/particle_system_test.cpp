#include "platform/scene/particles/particle_system.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "support/frames.h"

namespace {

class ParticleTest : public testing::Test {
protected:
    // The world area that the first particle covers.
    Rect FirstQuad() {
        std::vector<DrawItem> items;
        system->Draw(items);
        const auto& vertices = items.at(0).mesh->vertices;
        return {vertices.at(0).position.xy(), vertices.at(2).position.xy()};
    }

    Handle<Node> node = Node::Create("Fx");
    Handle<ParticleSystem> system = node->AddComponent<ParticleSystem>();
};

TEST_F(ParticleTest, EmitsForItsDurationAndAgainOnActivationWithoutTheGamesChance) {
    Random::Script({0.25});
    system->loop = false;
    system->rate = 20;
    system->burst = 5;
    system->lifetime = {2};
    RunSeconds(1.5);
    EXPECT_EQ(system->particleCount(), 25);
    RunSeconds(1.6);
    EXPECT_FALSE(system->isPlaying());

    node->SetActive(false);
    node->SetActive(true);
    RunFrames();
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_EQ(Random::Value(), 0.25f);
}

TEST_F(ParticleTest, ALoopBurstsEveryRoundUpToItsLimitUntilStopped) {
    system->burst = 10;
    system->maxParticles = 25;
    system->lifetime = {5};
    RunSeconds(1.5);
    EXPECT_EQ(system->particleCount(), 20);
    RunSeconds(2);
    system->Stop();
    EXPECT_EQ(system->particleCount(), 25);
    RunSeconds(4);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, AParticleFliesInItsNodesUnitsAndMayStayBehind) {
    node->set_localScale(Vector3::All(0.5f));
    system->burst = 1;
    system->lifetime = {2};
    system->direction = {0};
    system->startSpeed = {100};
    system->gravity = 80;
    system->worldSpace = true;
    RunFrames(61);
    node->set_localPosition({1000, 0});
    EXPECT_NEAR(FirstQuad().center().x, 50, 0.01);
    EXPECT_NEAR(FirstQuad().center().y, -20, 0.01);
    EXPECT_NEAR(FirstQuad().width(), 16, 0.01);

    system->worldSpace = false;
    system->drag = 20;
    EXPECT_NEAR(FirstQuad().center().x, 1002.5, 0.01);
}

}  // namespace
