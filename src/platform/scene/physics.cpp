/*
 * Finds the box colliders that a ray meets by testing each one on the wanted layers and sorting
 * the hits by distance. Raycast takes the first of that list. ToLocal carries a ray into a node's
 * axes.
 */
#include "platform/scene/physics.h"

#include <algorithm>

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (const Handle<BoxCollider>& collider : BoxCollider::All()) {
        if (!(layerMask & Layers::MaskOf(collider->node()->layer))) continue;
        if (const auto distance = collider->Intersect(ray))
            hits.push_back({collider, collider->node(), ray.At(*distance), *distance});
    }
    // Stable, so hits at equal distances keep the order of BoxCollider::All().
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<Ray> ToLocal(const Ray& ray, const Node& node) {
    const Matrix4& toWorld = node.localToWorld();
    const Vector3 x = toWorld.TransformVector({1, 0, 0});
    const Vector3 y = toWorld.TransformVector({0, 1, 0});
    Vector3 z = toWorld.TransformVector({0, 0, 1});
    // A flat thing may well be scaled by 0 in depth.
    if (z == Vector3()) z = Cross(x, y).normalized();

    const float volume = Dot(x, Cross(y, z));
    // Refuses a zero, subnormal, infinite or NaN volume before dividing by it.
    if (!std::isnormal(volume)) return std::nullopt;
    const auto inAxes = [&](Vector3 v) {
        return Vector3{Dot(v, Cross(y, z)), Dot(v, Cross(z, x)), Dot(v, Cross(x, y))} / volume;
    };
    // The direction is not normalized again: under a scale of 2 a unit direction becomes 0.5 long,
    // so a distance reaches the same point in both spaces.
    return Ray{inAxes(ray.origin - toWorld.translation()), inAxes(ray.direction)};
}

}  // namespace Physics
