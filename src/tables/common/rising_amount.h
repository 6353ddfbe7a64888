#pragma once

#include "platform/core/handle.h"
#include "platform/core/ref.h"
#include "platform/core/vector.h"

class Blueprint;
class Camera;
class Node;

// An amount won over a point of a card table: a copy of the blueprint on the UI stage, where the table's
// camera shows that point, which rises a little and is gone after a few seconds. Without the blueprint, the
// camera or the stage there is none.
namespace RisingAmount {

// How far it rises, in the UI's world units.
inline constexpr float kRise = 0.1f;

Handle<Node> Show(const Ref<Blueprint>& blueprint, Handle<Camera> tableCamera, Vector3 point, int depth);
// Where the UI stage shows a point of the table; the point itself without the cameras.
Vector3 OnStage(Handle<Camera> tableCamera, Vector3 point);

}  // namespace RisingAmount
