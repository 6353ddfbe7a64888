/*
 * Holds the plain value types for positions, directions and colours-like quads, with arithmetic
 * worked out component by component. Compound assignments go through the binary operators, so each
 * sum or product is written in one place. The interpolation templates ask a type only for `+` and
 * for `*` by a float, which the two- and three-component vectors supply here.
 */
#pragma once

#include <cmath>

// Space is left-handed: x to the right, y up, z away from the viewer.

struct Vector2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    // Scales each axis on its own and is no dot product: (2, 3) * (4, 5) gives (8, 15).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 All(float value) { return {value, value, value}; }
    static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // The zero vector has no direction and stays zero, which avoids a division by zero. (3, 0, 4)
    // has length 5 and becomes (0.6, 0, 0.8).
    Vector3 normalized() const { return length() > 0 ? *this / length() : Vector3(); }

    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the operands matters: x cross y gives +z, (0, 0, 1), while y cross x gives -z.
// Parallel vectors give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    // Values of `t` outside 0 to 1 extrapolate: from 10 to 20 with 1.5 gives 10 * -0.5 + 20 * 1.5
    // = 25.
    return from * (1 - t) + to * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    // Stops at the ends, so the same 1.5 gives 20.
    return LerpUnclamped(from, to, Clamp01(t));
}
