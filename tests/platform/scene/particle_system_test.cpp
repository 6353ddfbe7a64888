/*
 * Checks particle systems by count, by position and finally by picture. The fixture holds one
 * system on one node and measures the quad drawn for its first particle, so motion can be compared
 * with worked-out values. The picture test sets up three effects from texts through the field
 * table and counts bright pixels in each third of the screen.
 */
#include "platform/scene/particles/particle_system.h"

#include <gtest/gtest.h>

#include "platform/assets/resources.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_root.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

class ParticleTest : public testing::Test {
protected:
    // The world area that the first particle covers.
    Rect FirstQuad() {
        std::vector<DrawItem> items;
        system->Draw(items);
        const auto& vertices = items.at(0).mesh->vertices;
        // Vertices 0 and 2 are opposite corners of the quad. The checked access throws if nothing
        // was drawn.
        return {vertices.at(0).position.xy(), vertices.at(2).position.xy()};
    }

    Handle<Node> node = Node::Create("Fx");
    Handle<ParticleSystem> system = node->AddComponent<ParticleSystem>();
};

TEST_F(ParticleTest, EmitsForItsDurationAndAgainOnActivationWithoutTheGamesChance) {
    // The scripted value must still be there at the end, which shows that particles draw their
    // chance from elsewhere.
    Random::Script({0.25});
    system->loop = false;
    system->rate = 20;
    system->burst = 5;
    system->lifetime = {2};
    RunSeconds(1.5);
    // The emission lasts one second: 5 from the burst and 20 from the rate. With a lifetime of 2
    // seconds none has died yet. The last is born at 1 second and gone by 3, before the next check
    // at 3.1.
    EXPECT_EQ(system->particleCount(), 25);
    RunSeconds(1.6);
    EXPECT_FALSE(system->isPlaying());

    node->SetActive(false);
    node->SetActive(true);
    RunFrames();
    // Activation begins a new run with its burst; one frame at this rate is too short to add
    // another particle.
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_EQ(Random::Value(), 0.25f);
}

TEST_F(ParticleTest, ALoopBurstsEveryRoundUpToItsLimitUntilStopped) {
    system->burst = 10;
    system->maxParticles = 25;
    system->lifetime = {5};
    RunSeconds(1.5);
    // Bursts come at 0 and 1 second. The one at 2 seconds finds room for only 5 of its 10.
    EXPECT_EQ(system->particleCount(), 20);
    RunSeconds(2);
    // Stopping ends emission but lets living particles finish. Otherwise the places freed after 5
    // seconds would be filled again and the system would never come to rest.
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
    // The first frame emits the particle and the other sixty age it by one second.
    RunFrames(61);
    node->set_localPosition({1000, 0});
    // The particle stayed behind when the node moved. Its units are halved by the node's scale:
    // 100 * 0.5 = 50 across, and a fall of 80 / 2 * 0.5 = 20.
    EXPECT_NEAR(FirstQuad().center().x, 50, 0.01);
    EXPECT_NEAR(FirstQuad().center().y, -20, 0.01);
    EXPECT_NEAR(FirstQuad().width(), 16, 0.01);

    // Position follows from age and current settings, so changes show without another frame. Drag
    // 20 limits the flight to about 100 / 20 = 5 units, halved to 2.5 and added to the node's
    // 1000.
    system->worldSpace = false;
    system->drag = 20;
    EXPECT_NEAR(FirstQuad().center().x, 1002.5, 0.01);
}

using Settings = std::map<std::string, std::string>;

void AddEffect(Handle<Node> root, Vector2 at, const Settings& settings) {
    const Handle<Node> node = Node::Create("Fx", root);
    node->set_localPosition(Vector3::From(at));
    const Fields fields = Fields::Of(*node->AddComponent<ParticleSystem>());
    // Texts go through the same parsing as fields in markup; the pack is passed so that sprite
    // names can be resolved.
    for (const auto& [name, text] : settings) fields.Find(name)->Parse(text, {node, root, Resources::pack()});
}

TEST(ParticlePicture, CoinsSparklesAndConfetti) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = Color::Rgb(0x200840);
    const Handle<Node> root = Node::Create("UI Root");
    root->AddComponent<UxRoot>();
    // The three effects sit left, centre and right, one for each third counted below.
    AddEffect(root, {-420, -250},
              {{"sprites", "coin"},
               {"rate", "40"},
               {"lifetime", "2"},
               {"direction", "78 102"},
               {"startSpeed", "800 1150"},
               {"gravity", "1200"},
               {"startSize", "40 64"},
               {"flip", "300 700"},
               {"startAngle", "-30 30"}});
    AddEffect(root, {0, 0},
              {{"sprites", "sparkle"},
               {"rate", "50"},
               {"shape", "Ring"},
               {"area", "260"},
               {"startSpeed", "0 40"},
               {"startSize", "30 80"},
               {"sizeOverLife", "0 0, 0.4 1, 1 0"},
               {"spin", "-90 90"},
               {"colors", "#ffe080, #ffffff"},
               {"shader", "Additive"}});
    AddEffect(root, {420, 370},
              {{"rate", "70"},
               {"area", "340 0"},
               {"lifetime", "4"},
               {"prewarm", "true"},
               {"startSpeed", "50 150"},
               {"gravity", "400"},
               {"drag", "2"},
               {"startSize", "10 16"},
               {"spin", "-200 200"},
               {"flip", "300 600"},
               {"colors", "#ff4080, #40c0ff, #ffd040, #60e060"}});
    RunSeconds(1.6);
    Shot("particles");

    const Image picture = TakePicture();
    std::array<int, 3> litByThird{};
    // A pixel has four bytes and the second, green, is tested. The background's green is 8, far
    // below 100, so only particles count. In a picture 900 wide, column 450 gives 450 * 3 / 900 =
    // 1, the middle third.
    for (size_t i = 0; i < picture.pixels().size() / 4; ++i)
        litByThird[i % picture.width() * 3 / picture.width()] += picture.pixels()[4 * i + 1] > 100;
    for (const int lit : litByThird) EXPECT_GT(lit, 2000);
}

}  // namespace
