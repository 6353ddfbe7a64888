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
    Texture::Rows rows = texture.TakeEditedRows();
    if (!copy || copy->device.expired()) {
        texture.uploaded = std::make_shared<DeviceCopy>(device, texture);
        copy = static_cast<DeviceCopy*>(texture.uploaded.get());
        rows = {0, texture.height()};
    }
    const int rowCount = rows.end - rows.begin;
    if (rowCount > 0 && !dynamic_cast<RenderTexture*>(&texture)) {
        const size_t rowSize = size_t{4} * texture.width();
        device->WriteTexture(
            copy->id, {0, rows.begin, texture.width(), rowCount},
            Premultiplied(texture.pixels().subspan(rows.begin * rowSize, rowCount * rowSize)));
        texture.DropPixels();
    }
    return copy->id;
}
