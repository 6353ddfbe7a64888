#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/core/bytes.h"
#include "platform/core/color.h"
#include "platform/core/ref.h"

// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    // All clear.
    Image(int width, int height);
    Image(int width, int height, Bytes pixels);

    enum class RowOrder { TopFirst, BottomFirst };

    // Reads PNG or JPEG. Anything else, a truncated file or a huge picture throws a FileError naming `file`.
    static Image Decode(ByteView encoded, std::string_view file);
    // The same, without the image: only its pixels, in either order of rows.
    static Bytes DecodePixels(ByteView encoded, std::string_view file, RowOrder order);
    // The same pixels, bottom row first, without a copy of the whole picture: `take` gets a band of rows at a
    // time, with the index of its lowest row, from the top band down. A JPEG comes in one band, and an
    // interlaced PNG in a few larger ones, as it is read again for each.
    using BandTaker = std::function<void(int bottomRow, std::span<uint8_t> pixels)>;
    static void DecodeBands(ByteView encoded, std::string_view file, int rowsPerBand, const BandTaker& take);
    // The width and height, without decoding the pixels.
    static std::pair<int, int> ReadSize(ByteView encoded, std::string_view file);
    Bytes EncodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    const Bytes& pixels() const { return pixels_; }

    // Both throw a Fault outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    bool operator==(const Image&) const = default;

private:
    size_t OffsetOf(int x, int y) const;

    int width_;
    int height_;
    Bytes pixels_;
};
