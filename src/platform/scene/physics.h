#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/box_collider.h"
#include "platform/scene/node.h"

struct RaycastHit {
    Handle<BoxCollider> collider;
    Handle<Node> node;
    Vector3 point;
    float distance = 0;
};

// Ray picks against every collider, whatever is drawn over it.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask = Layers::kAll);

// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t layerMask = Layers::kAll);

// The same ray in a node's space, its distances still those of the world. None where the node has no area.
std::optional<Ray> ToLocal(const Ray& ray, const Node& node);

}  // namespace Physics
