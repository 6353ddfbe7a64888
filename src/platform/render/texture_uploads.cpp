#include "platform/render/texture_uploads.h"

#include "platform/render/render_texture.h"

namespace {

struct DeviceCopy {
    DeviceCopy(const std::shared_ptr<RenderDevice>& device, const Texture& texture)
        : device(device), id(device->CreateTexture(texture.width(), texture.height())) {}
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    ~DeviceCopy() {
        if (const auto owner = device.lock()) owner->DeleteTexture(id);
    }

    std::weak_ptr<RenderDevice> device;
    RenderDevice::TextureId id;
    int version = -1;
};

Bytes Premultiplied(ByteView straight) {
    Bytes pixels(straight.begin(), straight.end());
    for (uint8_t *p = pixels.data(), *end = p + pixels.size(); p != end; p += 4) {
        const int alpha = p[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) p[channel] = (p[channel] * alpha + 127) / 255;
    }
    return pixels;
}

}  // namespace

RenderDevice::TextureId Upload(Texture& texture, const std::shared_ptr<RenderDevice>& device) {
    auto* copy = static_cast<DeviceCopy*>(texture.uploaded.get());
    if (!copy || copy->device.expired()) {
        texture.uploaded = std::make_shared<DeviceCopy>(device, texture);
        copy = static_cast<DeviceCopy*>(texture.uploaded.get());
    }
    const bool isStale = std::exchange(copy->version, texture.version()) != texture.version();
    if (isStale && !dynamic_cast<RenderTexture*>(&texture)) {
        device->WriteTexture(copy->id, {0, 0, texture.width(), texture.height()},
                             Premultiplied(texture.pixels()));
        texture.DropPixels();
    }
    return copy->id;
}
