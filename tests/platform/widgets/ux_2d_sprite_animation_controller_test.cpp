/*
 * Checks which sprite an animation shows over time and how it lines up frames of differing shape.
 * The fixture puts four sprites named "0" to "3" on an inactive node, and activating that node
 * starts the playing. Watch turns the passing time into a string of names to compare.
 */
#include "platform/widgets/ux_2d_sprite_animation_controller.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

class SpriteAnimationTest : public testing::Test {
protected:
    SpriteAnimationTest() {
        node->SetActive(false);
        node->set_localPosition({5, 7});
        player = node->AddComponent<Ux2DSpriteAnimationController>();
        for (const char* name : {"0", "1", "2", "3"}) {
            player->sprite.push_back(Sprite::Of(New<Texture>(40, 40)));
            player->sprite.back()->name = name;
        }
    }

    // The frames shown now and after each of the next half seconds.
    std::string Watch(int count) {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            // Looks in the middle of each half second, well away from the moments when the frame
            // changes.
            RunSeconds(0.25);
            shown += widget->sprite2D()->name;
            RunSeconds(0.25);
        }
        return shown;
    }

    Handle<Node> node = Node::Create("Symbol");
    Handle<Ux2DSprite> widget = node->AddComponent<Ux2DSprite>();
    Handle<Ux2DSpriteAnimationController> player;
};

TEST_F(SpriteAnimationTest, LoopsOrKeepsItsLastFrameAndRestartsOnActivation) {
    player->loop = true;
    node->SetActive(true);
    EXPECT_EQ(Watch(6), "012301");

    Ux2DSpriteAnimationController::defaultPlayTime() = [] { return 4.f; };
    player->loop = false;
    node->SetActive(false);
    node->SetActive(true);
    // Four seconds over four frames gives one second each, so each name is seen twice; without
    // looping the last one then stays.
    EXPECT_EQ(Watch(10), "0011223333");
    EXPECT_FALSE(player->isPlay());

    player->loop = true;
    // The player's own time wins over the default of 4 set above, so frames last half a second
    // again.
    player->playTime = 2;
    player->StopAndSatartAni();
    EXPECT_EQ(Watch(6), "012301");
}

TEST_F(SpriteAnimationTest, AFrameOfAnotherSizeAndPivotIsMovedIntoLine) {
    player->sprite[1]->size = {60, 20};
    player->sprite[1]->pivot = {0, 1};
    node->SetActive(true);
    EXPECT_EQ(node->localPosition(), (Vector3{5, 7}));
    player->SpriteAnimation(1);
    EXPECT_EQ(widget->size(), (Vector2{60, 20}));
    // The pivot point stays at (5, 7) while the node moves to the sprite's middle: half of 60 to
    // the right and half of 20 down.
    EXPECT_EQ(node->localPosition(), (Vector3{35, -3}));
}

}  // namespace
