/*
 * Builds colours from bytes or a packed integer and combines them channel by channel, with no
 * clamping, so sums can pass 1.
 */
#pragma once

#include <cstdint>

// Channels from 0 to 1, with straight alpha. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Shifts bind tighter than the mask, so 0xff8000 splits into 255, 128 and 0. Bits above the
    // low 24 are dropped, and alpha is 1.
    static constexpr Color Rgb(uint32_t rrggbb) {
        return Bytes(rrggbb >> 16 & 0xff, rrggbb >> 8 & 0xff, rrggbb & 0xff);
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha is scaled too.
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
};
