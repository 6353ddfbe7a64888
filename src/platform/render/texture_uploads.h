#pragma once

#include <memory>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

// The device's copy of a texture: made on first use, renewed after an edit and freed with the texture.
// `isMinified` tells whether this use draws it small.
RenderDevice::TextureId Upload(Texture& texture, const std::shared_ptr<RenderDevice>& device,
                               bool isMinified = false);

// The device copies that exist, and the bytes of their pictures together.
struct UploadedTotals {
    int count = 0;
    size_t bytes = 0;
};
UploadedTotals Uploaded();
