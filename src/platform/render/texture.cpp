#include "platform/render/texture.h"

#include <cmath>

#include "platform/core/fault.h"

Texture::Texture(int width, int height) : Texture(width, height, nullptr) {}

Texture::Texture(int width, int height, std::function<Bytes()> decode)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), decode_(std::move(decode)) {}

ByteView Texture::pixels() {
    if (pixels_.empty()) {
        if (decode_) Guarded(name, [&] { pixels_ = decode_(); });
        pixels_.resize(OffsetOf(0, height_));
    }
    return pixels_;
}

std::span<uint8_t> Texture::EditPixels() {
    pixels();
    decode_ = nullptr;
    ++version_;
    return pixels_;
}

void Texture::DropPixels() {
    if (decode_) pixels_ = Bytes();
}

Color Texture::GetPixel(int x, int y) {
    if (!Contains(x, y)) return Color::Clear();
    const ByteView p = pixels().subspan(OffsetOf(x, y));
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    auto out = EditPixels().subspan(OffsetOf(x, y)).begin();
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *out++ = static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
    }
}
