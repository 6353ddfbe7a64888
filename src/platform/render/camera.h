#pragma once

#include <optional>
#include <span>

#include "platform/core/matrix.h"
#include "platform/core/rect.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// With `Depth`, a camera draws over what the cameras before it have drawn.
NAMED_ENUM(ClearFlags, uint8_t, SolidColor, Depth);

// Draws what lies along its node's z axis. The node's scale plays no part.
class Camera : public Component {
public:
    // The active and enabled ones, in the order they draw. The view is good until a camera is switched.
    static std::vector<Handle<Camera>> All();
    static std::span<const Handle<Camera>> allView();

    // The first of them that `isMain`, if any.
    static Handle<Camera> Main();

    bool isMain = false;
    bool orthographic = false;
    float orthographicSize = 1;  // half the height of the view
    float fieldOfView = 60;      // from bottom to top, in degrees
    float nearClipPlane = -10;   // a perspective view begins just in front of the camera at the earliest
    float farClipPlane = 1000;
    float depth = 0;  // the greater draws later
    uint32_t cullingMask = Layers::kAll;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Rect rect{{0, 0}, {1, 1}};         // the part of the target that it fills
    Ref<RenderTexture> targetTexture;  // none for the screen

    // A post effect. It is given the camera's picture, and has to draw what is shown into the second texture.
    Action<Ref<RenderTexture>, Ref<RenderTexture>> onImageRendered;

    // That of `pixelRect` until it is set.
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    Rect pixelRect() const;

    bool Sees(int layer) const { return (cullingMask & Layers::MaskOf(layer)) != 0; }
    Vector3 forward() const;
    Matrix4 worldToView() const;
    Matrix4 projection() const;

    // Viewport points run from 0 to 1. The z of those and of screen points is the distance in front of the
    // camera, in world units.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // From the near plane into the scene.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Draws into `targetTexture` at once, enabled or not. Does nothing while there is no renderer.
    void Render();
    void RenderWithShader(Shader replacement);

    // Takes the other's view and settings, but not its post effect.
    void CopyFrom(const Camera& other);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float nearDistance() const;
    Vector2 HalfSizeAt(float distance) const;

    std::optional<float> aspect_;
};
