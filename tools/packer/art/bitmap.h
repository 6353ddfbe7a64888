#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

// Straight alpha, top row first.
class Bitmap {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

    // Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();

    int width() const { return width_; }
    int height() const { return height_; }

    // The part from (left, top) on.
    Bitmap Part(int left, int top, int width, int height) const;

    // Copies `source` to (left, top) and repeats its edges `margin` pixels outward.
    void Paste(const Bitmap& source, int left, int top, int margin);

    std::string EncodePng() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace packer
