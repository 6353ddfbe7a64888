#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

class Camera;
class Light;

// What the avatar stage and the meeting rig are both built from.
namespace StageParts {

inline constexpr std::string_view kCommonPack = "resources/common";
inline constexpr uint32_t kCullingMask = 320;

// Each is on a new node under `parent`, and sees only the avatars' layers.
Handle<Camera> AddCamera(std::string name, Handle<Node> parent);
Handle<Light> AddLight(std::string name, Handle<Node> parent, Vector3 angles);

Handle<Node> Instantiate(std::string_view pack, std::string_view blueprint, Handle<Node> parent);

}  // namespace StageParts
