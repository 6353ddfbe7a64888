/*
 * Keeps a picture's pixels, decoding them only when they are first asked for. While the decoder is
 * there, the pixels can be given away and decoded anew; an edit drops it, since a new decoding
 * would lose the change. Pieces take another path and wait in a queue for the renderer.
 */
#include "platform/render/texture.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/fault.h"

Texture::Texture(int width, int height) : Texture(width, height, nullptr) {}

// At least one pixel each way, so that empty `pixels_` can only mean that none are kept.
Texture::Texture(int width, int height, std::function<Bytes()> decode)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), decode_(std::move(decode)) {}

ByteView Texture::pixels() {
    if (pixels_.empty()) {
        if (decode_) Guarded(name, [&] { pixels_ = decode_(); });
        // Rows that a missing or failed decoding did not give become zeros, which are transparent.
        pixels_.resize(OffsetOf(0, height_));
    }
    return pixels_;
}

std::span<uint8_t> Texture::EditRows(Rows rows) {
    pixels();
    decode_ = nullptr;
    const bool isFirst = edited_.begin == edited_.end;
    // One range around both edits: rows 2 to 4 and then 10 to 11 give 2 to 11.
    edited_ = isFirst ? rows : Rows{std::min(edited_.begin, rows.begin), std::max(edited_.end, rows.end)};
    return std::span(pixels_).subspan(OffsetOf(0, rows.begin), OffsetOf(0, rows.end - rows.begin));
}

void Texture::DecodeBands(int rowsPerBand, const BandTaker& take) {
    if (decodesInBands()) Guarded(name, [&] { decodeBands(rowsPerBand, take); });
}

Bytes Texture::ReleasePixels() {
    if (!decode_) return {};
    pixels();
    return std::exchange(pixels_, {});
}

void Texture::WritePiece(PixelRect area, Bytes pixels) {
    if (area.x < 0 || area.y < 0 || area.x + area.width > width_ || area.y + area.height > height_ ||
        pixels.size() != 4 * static_cast<size_t>(area.width) * area.height) {
        throw Fault(fmt::format("A piece of {}x{} at {},{} does not fit {} {}x{}", area.width, area.height,
                                area.x, area.y, name, width_, height_));
    }
    isWrittenInPieces_ = true;
    pieces_.push_back({area, std::move(pixels)});
}

void Texture::WritePiecesAgain() {
    // Pieces still waiting are among those written again, and would otherwise be queued twice.
    pieces_.clear();
    if (writePiecesAgain) Guarded(name, [&] { writePiecesAgain(*this); });
}

Color Texture::GetPixel(int x, int y) {
    if (!Contains(x, y)) return Color::Clear();
    const ByteView p = pixels().subspan(OffsetOf(x, y));
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    // The span begins at row y already, so only x is left to skip.
    auto out = EditRows({y, y + 1}).subspan(OffsetOf(x, 0)).begin();
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *out++ = static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
    }
}
