/*
 * Converts between images and textures, whose rows run in opposite orders, and registers the
 * decoder for ".png" textures. An Image is flipped and copied at once. An encoded picture goes
 * through DecodedWhenNeeded, which reads only its size and gives the texture two callbacks that
 * fetch the bytes again and decode them.
 */
#include "platform/assets/image_texture.h"

#include <algorithm>

namespace {

Bytes FlipRows(ByteView pixels, int height) {
    // A height of 0 would otherwise divide by zero; the loop then copies nothing.
    const size_t rowSize = pixels.size() / std::max(height, 1);
    Bytes flipped(pixels.size());
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowSize], rowSize, &flipped[(height - 1 - row) * rowSize]);
    return flipped;
}

// `read` gives the encoded picture again, of which `encoded` is the first reading.
Ref<Texture> DecodedWhenNeeded(ByteView encoded, std::function<Bytes()> read, const std::string& path) {
    const auto [width, height] = Image::ReadSize(encoded, path);
    auto texture = New<Texture>(width, height, [read, path] {
        return Image::DecodePixels(read(), path, Image::RowOrder::BottomFirst);
    });
    // The constructor's callback above holds its own copy of `read`, so this one may take the
    // original.
    texture->decodeBands = [read = std::move(read), path](int rows, const Texture::BandTaker& take) {
        Image::DecodeBands(read(), path, rows, take);
    };
    return texture;
}

Ref<Asset> DecodeImage(const AssetFile& file) {
    std::function<Bytes()> read = file.readAgain;
    if (!read) read = [png = file.bytes] { return png; };
    return DecodedWhenNeeded(file.bytes, std::move(read), file.path);
}

const AssetDecoder kDecoder(typeid(Texture), ".png", &DecodeImage);

}  // namespace

Ref<Texture> ToTexture(const Image& image) {
    auto texture = New<Texture>(image.width(), image.height());
    std::ranges::copy(FlipRows(image.pixels(), image.height()), texture->EditPixels().begin());
    return texture;
}

Ref<Texture> ToTexture(Bytes encoded, std::string_view file) {
    constexpr int kRowsPerBand = 64;
    // Must come before the move on the next line, which takes the bytes out of `encoded`.
    Image::DecodeBands(encoded, file, kRowsPerBand, [](int, std::span<uint8_t>) {});
    // Both callbacks hold a copy of the lambda, so the bytes are shared between them rather than
    // stored twice.
    const auto shared = std::make_shared<const Bytes>(std::move(encoded));
    return DecodedWhenNeeded(*shared, [shared] { return *shared; }, std::string(file));
}

Image ToImage(Texture& texture) {
    return Image(texture.width(), texture.height(), FlipRows(texture.pixels(), texture.height()));
}
