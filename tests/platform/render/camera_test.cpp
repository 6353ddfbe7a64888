/*
 * Checks the camera's conversions between world, viewport and screen, the choice of the main
 * camera, and how a Letterbox reshapes cameras. Screen points count in pixels from the lower left
 * of a 1280 by 720 screen, with the depth from the camera as z. Points are compared by distance,
 * which leaves room for rounding.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/letterbox.h"
#include "platform/scene/node.h"
#include "support/frames.h"

namespace {

Handle<Camera> AddCamera(Handle<Node> parent = nullptr) {
    return Node::Create("Camera", parent)->AddComponent<Camera>();
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT((actual - expected).length(), 0.01f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(CameraTest, TheInterfaceCameraShowsDesignPixelsWhateverItsScale) {
    const auto root = Node::Create("UI Root");
    root->set_localScale(Vector3::All(2 / Screen::kSize.y));
    const auto camera = AddCamera(root);
    camera->orthographic = true;

    // The screen's middle is (640, 360), so the design offset (100, 50) lands on (740, 410): one
    // design unit is one pixel in spite of the root's scale.
    ExpectNear(camera->WorldToScreenPoint(root->TransformPoint({100, 50, 0})), {740, 410, 0});
    ExpectNear(camera->ScreenToWorldPoint({1280, 720, 3}), {Screen::kAspect, 1, 3});
    const Ray ray = camera->ScreenPointToRay({640, 0});
    ExpectNear(ray.origin, {0, -1, camera->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST(CameraTest, PerspectiveConversionsAgreeWithOneAnother) {
    const auto camera = AddCamera();
    camera->fieldOfView = 90;
    camera->set_aspect(2);
    // At 90 degrees the view is 2 high either way at depth 2, and 4 wide with aspect 2: x = 4 is
    // the right edge, 1, and y = 1 gives (1 / 2 + 1) / 2 = 0.75.
    ExpectNear(camera->WorldToViewportPoint({4, 1, 2}), {1, 0.75f, 2});

    camera->node()->set_position({1, 6, -4});
    camera->node()->set_eulerAngles({65, 20, 0});
    camera->rect = {{0.25f, 0}, {1, 0.5f}};
    const Vector3 chip{2, 0, 0.5f};
    const Vector3 onScreen = camera->WorldToScreenPoint(chip);
    ExpectNear(camera->ScreenToWorldPoint(onScreen), chip);
    const Ray ray = camera->ScreenPointToRay(onScreen.xy());
    ExpectNear(ray.At((chip - ray.origin).length()), chip);
}

TEST(CameraTest, TheMainCameraIsTheEnabledOne) {
    AddCamera();
    EXPECT_FALSE(Camera::Main());
    const auto first = AddCamera();
    const auto second = AddCamera();
    first->isMain = second->isMain = true;
    // With two cameras marked, the one made first wins.
    EXPECT_EQ(Camera::Main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->node()->Destroy();
    RunFrames();
    EXPECT_FALSE(Camera::Main());
    // The unmarked camera is left: All leaves out the disabled one as well as the destroyed one.
    EXPECT_EQ(Camera::All().size(), 1u);
}

TEST(LetterboxTest, FitsScreenCamerasButNotItsOwn) {
    const auto letterbox = Node::Create("Letterbox")->AddComponent<Letterbox>();
    letterbox->x = 4;
    letterbox->y = 3;
    letterbox->letterboxCamera = AddCamera();
    const auto scene = AddCamera();
    const auto stage = AddCamera();
    stage->targetTexture = New<RenderTexture>(64, 32);
    letterbox->AddAllCameras();
    letterbox->Apply();

    // At 4:3 a height of 720 takes a width of 960, which leaves (1280 - 960) / 2 = 160 on each
    // side.
    ExpectNear(scene->ViewportToScreenPoint({0, 1, 0}), {160, 720, 0});
    EXPECT_FLOAT_EQ(scene->aspect(), 4.f / 3);
    // A camera that draws into a texture keeps that texture's shape, 64 / 32.
    EXPECT_FLOAT_EQ(stage->aspect(), 2);
    EXPECT_FLOAT_EQ(letterbox->letterboxCamera->aspect(), Screen::kAspect);
}

}  // namespace
