#pragma once

#include <memory>

#include "platform/render/render_device.h"

// Draws with the OpenGL ES 3 context that is current, which has to outlive it.
std::unique_ptr<RenderDevice> MakeGlDevice();
