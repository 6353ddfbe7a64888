/*
 * Cuts, pastes, recolours and encodes pictures; coordinates are not checked, so callers must keep
 * rectangles inside the bitmap.
 */
#include "packer/art/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace packer {

// Works in place: a filled pixel keeps alpha 0 and so never serves as a source, which limits the
// spread to one pixel whatever the scan order.
void Bitmap::BleedColors() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a != 0) continue;
            Pixel strongest;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx)
                    if (at(nx, ny).a > strongest.a) strongest = at(nx, ny);
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Bitmap Bitmap::Part(int left, int top, int width, int height) const {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) part.at(x, y) = at(left + x, top + y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int margin) {
    // With a margin of 2, a source 10 wide is read for x from -2 to 11: -2 and -1 give column 0,
    // 10 and 11 give column 9.
    for (int y = -margin; y < source.height_ + margin; ++y)
        for (int x = -margin; x < source.width_ + margin; ++x)
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
}

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    // `size` goes in as an upper bound and comes out as the length written, hence the cut below.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    return bytes.substr(0, size);
}

}  // namespace packer
