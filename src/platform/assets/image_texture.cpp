#include "platform/assets/image_texture.h"

#include <algorithm>

namespace {

Bytes FlipRows(ByteView pixels, int height) {
    const size_t rowSize = pixels.size() / std::max(height, 1);
    Bytes flipped(pixels.size());
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowSize], rowSize, &flipped[(height - 1 - row) * rowSize]);
    return flipped;
}

Ref<Asset> Decode(const AssetFile& file) {
    const auto [width, height] = Image::ReadSize(file.bytes, file.path);
    return New<Texture>(width, height, [png = file.bytes, path = file.path] {
        const Image image = Image::Decode(png, path);
        return FlipRows(image.pixels(), image.height());
    });
}

const AssetDecoder kDecoder(typeid(Texture), ".png", &Decode);

}  // namespace

Ref<Texture> ToTexture(const Image& image) {
    auto texture = New<Texture>(image.width(), image.height());
    std::ranges::copy(FlipRows(image.pixels(), image.height()), texture->EditPixels().begin());
    return texture;
}

Image ToImage(Texture& texture) {
    return Image(texture.width(), texture.height(), FlipRows(texture.pixels(), texture.height()));
}
