#pragma once

#include <memory>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

// The device's copy of a texture: made on first use, renewed after an edit and freed with the texture.
RenderDevice::TextureId Upload(Texture& texture, const std::shared_ptr<RenderDevice>& device);
