/*
 * Casts rays at box colliders, first straight along z from the origin and then through a
 * perspective camera. The boxes are placed so that each one that must be skipped would otherwise
 * be the nearest hit or an extra one.
 */
#include "platform/scene/physics.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"

namespace {

Handle<Node> Box(std::string name, Vector3 at, Vector3 size) {
    const Handle<Node> node = Node::Create(std::move(name));
    node->set_position(at);
    node->AddComponent<BoxCollider>()->set_size(size);
    return node;
}

}  // namespace

TEST(Physics, PicksTheNearestOfWhatIsThereAndNotMasked) {
    const Handle<Node> far = Box("far", {0, 0, 9}, {2, 2, 2});
    const Handle<Node> near = Box("near", {0, 0, 4}, {2, 2, 0});
    Box("behind", {0, 0, -4}, {2, 2, 2});
    Box("hidden", {0, 0, 1}, {2, 2, 2})->SetActive(false);
    // Scaled to nothing on each axis, it can't be hit. The near box is flat along z only and still
    // can.
    Box("collapsed", {0, 0, 1}, {2, 2, 2})->set_localScale({});
    near->set_localScale({1, 1, 0});
    far->layer = 8;

    EXPECT_EQ(Physics::RaycastAll({}).size(), 2u);
    EXPECT_EQ(Physics::Raycast({}).value().node, near);
    // The mask leaves out the near box; the far one's front face is at 9 - 1 = 8.
    EXPECT_FLOAT_EQ(Physics::Raycast({}, Layers::MaskOf(8)).value().distance, 8);
    // The boxes reach only 1 to the side.
    EXPECT_FALSE(Physics::Raycast({{1.1f, 0, 0}}));
}

TEST(Physics, PicksATurnedBoxThroughAPerspectiveCamera) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->set_position({0, 6, -3});
    camera->node()->set_eulerAngles({65, 0, 0});
    // A thin strip laid on the ground and turned 45 degrees, so a wrong order or direction of
    // turning would miss the point tested.
    Box("area", {1, 0, 0}, {2, 0.2f, 0})->set_eulerAngles({90, 45, 0});
    // Projects a point to the screen and casts back through it, so the hit must land on the same
    // point.
    const auto pickAt = [&](Vector3 point) {
        return Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(point).xy()));
    };

    const Vector3 onIt{1.6f, 0, -0.6f};
    EXPECT_LT((pickAt(onIt).value().point - onIt).length(), 1e-3f);
    // The mirrored point lies across the strip, whose half width is only 0.1.
    EXPECT_FALSE(pickAt({1.6f, 0, 0.6f}));
}
