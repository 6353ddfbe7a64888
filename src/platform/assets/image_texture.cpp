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
    std::function<Bytes()> read = file.readAgain;
    if (!read) read = [png = file.bytes] { return png; };
    auto texture = New<Texture>(width, height, [read, path = file.path] {
        return Image::DecodePixels(read(), path, Image::RowOrder::BottomFirst);
    });
    texture->decodeBands = [read = std::move(read), path = file.path](int rows,
                                                                      const Texture::BandTaker& take) {
        Image::DecodeBands(read(), path, rows, take);
    };
    return texture;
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
