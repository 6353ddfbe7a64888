/*
 * Creates the cameras, lights and blueprint instances of a character stage with shared settings.
 */
#include "avatar/stage_parts.h"

#include "flow/content/content_pack_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/blueprint.h"

namespace StageParts {

Handle<Camera> AddCamera(std::string name, Handle<Node> parent) {
    const auto camera = Node::Create(std::move(name), parent)->AddComponent<Camera>();
    camera->cullingMask = kCullingMask;
    camera->nearClipPlane = 0.1f;
    return camera;
}

Handle<Light> AddLight(std::string name, Handle<Node> parent, Vector3 angles) {
    const auto light = Node::Create(std::move(name), parent)->AddComponent<Light>();
    // The same mask as the camera's, so these lights act on the layers that the camera draws.
    light->cullingMask = kCullingMask;
    light->node()->set_localEulerAngles(angles);
    return light;
}

// The blueprint must exist in the pack, since the load result is used directly.
Handle<Node> Instantiate(std::string_view pack, std::string_view blueprint, Handle<Node> parent) {
    return ContentPackManager::LoadAsset<Blueprint>(pack, blueprint)->Instantiate(parent);
}

}  // namespace StageParts
