/*
 * Projects points between world, viewport and screen space, and keeps the list of cameras that are
 * switched on. OnActivated and OnDeactivated alone add to and remove from that list; allView sorts
 * it in place on each call, and All and Main read it through allView. Screen conversions go by way
 * of viewport points, and those rest on HalfSizeAt, the half extent of the view at a distance.
 * Drawing is left to the current SceneRenderer.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <numbers>

#include "platform/core/immortal.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(Camera);

namespace {

// A perspective projection needs a near plane in front of the camera, while nearClipPlane may be
// zero or negative.
constexpr float kNearestPerspective = 0.01f;
constexpr Vector2 kViewportCenter{0.5f, 0.5f};

struct LiveCameras : std::vector<Handle<Camera>> {};

}  // namespace

std::span<const Handle<Camera>> Camera::allView() {
    // Depths change unannounced. An insertion sort keeps equals in order and needs no memory.
    auto& cameras = Immortal<LiveCameras>();
    const auto depthOf = [](const Handle<Camera>& camera) { return camera->depth; };
    for (auto next = cameras.begin(); next != cameras.end(); ++next) {
        // Everything before `next` is sorted already. Depths 0, 2, 1 become 0, 1, 2 when the 1 is
        // rotated in before the 2; an equal depth goes behind the ones there.
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, depthOf(*next), {}, depthOf), next,
                    next + 1);
    }
    return cameras;
}

std::vector<Handle<Camera>> Camera::All() {
    const auto cameras = allView();
    return {cameras.begin(), cameras.end()};
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : allView()) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->size() : Screen::kSize;
    return {rect.min * size, rect.max * size};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A camera without any area gets 1, which avoids a division by zero.
    return aspect_.value_or(pixels.isEmpty() ? 1 : pixels.width() / pixels.height());
}

Vector3 Camera::forward() const {
    return node()->rotation() * Vector3{0, 0, 1};
}

Matrix4 Camera::worldToView() const {
    const Quaternion turn = node()->rotation().inverse();
    // Undoes the node's turn and move: the point is turned back and the camera's position, turned
    // back too, is taken off.
    return Matrix4::Compose(turn * -node()->position(), turn, Vector3::All(1));
}

Matrix4 Camera::projection() const {
    if (!orthographic) return Matrix4::Perspective(fieldOfView, aspect(), nearDistance(), farClipPlane);
    return Matrix4::Orthographic(orthographicSize * aspect(), orthographicSize, nearDistance(), farClipPlane);
}

float Camera::nearDistance() const {
    return orthographic ? nearClipPlane : std::max(nearClipPlane, kNearestPerspective);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // Dividing by 360 both halves the angle and turns degrees into radians: 60 degrees at distance
    // 10 give 10 * tan(30 degrees), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = worldToView().TransformPoint(world);
    const Vector2 size = HalfSizeAt(view.z) * 2;
    // In a perspective view the size shrinks to 0 at the camera itself, where no direction can be
    // told.
    if (size.x == 0) return Vector3::From(kViewportCenter, view.z);
    return Vector3::From(kViewportCenter + Vector2{view.x / size.x, view.y / size.y}, view.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 offset = (viewport.xy() - kViewportCenter) * HalfSizeAt(viewport.z) * 2;
    return node()->position() + node()->rotation() * Vector3::From(offset, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {(screen.x - pixels.min.x) / pixels.width(), (screen.y - pixels.min.y) / pixels.height(),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return Vector3::From(pixels.min + viewport.xy() * pixels.size(), viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3::From(screen, nearDistance()));
    if (orthographic) return {origin, forward()};
    // Half the size at distance 2 is the whole size at distance 1, so this is the offset on the
    // plane one unit ahead, matching the z of 1 below.
    const Vector2 slope =
        (ScreenToViewportPoint(Vector3::From(screen)).xy() - kViewportCenter) * HalfSizeAt(2);
    return {origin, node()->rotation() * Vector3::From(slope, 1).normalized()};
}

void Camera::Render() {
    if (SceneRenderer* renderer = SceneRenderer::current()) renderer->DrawIntoTexture(*this);
}

void Camera::RenderWithShader(Shader replacement) {
    if (SceneRenderer* renderer = SceneRenderer::current()) renderer->DrawIntoTexture(*this, replacement);
}

void Camera::CopyFrom(const Camera& other) {
    Fields::Of(*this).CopyFrom(Fields::Of(const_cast<Camera&>(other)), {});
    node()->set_position(other.node()->position());
    node()->set_rotation(other.node()->rotation());
}

// CopyFrom works on these fields, so a setting left out here is not carried over.
void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isMain", isMain);
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("nearClipPlane", nearClipPlane);
    fields.Add("farClipPlane", farClipPlane);
    fields.Add("depth", depth);
    fields.Add("cullingMask", cullingMask);
    fields.Add("clearFlags", clearFlags);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("rect", rect);
    fields.Add("targetTexture", targetTexture);
    fields.Add("aspect", aspect_);
}

void Camera::OnActivated() {
    Immortal<LiveCameras>().emplace_back(this);
}

void Camera::OnDeactivated() {
    std::erase(Immortal<LiveCameras>(), Handle(this));
}
