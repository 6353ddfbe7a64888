/*
 * Sets up an interface root with its own camera for a test and turns design points into mouse, key
 * and text events. Box builds touchable-sized widgets, the helpers feed input and run frames, and
 * NameAt asks the cameras what lies under a point. Input state carries over between calls: Release
 * and MoveBy go on from wherever the mouse was left.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_widget.h"
#include "support/frames.h"

// An empty interface and a mouse. Points are design pixels from the middle of the screen.
class TouchStage : public testing::Test {
protected:
    static Handle<Node> MakeRoot(int layer, float cameraDepth) {
        const Handle<Node> made = Node::Create("UI Root");
        made->layer = layer;
        made->AddComponent<UxRoot>();
        made->AddComponent<UxPanel>();
        const auto camera = made->AddComponent<Camera>();
        camera->orthographic = true;
        camera->depth = cameraDepth;
        // The camera sees just its own layer, so a second root on another layer can be locked or
        // ordered apart from this one.
        camera->cullingMask = Layers::MaskOf(layer);
        made->AddComponent<UxCamera>();
        return made;
    }

    template <class Widget = UxWidget>
    static Handle<Node> Box(Handle<Node> parent, std::string name, Vector2 at = {},
                            Vector2 size = {100, 100}) {
        const Handle<Node> box = Node::Create(std::move(name), parent);
        box->set_localPosition(Vector3::From(at));
        box->AddComponent<Widget>()->set_size(size);
        return box;
    }

    static Vector2 OnScreen(Vector2 point) { return point + Screen::kSize / 2; }

    static std::string NameAt(Vector2 point) {
        const auto hit = UxCamera::Raycast(OnScreen(point));
        // An empty string means nothing was hit, so nodes under test need names.
        return hit ? hit->node->name : "";
    }

    static void Press(Vector2 point, MouseButton button = MouseButton::Left) {
        Input::Feed::MouseDown(OnScreen(point), button);
        RunFrames();
    }

    static void Release(MouseButton button = MouseButton::Left) {
        // Lets go where the mouse is now, so after MoveBy the release happens at the end of the
        // drag.
        Input::Feed::MouseUp(Input::mousePosition(), button);
        RunFrames();
    }

    static void Tap(Vector2 point, MouseButton button = MouseButton::Left) {
        Press(point, button);
        Release(button);
    }

    static void MoveBy(Vector2 distance, int frames = 10) {
        const Vector2 from = Input::mousePosition();
        for (int i = 1; i <= frames; ++i) {
            // Each step is worked out from the starting point, so rounding does not add up. Moving
            // 40 in 10 frames passes 4, 8 and so on to 40.
            Input::Feed::MouseMove(from + distance * static_cast<float>(i) / static_cast<float>(frames));
            RunFrames();
        }
    }

    static void Hit(Key key) {
        Input::Feed::KeyDown(key);
        Input::Feed::KeyUp(key);
        RunFrames(2);
    }

    static void Type(std::string text) {
        Input::Feed::Text(std::move(text));
        RunFrames();
    }

    Handle<Node> root = MakeRoot(Layers::kUI, 0);
};
