#pragma once

#include "platform/scene/node.h"

class Camera;

// For a window that brings a camera of its own: the camera named "Camera" among its descendants, hidden ones
// too, draws just above the rest of the interface, and every camera under the window keeps the screen's
// target ratio. None when the window has no such camera.
Handle<Camera> RaiseOwnCamera(Handle<Node> window);
