#pragma once

#include <functional>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/render/render_device.h"

// A picture: four bytes a pixel, RGBA with straight alpha. Row 0, and v = 0, is the bottom.
class Texture : public Asset {
public:
    // Transparent, to be written to.
    Texture(int width, int height);

    // `decode` is put off until someone needs the pixels, which game logic seldom does.
    Texture(int width, int height, std::function<Bytes()> decode);

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Whether coordinates beyond 0 and 1 wrap around.
    bool repeats = false;

    // Outside the picture, reading gives a clear pixel and writing does nothing.
    Color GetPixel(int x, int y);
    void SetPixel(int x, int y, Color color);

    ByteView pixels();
    std::span<uint8_t> EditPixels() { return EditRows({0, height_}); }

    struct Rows {
        int begin = 0;
        int end = 0;
    };

    // The pixels of those rows, which must lie inside the picture.
    std::span<uint8_t> EditRows(Rows rows);

    // What the renderer has to upload again: a range around all rows edited since the last call.
    Rows TakeEditedRows() { return std::exchange(edited_, {}); }

    // Hands over the pixels if they can be decoded again, and keeps none; otherwise gives none.
    Bytes ReleasePixels();
    // Whether the pixels come from a decoding that gives them again, unedited.
    bool canBeDecodedAgain() const { return static_cast<bool>(decode_); }

    // The same pixels as `decode` gives, a band of rows at a time, so that the renderer needs no copy of the
    // whole picture: `take` gets each band and the index of its lowest row.
    using BandTaker = std::function<void(int bottomRow, std::span<uint8_t> pixels)>;
    std::function<void(int rowsPerBand, const BandTaker& take)> decodeBands;
    // While no pixels are kept and there is a way to decode them in bands. A failure to decode is logged,
    // and leaves the rest of the bands out.
    bool decodesInBands() const { return pixels_.empty() && decode_ && decodeBands; }
    void DecodeBands(int rowsPerBand, const BandTaker& take);

    // For a picture that is only ever added to, such as a page of glyphs: each piece goes to the renderer's
    // copy when it is next drawn, and none is kept here after that. Such a texture starts clear, and its
    // `pixels` do not show the pieces.
    struct Piece {
        PixelRect area;
        Bytes pixels;
    };
    void WritePiece(PixelRect area, Bytes pixels);
    std::vector<Piece> TakePieces() { return std::exchange(pieces_, {}); }
    bool isWrittenInPieces() const { return isWrittenInPieces_; }
    // Writes every piece once more, for a renderer's copy made anew, which has none of those that an earlier
    // copy took. Without it, such a copy shows only the pieces written since.
    std::function<void(Texture&)> writePiecesAgain;
    void WritePiecesAgain();

    // The renderer's copy, which goes with the texture.
    std::shared_ptr<void> uploaded;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t OffsetOf(int x, int y) const { return 4 * (static_cast<size_t>(y) * width_ + x); }

    int width_;
    int height_;
    Rows edited_;
    Bytes pixels_;
    std::vector<Piece> pieces_;
    bool isWrittenInPieces_ = false;
    std::function<Bytes()> decode_;
};
